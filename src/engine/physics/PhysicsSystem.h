#pragma once
// PhysicsSystem: the 2D simulation of the current world (World::GetSystem<PhysicsSystem>()).
// It steps in the world's fixed step, on scaled time (a paused game stands still):
//   1. transforms that moved place their bodies; changed colliders rebuild their shapes;
//   2. the solver steps;
//   3. moving bodies write their pose back to their transforms;
//   4. contact notifications go to ContactListener2D components (never during the solve).
// Layers: every object has a layer 0-31; two colliders interact only when the collision matrix
// lets their layers meet (all layers meet by default).

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class PhysicsSettings2D;

class PhysicsSystem final : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    int Order() const override { return system_order::Physics; }
    void FixedUpdate(float step) override;

    /// One step of `step` seconds now: sync, solve, write back, notify.
    void Simulate(float step);
    /// Places every body whose transform moved and rebuilds changed shapes (queries do it first).
    void SyncTransforms();

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    void SetIterations(int velocityIterations, int positionIterations);
    /// Whether ray casts and point queries find triggers (true by default).
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    /// Gravity, iterations and the collision matrix from a settings object.
    void ApplySettings(const PhysicsSettings2D& settings);

    // The collision matrix.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    /// The layers that objects of `layer` interact with, as bits.
    uint32_t GetLayerCollisionMask(int layer) const;
    void SetLayerCollisionMask(int layer, uint32_t mask);

    // Queries (world space). A cast that starts inside a collider hits it at distance 0.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e6f,
                         uint32_t layerMask = kAllLayers);
    /// Every collider on the ray, one hit each, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = 1e6f,
                                         uint32_t layerMask = kAllLayers);
    /// A collider containing the point (the first found), or nullptr.
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kAllLayers);

    /// Bodies in the simulation, including colliders' own static bodies (for tests).
    size_t BodyCount() const;
    /// Colliders touching now (pairs), for tests.
    size_t TouchingPairCount() const;

    /// The solver's side (internal to the module).
    struct Impl;
    Impl& Internals() { return *impl_; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    std::unique_ptr<Impl> impl_;
    bool queriesHitTriggers_ = true;
};

}  // namespace engine
