/*
 * Toggles another screen element between its recorded origin and an offscreen point. Depending on
 * showOnEnter, either a press or both pointer enter and pointer exit lead to switchState. That
 * method has no memory of its own: it reads the element's visible flag to choose the direction and
 * flips the flag as the move starts.
 */
#include "ui/ButtonShowHide.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER(RUzevivur::ButtonShowHide)

void RUzevivur::ButtonShowHide::Reflect(engine::TypeBuilder<RUzevivur::ButtonShowHide>& t) {
    t.Field("UIElement", &ButtonShowHide::UIElement)
        .Field("onlyHide", &ButtonShowHide::onlyHide)
        .Field("showOnEnter", &ButtonShowHide::showOnEnter)
        .Field("animDelay", &ButtonShowHide::animDelay)
        .Field("animDuration", &ButtonShowHide::animDuration)
        .Field("easeIn", &ButtonShowHide::easeIn)
        .Field("easeOut", &ButtonShowHide::easeOut)
        .Field("tweenAlpha", &ButtonShowHide::tweenAlpha)
        .Field("offscreen", &ButtonShowHide::offscreen);
}

namespace RUzevivur {

using engine::Tweens;

void ButtonShowHide::Start() {
    UI::ZBButton::Start();
    if (!UIElement)
        engine::Log::Error(Owner().Name() +
                           " UIElement is null. Don't forget to assign a ZBUIElement in the inspector.");
}

void ButtonShowHide::Click() {
    UI::ZBButton::Click();
    if (!showOnEnter) switchState();
}

void ButtonShowHide::Enter() {
    UI::ZBButton::Enter();
    if (showOnEnter) switchState();
}

void ButtonShowHide::Exit() {
    UI::ZBButton::Exit();
    if (showOnEnter) switchState();
}

void ButtonShowHide::switchState() {
    UI::ZBUIElement* e = UIElement.Get();
    if (!e) return;
    // Wakes the element first, since the origin read below belongs to it and it may not have run
    // yet.
    e->ForceAwake();
    engine::Transform& t = e->GetTransform();
    // Ends a move still under way, so that two tweens don't write the same position.
    Tweens::KillTarget(t);
    const float d = Duration();
    if (e->Visible()) {
        t.SetLocalPosition(e->Display().PosOrigin());
        // The callback runs after this method has returned, so it holds a Ref, tested again there,
        // and a copy of onlyHide.
        engine::Ref<UI::ZBUIElement> element(e);
        const bool hideOnly = onlyHide;
        Tweens::LocalMove(t, offscreen, d)
            .SetDelay(animDelay)
            .SetEase(easeOut)
            .SetRealtime()
            .OnComplete([element, hideOnly] {
                if (UI::ZBUIElement* el = element.Get()) {
                    if (hideOnly)
                        el->Hide();
                    else
                        el->Disable();
                }
            });
        // Flipped now and not at the end of the move, so a toggle during the slide already goes
        // the other way.
        e->SetVisible(false);
        if (tweenAlpha)
            if (engine::CanvasGroup* g = e->CanvasGroup()) {
                Tweens::KillTarget(g);
                // The fade takes no animDelay: with a delay of 0.5 and a duration of 0.3 it is
                // over before the slide begins.
                Tweens::Fade(*g, 0.f, d).SetRealtime();
            }
    } else {
        // Undoes whichever ending the hiding move had: Disable, or Hide when onlyHide is set.
        e->Enable();
        if (onlyHide) e->Show();
        t.SetLocalPosition(offscreen);
        Tweens::LocalMove(t, e->Display().PosOrigin(), d).SetDelay(animDelay).SetEase(easeIn).SetRealtime();
        e->SetVisible(true);
        if (tweenAlpha)
            if (engine::CanvasGroup* g = e->CanvasGroup()) {
                Tweens::KillTarget(g);
                g->SetAlpha(0);
                Tweens::Fade(*g, 1.f, d).SetRealtime();
            }
    }
}

}  // namespace RUzevivur
