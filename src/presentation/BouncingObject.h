#pragma once
// BouncingObject: the motion of one thrown reward: ballistic flight under gravity, a spin with
// its horizontal speed, and damped bounces on its own ground line until it rests. Disabled from
// its creation until thrown, and again once it rests.

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

enum class RotationMode { Random = 0, Initial = 1 };
ENGINE_ENUM_NAMES(RotationMode, Random, Initial)

class BouncingObject : public ZBBehaviour {
    ENGINE_TYPE(BouncingObject, ZBBehaviour)
public:
    static void Reflect(engine::TypeBuilder<BouncingObject>& t);

    /// Throws it: stores the push and the two lines, notes its rotation, switches it on.
    void Spawn(engine::Vector3 force, float groundY, float groundYOrigin);
    /// Mirrors a ground line above the baseline to below it (the landing line only).
    void ForceToFront();
    /// Stops it and forgets its throw, as before its first one (a pooled object put away). Its
    /// life count moves on, so a spawner still holding it from that life passes over it.
    void Retire();
    /// How many times it was retired.
    unsigned Life() const { return life_; }

    void SetRotationResult(RotationMode mode) { rotationResult = mode; }
    bool IsFalling() const { return force.y < 0; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool HasHitGroundOnce() const { return hasHitGroundOnce_; }
    void SetHasHitGroundOnce(bool hit) { hasHitGroundOnce_ = hit; }
    engine::Vector3 Force() const { return force; }
    float GroundY() const { return groundY; }
    float GroundYOrigin() const { return groundYOrigin; }

    float gravity = 30;
    float bounceSlowCoef = 0.45f;
    RotationMode rotationResult = RotationMode::Initial;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Quaternion rotationInit;
    engine::Vector3 force{};
    float groundY = 0;
    float groundYOrigin = 0;
    int sortingOrder_ = 0;
    bool hasHitGroundOnce_ = false;
    unsigned life_ = 0;
};

}  // namespace RUzevivur
