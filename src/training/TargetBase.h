#pragma once
// TargetBase: a pooled training target of the range and magic drills. It is drawn from its pool,
// stays hidden until its spawn delay has passed, shows up, may redden and expire (a warning, then
// a miss), or takes one hit and reports its score through OnGetScored; after its exit effect it
// goes back to sleep in its pool. The kinds override the virtual steps to move and look different.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ShortId.h"
#include "library/Pool.h"
#include "library/SpriteData.h"
#include "library/ZBBehaviour.h"
#include "presentation/Depth.h"
#include "training/TargetData.h"

namespace engine {
class AnimationCurve;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace RUzevivur {
class ZBAnimation;
}

namespace Training {

class TargetBase : public RUzevivur::ZBBehaviour, public RUzevivur::IPoolable {
    ENGINE_TYPE(TargetBase, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TweenDelayedCallSpawn = "TweenDelayedCallSpawn";
    static void Reflect(engine::TypeBuilder<TargetBase>& t);

    /// Set by the range drill: the curve shaping the random depth, and its spawn area's corners.
    static inline const engine::AnimationCurve* ScaleByDepth = nullptr;
    static inline engine::Transform* BotR = nullptr;
    static inline engine::Transform* BotL = nullptr;
    static inline engine::Transform* TopL = nullptr;
    static inline engine::Transform* TopR = nullptr;

    engine::Transform& transform() override { return GetTransform(); }
    engine::SceneObject& worldObject() override { return Owner(); }
    IPoolable* Reset() override;
    void Sleep() override;

    void Spawn(TargetType type, float delay);
    void Miss(bool triggerEvent);
    void ForceDisappear();
    virtual void GetHit(engine::Vector3 pos, engine::Collider2D* coll);
    /// Raises OnGetScored once per life: never after a miss, never twice.
    void GetScored(bool forceStar);
    virtual engine::Vector3 GetStarPos() { return {}; }

    TargetType GetType() const { return type_; }
    bool Missed() const { return missed_; }
    bool Scored() const { return scored_; }
    bool StarHit() const { return starHit_; }
    float Scale() const { return scale_; }
    bool IsStar() const { return type_ == TargetType::Star; }
    Training::CollisionMode GetCollisionMode() const { return currData_.CollisionMode; }
    const TargetDataStru& CurrData() const { return currData_; }
    RUzevivur::Depth* GetDepth() { return depth_.get(); }
    void SetDepth(std::unique_ptr<RUzevivur::Depth> depth) { depth_ = std::move(depth); }
    engine::SpriteRenderer* TargetSprite() const { return targetSprite_.Get(); }
    void SetTargetSprite(engine::SpriteRenderer* s);
    /// The volume the pop sound plays at: louder near, quieter far; 1 without a depth.
    float PopVolume() const;

    engine::Event<TargetBase*, bool, float> OnGetScored;
    engine::Event<> OnMiss;

    engine::ShortId TweenCallSleep() const { return {"TweenCallSleep", InstanceId()}; }
    engine::ShortId TweenCallMiss() const { return {"TweenCallMiss", InstanceId()}; }
    engine::ShortId TweenCallWarning() const { return {"TweenCallWarning", InstanceId()}; }

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void displayHitFx(engine::Vector3 pos) { displayHitFxBase(pos); }
    virtual void displayMiss();
    virtual void displaySpawn() {}
    virtual void displayWarning();
    virtual bool getStarHit(engine::Vector3, engine::Collider2D*) { return false; }
    virtual void killMoveTween() {}
    virtual void setPosition() {}
    virtual void setScale();
    virtual void spawn();

    void SetActive(bool active);
    void setColliders(bool enable);
    void killAllTween();
    void startWarning();
    void displayHitFxBase(engine::Vector3 pos);
    void displayPulseHit(engine::SpriteRenderer* sprite);
    void delayedSleep(float delay);

    engine::Ref<engine::SpriteRenderer> targetSprite_;
    TargetType type_ = TargetType::Ground;
    bool missed_ = false;
    bool scored_ = false;
    bool hit_ = false;
    bool starHit_ = false;
    float scale_ = 1;
    std::vector<engine::Ref<engine::Collider2D>> colliders_;
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    engine::Transform* spritePivot_ = nullptr;  // a child: lives as long as the target
    engine::Vector3 targetSpriteOrigin_{};
    engine::Ref<engine::Rigidbody2D> rigid_;
    TargetDataStru currData_;
    std::map<engine::SpriteRenderer*, RUzevivur::SpriteData> sprites_;
    std::unique_ptr<RUzevivur::Depth> depth_;
};

}  // namespace Training
