#pragma once
// A headless world over the game's own assets, with a main camera, a screen canvas, the project
// container that the popups and buttons are made by, and the toolkit's run flags reset before and
// after each test. A golden-image test passes a picture size: the world then draws into it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/di/Contexts.h"
#include "engine/render/Camera.h"
#include "engine/render/GoldenImage.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "app/IScenesManager.h"

namespace ui2 {

/// The scene navigator of the tests: it records where it was asked to go.
class RecordingNavigator : public RUzevivur::IScenesManager<ScenesId> {
public:
    float TransitionDelayDefault() const override { return 0; }
    float TransitionDurationDefault() const override { return 0.35f; }
    void NavigateTo(ScenesId scene, bool transition, float delay, float duration) override {
        calls.push_back({scene, transition, delay, duration});
    }
    struct Call {
        ScenesId scene;
        bool transition;
        float delay, duration;
    };
    std::vector<Call> calls;
};

class Ui2Test : public ::testing::Test {
protected:
    Ui2Test() : Ui2Test(0, 0) {}
    Ui2Test(int pictureWidth, int pictureHeight);
    ~Ui2Test() override;

    engine::testing::Harness& H() { return *harness_; }
    engine::World& W() { return harness_->GetWorld(); }
    engine::LogCapture& Logs() { return harness_->Logs(); }
    engine::DiContainer& C() { return engine::ProjectContext::Get().Container(); }
    engine::SceneObject* CanvasRoot() const { return canvasRoot_; }
    engine::Camera* Camera() const { return camera_; }

    /// The component T of a new copy of a template, made and injected by the project container.
    template <typename T>
    T* Make(const std::string& path, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = C().Instantiate(path, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }
    /// The single bound for T, made on first request.
    template <typename T>
    T* Single() {
        return C().Resolve<engine::Ref<T>>().Get();
    }

    /// Binds what the toolkit's widgets ask the container for: the tutorial, the purse, the hero's
    /// skill values, the scene navigator, the tooltip, the price boxes, the shared popups and the
    /// chapter card.
    void BindShared();

    void Step(int frames = 1) { harness_->Step(frames); }
    void Seconds(float s) { harness_->StepSeconds(s); }
    /// The centre of a widget in drawable pixels.
    engine::Vector2 PixelOf(const engine::RectTransform& rt) const;
    void MoveTo(engine::Vector2 pixel);
    /// Moves over the widget and presses and releases the left button, a frame each.
    void ClickOn(const engine::RectTransform& rt);
    /// Every error logged so far, one a line (the fixture fails a test that logs one unless it
    /// calls AllowErrors).
    std::string Errors() const;
    void AllowErrors() { allowErrors_ = true; }
    /// The picture drawn so far (golden tests).
    engine::testing::golden::Comparison MatchGolden(const std::string& file);

private:
    std::unique_ptr<engine::testing::golden::Canvas> picture_;  // outlives the world
    std::unique_ptr<engine::testing::Harness> harness_;
    engine::SceneObject* canvasRoot_ = nullptr;
    engine::Camera* camera_ = nullptr;
    bool allowErrors_ = false;

protected:
    RecordingNavigator navigator;
};

/// Resets every run flag and class-wide state the toolkit's tests touch.
void ResetGlobals();

}  // namespace ui2
