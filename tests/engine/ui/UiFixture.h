#pragma once
// A headless world with a screen canvas, a window size of our choosing and helpers that build
// widgets and drive the pointer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

/// Records every pointer event it receives as "name:Event".
class Probe : public engine::Component,
              public engine::IPointerEnterHandler,
              public engine::IPointerExitHandler,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler {
    ENGINE_TYPE(Probe, engine::Component)
public:
    void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(engine::PointerEventData& d) override {
        Note("Down");
        lastFromCode = d.FromCode();
    }
    void OnPointerUp(engine::PointerEventData& d) override { Note(d.canceled ? "Cancel" : "Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
    bool lastFromCode = false;

private:
    void Note(const char* e);
};

std::vector<std::string>& Journal();

class UiFixture : public ::testing::Test {
protected:
    UiFixture();
    ~UiFixture() override;

    /// Sets the drawable size for the frames to come.
    void SetScreen(int width, int height);
    void Step(int frames = 1);
    void MoveTo(engine::Vector2 pixel);
    void Press();
    void Release();
    void ClickAt(engine::Vector2 pixel);

    /// A widget with an Image (a raycast target), placed by anchors, pivot, position and size.
    engine::RectTransform* Widget(engine::SceneObject* parent, const std::string& name, engine::Vector2 anchorMin,
                                  engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                                  engine::Vector2 sizeDelta, bool image = true);
    /// A centred 100x100 widget with a probe.
    Probe* Button(engine::SceneObject* parent, const std::string& name, engine::Vector2 position,
                  engine::Vector2 size = {100, 100});
    engine::UiSystem& Ui() { return h.GetWorld().GetSystem<engine::UiSystem>(); }

    engine::testing::Harness h;
    engine::SceneObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
    int screenW = 1920, screenH = 1080;
};

}  // namespace uitest
