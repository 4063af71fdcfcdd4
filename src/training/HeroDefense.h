#pragma once
// HeroDefense: the hero of the defense drill. The mouse steers a pointer around the hero (never
// farther than DistanceMax); the shield faces the pointer, the "block360" turn being scrubbed to
// the pointer's angle. ShieldDefense is the shield's reach: a projectile that comes within it on
// the shield's side is blocked. DefensePointer is the pointer the player steers.

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"
#include "training/HeroTraining.h"

namespace RUzevivur {
class Projectile;
class BoneToTween;
}
namespace engine {
class SpriteRenderer;
}

namespace Hero {

class DefensePointer : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(DefensePointer, RUzevivur::ZBBehaviour)
public:
    engine::Ref<engine::SpriteRenderer> Sprite;
    static void Reflect(engine::TypeBuilder<DefensePointer>& t);

protected:
    void Awake() override;
};

/// The shield's reach around the hero's centre and the half-width of the arc it covers.
struct ShieldDefense {
    static constexpr float Reach = 1.9f;
    static constexpr float HalfArc = 45;
    /// Whether the shield facing `shieldAngle` covers a projectile at `pos` (radius `radius`).
    static bool Covers(engine::Vector3 center, float shieldAngle, engine::Vector3 pos, float radius);
};

class HeroDefense : public HeroTraining {
    ENGINE_TYPE(HeroDefense, HeroTraining)
public:
    static constexpr float PointerSpeed = 0.35f;
    static constexpr float DistanceMax = 3.5f;
    static constexpr const char* PointerPath = "Training/Elements/DefensePointer";
    static constexpr const char* SkeletonPath = "Animation/Character/Vize/Vize_SkeletonData";
    /// How far a block knocks the off-hand back, and how long it takes to come back.
    static constexpr float RecoilDistance = 0.23f;
    static constexpr float RecoilDuration = 0.2f;

    HeroDefense();
    ~HeroDefense() override;

    void Block(RUzevivur::Projectile& p);
    void idle() override;
    void setSkin() override;
    void setSkinBackToNormal() override;
    DefensePointer* Pointer() const { return pointer.Get(); }
    /// The pointer's angle around the hero's centre, 0 to 360 degrees: where the shield faces.
    float ShieldAngle() const { return shieldAngle_; }
    /// Moves the pointer by a mouse motion (in axis units) and turns the shield after it.
    void MovePointer(engine::Vector2 axes);
    /// The time of "block360" that shows the shield at angle `a` (duration `d`).
    static float TimeOfAngle(float a, float d);
    /// Blocks what the shield covers this frame; the drill calls it every frame.
    void CheckShield(RUzevivur::Projectile& p);
    /// The off-hand's bone ("Hand2Content") as the shield's recoil moves it.
    RUzevivur::BoneToTween* Offhand() const { return offhand.get(); }
    bool Recoiling() const { return recoilToken_.has_value(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void recoil();
    void stopRecoil();

    engine::Ref<DefensePointer> pointer;
    std::unique_ptr<RUzevivur::BoneToTween> offhand;
    std::optional<engine::EventToken> recoilToken_;
    float shieldAngle_ = 0;
};

}  // namespace Hero
