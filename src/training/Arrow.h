#pragma once
// Arrow: the pooled arrow of the range drill. It homes on the point it was aimed at while its depth
// grows at a constant rate; it hits a target whose depth it is passing through, may pierce more
// within a few physics steps, then sticks in the last one (or the far wall) or bounces off. The
// scores are reported when the shot ends: one arrow through two or more targets makes each a star.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/AnimationCurve.h"
#include "library/Pool.h"
#include "library/ZBBehaviour.h"
#include "presentation/Depth.h"
#include "training/TargetData.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Training {

class TargetBase;

class Arrow : public RUzevivur::ZBBehaviour, public RUzevivur::IPoolable, public engine::ContactListener2D {
    ENGINE_TYPE(Arrow, RUzevivur::ZBBehaviour)
public:
    class Factory : public engine::Factory<Arrow> {};
    static constexpr const char* Template = "Training/Elements/Arrow";
    static constexpr RUzevivur::Couple DepthLimits{-8, 30};
    /// A hit needs the arrow's level in [target level, target level + HitDepthRange).
    static constexpr float HitDepthRange = 5;
    /// Physics steps after the last hit before a piercing shot ends.
    static constexpr int PierceSteps = 2;

    engine::AnimationCurve scaleByDepth = engine::AnimationCurve::Linear(0, 1, 1, 0.3f);
    float speed = 85;
    engine::Sprite* spriteShot = nullptr;
    engine::Sprite* spriteStick = nullptr;
    static void Reflect(engine::TypeBuilder<Arrow>& t);

    engine::Transform& transform() override { return GetTransform(); }
    engine::SceneObject& worldObject() override { return Owner(); }
    IPoolable* Reset() override;
    void Sleep() override;

    void setScaleByDepth();
    void hitCommon(bool hitWall);
    void hitAndStick(bool hitWall);
    void hitAndBounce(bool hitWall);
    /// One overlap report: what the trigger reports on every physics step.
    void Overlap(engine::Collider2D& other);

    float DepthLevel() const { return depth_ ? depth_->Level() : DepthLimits.min; }
    void SetDepthLevel(float level);
    bool Collided() const { return collided_; }
    bool TryPierce() const { return tryPierce_; }
    engine::Vector3 CrosshairPosition() const { return crosshairPosition_; }
    const std::vector<engine::Ref<TargetBase>>& TargetsHit() const { return targetsHit_; }

    void OnTriggerStay2D(engine::Collider2D& other) override { Overlap(other); }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void fadeThenSleep(float delay, float duration);

    static constexpr size_t TargetsRoom = 8;
    std::vector<engine::Ref<TargetBase>> targetsHit_;
    std::vector<engine::Ref<TargetBase>> scoring_;  // the targets being scored, kept between hits
    bool collided_ = false;
    bool tryPierce_ = false;
    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::Vector3 crosshairPosition_{};
    std::unique_ptr<RUzevivur::Depth> depth_;
    int cntTickBeforeCollision_ = 0;
    Training::CollisionMode collMode_ = CollisionMode::Stick;
};

}  // namespace Training
