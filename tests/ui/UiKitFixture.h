#pragma once
// The game fixture with a 1920x1080 screen canvas of its own (canvas units are pixels, the centre is
// (960, 540)) and helpers that build widgets the way the designers' files do: the object is
// filled while inactive, then switched on so that its components wake with everything in place.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "GameFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ZBButton.h"

namespace uikit {

class UiKitTest : public gametest::GameTest {
protected:
    static constexpr engine::Vector2 kCentre{960, 540};

    UiKitTest();
    ~UiKitTest() override;

    void StepSeconds(float s) { h.StepSeconds(s); }
    void MoveTo(engine::Vector2 pixel);
    void Press();
    void Release();

    /// An inactive object with a rectangle (and an image) under `parent` (the canvas when null).
    engine::SceneObject* Widget(const std::string& name, engine::SceneObject* parent = nullptr,
                                engine::Vector2 position = {}, engine::Vector2 size = {100, 100},
                                bool image = true);
    /// An image with the flash material.
    static void GiveFlashMaterial(engine::Image& image);
    /// A button of type T at `position`, configured before it wakes.
    template <typename T = RUzevivur::UI::ZBButton>
    T* MakeButton(const std::string& name, engine::Vector2 position = {},
                  std::function<void(T&)> configure = {}, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = Widget(name, parent, position);
        GiveFlashMaterial(*o->GetComponent<engine::Image>());
        T* b = o->AddComponent<T>();
        if (configure) configure(*b);
        o->SetActive(true);
        return b;
    }

    engine::AudioSystem& Audio() { return engine::AudioSystem::Current(); }

    engine::testing::Harness& h;
    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

/// Counts of a button's four events, in order of arrival.
struct EventLog {
    std::vector<std::string> lines;
    void Watch(RUzevivur::UI::ZBButton& b);
};

}  // namespace uikit
