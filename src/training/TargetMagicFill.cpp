/*
 * Measures how far the ball has run around the target and scores a hit when the circle is full.
 * Physics steps feed the ball's position and velocity to Sample, which starts, advances, reverses
 * or drops a sweep. Progress lives in fillAmount_, which the image merely mirrors, and a drain
 * tween writes to it too, so the tween is killed before a new sweep begins.
 */
#include "training/TargetMagicFill.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "library/Maths.h"
#include "presentation/Sfx.h"
#include "training/TrainingMagic.h"
#include "training/WispcraftBall.h"

ENGINE_REGISTER(Training::TargetMagicFill)

namespace Training {

using engine::Vector2;

void TargetMagicFill::Reflect(engine::TypeBuilder<TargetMagicFill>& t) {
    t.Field("range", &TargetMagicFill::range)
        .Field("perfectOutline", &TargetMagicFill::perfectOutline)
        .Field("fill", &TargetMagicFill::fill);
}

RUzevivur::IPoolable* TargetMagicFill::Reset() {
    isValidForStar = true;
    // Killed before the zero is set, or a drain still running would go on writing its own amounts.
    engine::Tweens::Kill(TweenFillId());
    setFill(0);
    filling = false;
    return TargetMagic::Reset();
}

void TargetMagicFill::setFill(float amount) {
    fillAmount_ = amount;
    if (engine::Image* f = fill.Get()) f->SetFillAmount(amount);
}

void TargetMagicFill::tweenFillTo0(float duration) {
    engine::Tweens::Kill(TweenFillId());
    // The tween's callbacks test this Ref, so they do no harm if the target goes first. The getter
    // lets the drain start from the present amount.
    engine::Ref<TargetMagicFill> self(this);
    engine::Tweens::To([self] { return self ? self->fillAmount_ : 0.f; },
                       [self](float v) {
                           if (self) self->setFill(v);
                       },
                       0.f, duration)
        .SetId(TweenFillId())
        .SetLink(this);
}

void TargetMagicFill::FixedUpdate() {
    WispcraftBall* ball = WispcraftBall::Instance();
    if (ball && ball->Alive()) {
        const engine::Vector3 b = ball->GetTransform().Position();
        const engine::Rigidbody2D* r = ball->Rigid();
        Sample({b.x, b.y}, r ? r->Velocity() : Vector2{});
    } else if (filling) {
        // A lost ball is sampled far outside the range, which takes the leaving branch. That
        // clears filling, so the drain starts once and not on every step.
        Sample({1e6f, 1e6f}, {});
    }
    if (engine::SpriteRenderer* o = perfectOutline.Get())
        if (o->Owner().ActiveSelf() != isValidForStar) o->Owner().SetActive(isValidForStar);
}

// Angles are measured from the entry point. Entering at 90 and reaching 120 counter-clockwise
// gives a = 30; reaching 60 clockwise gives a = 330, counted as 360 - 330. Both fill 30/360, about
// 0.08.
void TargetMagicFill::Sample(Vector2 b, Vector2 velocity) {
    const engine::Vector3 p = GetTransform().Position();
    const Vector2 t{p.x, p.y};
    if ((b - t).Magnitude() < range) {
        const float angle = RUzevivur::Maths::Angle360(b, t);
        if (!filling) {
            filling = true;
            engine::Tweens::Kill(TweenFillId());
            setFill(0);
            initAngle = angle;
            // -1 marks a sweep without an earlier sample; real values of a aren't negative.
            prevAngle = -1;
            GetTransform().SetLocalEulerAngles({0, 0, initAngle});
            // Compares with the angle a hundredth of a second ahead: 40 now and 38 soon means
            // clockwise. A wrong guess at the 0/360 seam is put right by the jump test below.
            clockwise = angle > RUzevivur::Maths::Angle360(b + velocity / 100.f, t);
        }
        const float d = angle - initAngle;
        // At the entry angle d is 0, which gives 360 clockwise and 0 otherwise, so both directions
        // start with an empty circle.
        const float a = clockwise ? (d > 0 ? d : d + 360) : (d < 0 ? d + 360 : d);
        // A jump above 180 means the ball crossed its entry angle. From 340 to 5 with 0.94 filled,
        // the lap is complete; from 10 to 355 with 0.03 filled, the ball turned back, so the
        // direction flips and the fill becomes 5/360.
        if (prevAngle != -1 && std::fabs(a - prevAngle) > 180) {
            if (fillAmount_ > 0.5f) {
                validate();
                return;
            }
            clockwise = !clockwise;
        }
        prevAngle = a;
        if (engine::Image* f = fill.Get()) {
            const engine::Vector3 s = f->GetTransform().LocalScale();
            // Mirroring the image makes its arc run the other way; the absolute value keeps
            // repeated samples from flipping it back and forth.
            f->GetTransform().SetLocalScale({s.x, clockwise ? -std::fabs(s.y) : std::fabs(s.y), s.z});
        }
        setFill((clockwise ? 360 - a : a) / 360);
        // 342 degrees are enough, as a fast ball may not be sampled close to the full turn.
        if (fillAmount_ > 0.95f) validate();
    } else if (filling) {
        initAngle = 0;
        filling = false;
        tweenFillTo0(0.5f);
    }
}

void TargetMagicFill::validate() {
    filling = false;
    setFill(1);
    // No collider took part, so null is passed; getStarHit ignores it and answers from
    // isValidForStar.
    GetHit(GetTransform().Position(), nullptr);
    GetScored(false);
}

void TargetMagicFill::Bounce() {
    Sfx::Play(Sfx::Impact::Glass);
    // Stays lost until Reset; the next physics step hides the outline to match.
    isValidForStar = false;
    if (TrainingMagic* m = TrainingMagic::Instance()) m->BreakStarCombo();
}

void TargetMagicFill::displayMiss() {
    TargetMagic::displayMiss();
    tweenFillTo0(0.2f);
}

}  // namespace Training
