/*
 * Plays one alert on the element's label: Pop shows the element, clears old tweens, then starts a
 * scale, a shake and a fade together, and the end of the fade disables the element again.
 */
#include "ui/TextPopAlert.h"

#include "engine/tween/Tweens.h"
#include "library/ZBColors.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(RUzevivur::UI::TextPopAlert)

namespace RUzevivur::UI {

using engine::Tweens;

void TextPopAlert::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    Disable();
}

void TextPopAlert::Pop(const std::string& text, bool forceRepeat) {
    if (Visible() && !forceRepeat) return;
    Enable();
    engine::Text* label = Text();
    // Old tweens go first: the completion of an earlier fade would disable the element during a
    // forced repeat.
    if (label) Tweens::KillTarget(label);
    Tweens::KillTarget(GetTransform());
    if (label) Tweens::KillTarget(label->GetTransform());
    Display().Reset();
    if (!label) return;
    if (!text.empty()) label->SetText(text);
    label->SetColor(engine::Color::White());
    engine::Transform& lt = label->GetTransform();
    lt.SetLocalScale({1, 1, 0});
    // The scale just set is the goal, so x and y grow from 0.7 to 1.
    Tweens::Scale(lt, lt.LocalScale(), 0.3f)
        .From(engine::Vector3{0.7f, 0.7f, 0.7f})
        .SetEase(UIAnimation::EaseDiscreet());
    Tweens::ShakePosition(lt, 0.7f, 6.f, 40, 90, false, true);
    Tweens::ColorTo(*label, ZBColors::Alpha0, 1.8f)
        .SetEase(engine::Ease::InExpo)
        .SetLink(this)
        .OnComplete([this] { Disable(); });
}

}  // namespace RUzevivur::UI
