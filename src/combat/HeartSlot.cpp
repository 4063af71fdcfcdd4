/*
 * Shows one heart as a background and a fill image and animates its gain and loss; both animations
 * first go through UpdateView, which stops a running tween and restores full size.
 */
#include "combat/HeartSlot.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "library/ZBExtWorldObject.h"

ENGINE_REGISTER(Combat::HeartSlot)

namespace Combat {

using engine::Tweens;
using engine::Vector3;

void HeartSlot::Awake() {
    ZBUIElement::Awake();
    find();
}

void HeartSlot::find() {
    if (found_) return;
    // Set before the lookup, so the search runs once even when a child is missing, whichever of
    // Awake and UpdateView comes first.
    found_ = true;
    bg_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Bg", true);
    fill_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Fill", true);
}

void HeartSlot::UpdateView(bool visible, bool filled) {
    find();
    Tweens::KillTarget(GetTransform());
    GetTransform().SetLocalScale(Vector3{1, 1, 1});
    if (engine::Image* bg = bg_.Get()) bg->Owner().SetActive(visible);
    if (engine::Image* fill = fill_.Get()) fill->Owner().SetActive(filled);
}

void HeartSlot::PopIn() {
    UpdateView(true, true);
    Tweens::Scale(GetTransform(), Vector3{1, 1, 1}, 0.5f).From(Vector3{1.5f, 1.5f, 1.5f}).SetEase(engine::Ease::OutBack);
}

// Ends at scale 0.001 with the fill image still on; the next UpdateView brings the size back to 1.
void HeartSlot::PopOut() {
    UpdateView(true, true);
    Tweens::Scale(GetTransform(), Vector3{0.001f, 0.001f, 0.001f}, 2).SetEase(engine::Ease::InBack);
}

}  // namespace Combat
