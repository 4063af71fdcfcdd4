/*
 * Places a hand image with Set, which leaves it hidden, then shows it with PopIn and hides it with
 * PopOut. Each of the three stops the earlier tweens, so that the end of an old fade-out cannot
 * disable a hand that has just been shown again.
 */
#include "ui/Pointer.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtWorldObject.h"

ENGINE_REGISTER(RUzevivur::UI::Pointer)

namespace RUzevivur::UI {

using engine::Tweens;

void Pointer::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    particles_ = ZBExtWorldObject::GetComponentNamed<engine::ParticleSystem>(Owner(), "Particles", true);
    if (engine::ParticleSystem* p = particles_.Get()) p->Stop();
}

void Pointer::StopTweens() {
    if (engine::Image* img = Image()) Tweens::KillTarget(img);
    Tweens::Kill(TweenFadeId());
    if (engine::RectTransform* r = Rect()) Tweens::KillTarget(r);
    Tweens::KillTarget(GetTransform());
}

void Pointer::Set(engine::RectTransform& parent, engine::Vector2 position, engine::Vector2 size) {
    ForceAwake();
    Display().Set(&parent.GetTransform(), {position.x, position.y, 0}, {}, ZBDisplay::KeepAngle, true);
    StopTweens();
    if (engine::Image* img = Image()) img->GetRectTransform().SetSizeDelta(size);
    Disable();
}

void Pointer::PopIn(bool withParticle, float delay) {
    Display().Reset();
    StopTweens();
    Enable();
    engine::Image* img = Image();
    const float w = img ? img->GetRectTransform().Width() : 0.f;
    engine::Transform& t = GetTransform();
    const engine::Vector3 origin = Display().PosOrigin();
    t.SetLocalPosition(origin);
    // The nudge scales with the image: at a width of 100 the hand moves by (15, -15) from its
    // origin and back, 0.3 s each way. Without an image the width is 0 and it stays put.
    Tweens::LocalMove(t, origin + engine::Vector3{0.15f * w, -0.15f * w, 0}, 0.3f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetRealtime();
    if (!img) return;
    engine::Tween fade = Fade(0, 1, 0.25f).SetDelay(delay);
    // The particles wait for the fade to end, so they start 0.25 s after the delay.
    if (withParticle)
        fade.OnComplete([this] {
            if (engine::ParticleSystem* p = particles_.Get()) p->Play();
        });
}

void Pointer::PopOut() {
    StopTweens();
    // With no image there is no fade whose end could disable the hand, so it is disabled at once.
    if (!Image()) {
        Disable();
        return;
    }
    Fade(-1, 0, 0.05f).OnComplete([this] { Disable(); });
}

}  // namespace RUzevivur::UI
