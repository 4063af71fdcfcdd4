#pragma once
// ButtonShowHide: a button that slides another screen element off the screen and back, on press
// or on pointer enter and exit. Each move starts from the element's recorded origin or from
// `offscreen`, never from where the element happens to be, and runs in real time.

#include "engine/tween/Ease.h"
#include "ui/ZBButton.h"

namespace RUzevivur {

class ButtonShowHide : public UI::ZBButton {
    ENGINE_TYPE(ButtonShowHide, UI::ZBButton)
public:
    /// The move's duration when the designers leave it at -1.
    static constexpr float DefaultDuration = 0.3f;

    engine::Ref<UI::ZBUIElement> UIElement;
    bool onlyHide = false;
    bool showOnEnter = false;
    float animDelay = 0;
    float animDuration = -1;
    engine::Ease easeIn = engine::Ease::OutBack;
    engine::Ease easeOut = engine::Ease::InBack;
    bool tweenAlpha = false;
    engine::Vector3 offscreen{};

    static void Reflect(engine::TypeBuilder<ButtonShowHide>& t);

    engine::Vector3 OffScreen() const { return offscreen; }

protected:
    void Start() override;
    void Click() override;
    void Enter() override;
    void Exit() override;

private:
    void switchState();
    float Duration() const { return animDuration < 0 ? DefaultDuration : animDuration; }
};

}  // namespace RUzevivur
