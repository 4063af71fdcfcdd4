#pragma once
// TargetMagicFill: a magic target that the ball must run a full circle around. The circle fills as
// the ball sweeps round it, empties when the ball leaves; a ball that bounces on the target first
// takes away its star.

#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "training/TargetMagic.h"

namespace engine {
class Image;
}

namespace Training {

class TargetMagicFill : public TargetMagic {
    ENGINE_TYPE(TargetMagicFill, TargetMagic)
public:
    static constexpr const char* Template = "Training/Elements/TargetMagicFill";
    class FactoryMagicFill : public engine::Factory<TargetMagicFill> {};

    /// Radius of the circle the ball must run.
    float range = 2.2f;
    engine::Ref<engine::SpriteRenderer> perfectOutline;
    engine::Ref<engine::Image> fill;
    static void Reflect(engine::TypeBuilder<TargetMagicFill>& t);

    RUzevivur::IPoolable* Reset() override;
    /// The ball bounced on the target: no star for it any more, and the star combo breaks.
    void Bounce();
    /// One sample of the ball (position and velocity), as on every physics step.
    void Sample(engine::Vector2 ball, engine::Vector2 velocity);
    float FillAmount() const { return fillAmount_; }
    bool Clockwise() const { return clockwise; }
    bool Filling() const { return filling; }
    bool IsValidForStar() const { return isValidForStar; }
    engine::ShortId TweenFillId() const { return {"TweenFill", InstanceId()}; }

protected:
    void FixedUpdate() override;
    void displayMiss() override;
    bool getStarHit(engine::Vector3, engine::Collider2D*) override { return isValidForStar; }

private:
    void validate();
    void setFill(float amount);
    void tweenFillTo0(float duration);
    bool filling = false;
    bool clockwise = false;
    float initAngle = 0;
    float prevAngle = -1;
    bool isValidForStar = true;
    float fillAmount_ = 0;
};

}  // namespace Training
