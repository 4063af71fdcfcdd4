#pragma once
// The fixture of the game's tests: a headless world (over the game's own assets unless the test
// names its own folder) on a new run of its own for each test, and a test that logs an
// error or a warning it did not look for fails. With a screen it also has a main camera, a screen
// canvas and the project container that the popups and buttons are made by. A golden-image test
// passes a picture size: the world then draws into it.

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

#include "library/IScenesManager.h"

namespace gametest {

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

struct GameTestOptions {
    /// The asset folder of the test's own files; empty for the game's assets.
    std::string assets;
    /// A main camera and a screen canvas on the "UI" sorting layer.
    bool screen = true;
    /// The size of the picture the world draws into (golden tests); 0 draws nothing.
    int pictureWidth = 0, pictureHeight = 0;
    /// The harness's fixed frame time; 0 keeps its own.
    float frameTime = 0;
};

class GameTest : public ::testing::Test {
protected:
    GameTest() : GameTest(GameTestOptions{}) {}
    explicit GameTest(GameTestOptions options);
    ~GameTest() override;

    engine::testing::Harness& H() { return *harness_; }
    engine::World& W() { return harness_->GetWorld(); }
    engine::LogCapture& Logs() { return harness_->Logs(); }
    engine::DiContainer& C() { return engine::ProjectContext::Get().Container(); }
    /// Hands a service the test made to the project container, where code that is not injected
    /// finds it.
    template <typename T>
    void Provide(T& service) {
        C().Bind<T>().FromInstance(&service).AsSingle();
    }
    engine::SceneObject* CanvasRoot() const { return canvasRoot_; }
    engine::Camera* MainCamera() const { return camera_; }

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
    /// Whether a line at `level` containing `part` was logged; such lines are then expected and do
    /// not fail the test.
    bool Logged(engine::LogLevel level, std::string_view part);
    /// Every error and warning logged so far that no Logged call looked for, one a line.
    std::string Unexpected() const;
    /// Lets every error and warning through (a test of faulty data that checks them otherwise).
    void AllowLogs() { allowLogs_ = true; }
    /// The picture drawn so far against the golden image at `file` (under tests/golden).
    engine::testing::golden::Comparison MatchGolden(const std::string& file);
    /// The picture the world draws into (a test made with a picture size).
    const engine::testing::golden::Canvas& Picture() const { return *picture_; }

private:
    std::string assets_;
    std::unique_ptr<engine::testing::golden::Canvas> picture_;  // outlives the world
    std::unique_ptr<engine::testing::Harness> harness_;
    engine::SceneObject* canvasRoot_ = nullptr;
    engine::Camera* camera_ = nullptr;
    std::vector<std::pair<engine::LogLevel, std::string>> expected_;
    bool allowLogs_ = false;

protected:
    RecordingNavigator navigator;
};

/// Fills the project container with the library's and the game's root installers, as the game
/// does before its first scene.
void InstallRoot();

}  // namespace gametest
