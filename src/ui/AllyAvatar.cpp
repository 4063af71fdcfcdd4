/*
 * Slides a portrait vertically and shifts it sideways with two separate tweens. The enabled flag
 * holds the wanted state: popOut clears it at once, while the object stays active until the slide
 * ends. Each move first kills the tween under its own id, so the latest call wins.
 */
#include "ui/AllyAvatar.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(RUzevivur::UI::AllyAvatar)

namespace RUzevivur::UI {

using engine::Tweens;

void AllyAvatar::popIn() {
    SetEnabled(true);
    Owner().SetActive(true);
    ForceAwake();
    Tweens::Kill(TweenPopId());
    engine::RectTransform* r = Rect();
    if (!r) return;
    // A slide in restarts from y = -105, even if the portrait was still on its way out.
    r->SetAnchoredPosition({r->AnchoredPosition().x, -PosY});
    Tweens::AnchorMoveY(*r, PosY, 0.5f).SetEase(UIAnimation::EaseSmooth()).SetId(TweenPopId());
}

void AllyAvatar::popOut() {
    SetEnabled(false);
    Tweens::Kill(TweenPopId());
    engine::RectTransform* r = Rect();
    if (!r) {
        Owner().SetActive(false);
        return;
    }
    // Slid below the edge the portrait's level bar and badge, which stand above its frame, would
    // still show a strip: once out it is switched off.
    Tweens::AnchorMoveY(*r, -PosY, 0.25f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self = engine::Ref<AllyAvatar>(this)] {
            // The portrait may be destroyed or popped in again before this runs; both checks keep
            // a late callback from hiding it.
            if (AllyAvatar* me = self.Get(); me && !me->Enabled()) me->Owner().SetActive(false);
        })
        .SetId(TweenPopId());
}

void AllyAvatar::expand() {
    Tweens::Kill(TweenExpandId());
    if (engine::RectTransform* r = Rect())
        Tweens::AnchorMoveX(*r, PosX2, 0.4f).SetEase(UIAnimation::EaseSmooth()).SetId(TweenExpandId());
}

void AllyAvatar::collapse() {
    Tweens::Kill(TweenExpandId());
    if (engine::RectTransform* r = Rect())
        Tweens::AnchorMoveX(*r, PosX1, 0.4f).SetEase(UIAnimation::EaseSmooth()).SetId(TweenExpandId());
}

}  // namespace RUzevivur::UI
