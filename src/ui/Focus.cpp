/*
 * Moves one overlay onto a spot and shows one of its two shapes there. Awake collects the shapes
 * once by name and hides the overlay; Show and Close then drive their fades. Both may interrupt
 * each other, so Show first clears what an earlier call left running.
 */
#include "ui/Focus.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER(RUzevivur::UI::Focus)

namespace RUzevivur::UI {

using engine::Tweens;

void Focus::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    // The enum names double as child names, so renaming either one loses the shape; Shape then
    // returns null for it.
    for (Mode mode : {Mode::Round, Mode::Rectangle})
        if (engine::SceneObject* o = Owner().FindChild(engine::Str(mode), true))
            if (auto* e = o->GetComponent<ZBUIElement>()) {
                e->ForceAwake();
                shapes[mode] = e;
            }
    Owner().SetActive(false);
}

ZBUIElement* Focus::Shape(Mode mode) const {
    auto it = shapes.find(mode);
    return it == shapes.end() ? nullptr : it->second.Get();
}

void Focus::Show(Mode mode, engine::Vector3 pos, engine::Vector2 scale, float delay, float alpha) {
    Enable();
    GetTransform().SetPosition(pos);
    // A close still waiting for its 0.31 seconds would otherwise disable the overlay just shown.
    Tweens::Kill(TweenCloseFocus);
    Tweens::KillTarget(GetTransform());
    for (auto& [m, ref] : shapes)
        if (ZBUIElement* s = ref.Get()) {
            for (auto& img : s->Images())
                if (engine::Image* i = img.Get()) Tweens::KillTarget(i);
            if (engine::CanvasGroup* g = s->CanvasGroup()) {
                Tweens::KillTarget(g);
                g->SetAlpha(0);
            }
            s->Owner().SetActive(m == mode);
        }
    if (ZBUIElement* s = Shape(mode)) s->FadeGroup(alpha, 0.5f).SetDelay(delay);
    // For a scale of (2, 1) the overlay starts at (3, 1.5).
    GetTransform().SetLocalScale({1.5f * scale.x, 1.5f * scale.y, 1});
    Tweens::Scale(GetTransform(), engine::Vector3{scale.x, scale.y, 1}, 1).SetDelay(delay).SetEase(engine::Ease::OutExpo);
}

void Focus::Close() {
    for (auto& [m, ref] : shapes)
        if (ZBUIElement* s = ref.Get(); s && s->CanvasGroup()) s->FadeGroup(0, 0.3f);
    // Waits slightly longer than the 0.3 second fade, so the overlay is not cut off before it is
    // transparent.
    Tweens::DelayedCall(this, 0.31f, [self = engine::Ref<Focus>(this)] {
        if (Focus* f = self.Get()) f->Disable();
    }).SetId(TweenCloseFocus);
}

}  // namespace RUzevivur::UI
