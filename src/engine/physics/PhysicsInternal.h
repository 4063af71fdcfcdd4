#pragma once
// Inside the physics module: the system's records of bodies and colliders over Box2D, the
// contact bookkeeping and the queue of notifications. Components hold record ids, never solver
// pointers; the records hold Refs to components, never raw pointers.

#include <box2d/box2d.h>

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

/// The current world's simulation, or nullptr when there is no world or no physics in it (a
/// component's teardown after the system went).
PhysicsSystem::Impl* FindPhysicsImpl();

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

struct PhysicsSystem::Impl : public b2ContactListener, public b2ContactFilter {
    struct Pose {
        Vector2 position;
        float angle = 0;  // radians
        Vector2 scale{1, 1};
    };

    struct BodyEntry {
        b2Body* body = nullptr;
        Ref<Rigidbody2D> rigidbody;  // empty for a collider's own static body
        Ref<SceneObject> object;     // whose transform places the body
        uint32_t implicitOwner = 0;  // the collider whose own static body this is
        uint32_t transformVersion = 0;
        Vector3 lossyScale{1, 1, 1};
        float eulerX = 0, eulerY = 0, z = 0;  // the parts of the pose the solver does not move
        b2Vec2 writtenPosition{0, 0};
        float writtenAngle = 0;
        std::vector<uint32_t> colliders;
        bool massDirty = false;
        bool inUse = false;
    };

    struct ColliderEntry {
        Ref<Collider2D> collider;
        uint32_t body = 0;
        std::vector<b2Fixture*> fixtures;
        Pose pose;  // relative to the body
        uint32_t poseVersion = 0;
        int layer = 0;
        // Whether the collider's object (or its body's) carries listeners, and the component
        // lists that answer was read from.
        bool hasListeners = true;
        size_t listenerCount[2] = {~size_t{0}, ~size_t{0}};
        int listenerLast[2] = {0, 0};
        bool sensor = false;
        bool dirty = true;
        bool needsAttach = true;
        bool warned = false;
        bool inUse = false;
    };

    /// Two colliders touching through `count` fixture contacts. A pair whose contacts all
    /// ended while its shapes were being rebuilt waits in limbo until the next step tells
    /// whether it still touches.
    struct Pair {
        uint64_t key = 0;
        uint32_t a = 0, b = 0;  // a < b
        int count = 0;
        bool trigger = false;
        bool limbo = false;
    };

    enum class EventKind : uint8_t { Enter, Stay, Exit };
    struct Event {
        EventKind kind = EventKind::Enter;
        bool trigger = false;
        uint32_t idA = 0;
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        Vector2 velocityA, velocityB;
        int contactCount = 0;
        ContactPoint2D contacts[2];  // seen from a
    };

    Impl();
    ~Impl() override;

    // Records, by id (index + 1).
    BodyEntry& B(uint32_t id) { return bodies[id - 1]; }
    ColliderEntry& C(uint32_t id) { return colliders[id - 1]; }
    static uint32_t IdOf(b2Fixture* f) { return static_cast<uint32_t>(f->GetUserData().pointer); }

    uint32_t AddBody(Rigidbody2D& rb);
    void RemoveBody(uint32_t id);
    b2Body* BodyOf(uint32_t id) { return id ? B(id).body : nullptr; }
    void SetBodyType(uint32_t id, RigidbodyType2D type);
    void ApplyMass(BodyEntry& b);

    uint32_t AddCollider(Collider2D& c);
    void RemoveCollider(uint32_t id);
    void MarkDirty(uint32_t id) { C(id).dirty = true; }
    /// Brings one collider (and its body's pose) up to date; its entry.
    ColliderEntry& SyncCollider(uint32_t id);
    bool IsTouching(uint32_t a, uint32_t b) const;

    void SyncAll();
    void Step(float dt);

    // Internals.
    uint32_t NewBodyEntry();
    uint32_t CreateImplicitBody(uint32_t colliderId, SceneObject& object);
    void DestroyBodyEntry(uint32_t id);
    void SyncBodyPose(uint32_t id);
    void SyncColliderEntry(uint32_t id);
    void Attach(uint32_t id);
    void Detach(uint32_t id);
    Pose ComputePose(ColliderEntry& e);
    void Rebuild(uint32_t id);
    void DestroyFixtures(ColliderEntry& e, bool rebuilding);
    void UpdateListenerFlag(ColliderEntry& e, Collider2D& c);
    void Refilter();
    void WriteBack();
    void KinematicSensorPass();
    void ResolveLimbo();
    void Deliver();
    void DeliverEvent(Event& e);

    // Contacts.
    void OnBegin(b2Fixture* fa, b2Fixture* fb, b2Contact* contact);
    void OnEnd(b2Fixture* fa, b2Fixture* fb);
    Pair* FindPair(uint64_t key);
    void ErasePair(uint64_t key);
    Event MakeEvent(EventKind kind, const Pair& p);
    void Capture(Event& e, b2Contact* contact);
    b2Contact* FindTouchingContact(const Pair& p);
    static uint64_t Key(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }

    // Box2D callbacks: recorded only, never delivered while the solver runs.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override;
    bool LayersMeet(int la, int lb) const { return ((layerMasks[la] >> lb) & 1u) != 0; }

    b2World world{b2Vec2(0, -9.81f)};
    int velocityIterations = 8;
    int positionIterations = 3;
    uint32_t layerMasks[32];

    std::vector<BodyEntry> bodies;
    std::vector<uint32_t> freeBodies;
    std::vector<ColliderEntry> colliders;
    std::vector<uint32_t> freeColliders;
    size_t bodyCount = 0;

    std::vector<Pair> pairs;
    std::unordered_map<uint64_t, uint32_t> pairIndex;
    // Nodes of ended pairs, given to the next pair that begins: contacts come and go all through
    // play, and a new node for each would allocate at every touch.
    std::vector<std::unordered_map<uint64_t, uint32_t>::node_type> spareIndexNodes;
    std::vector<uint64_t> limbo;
    std::vector<Event> queue;
    std::vector<Event> delivering;
    std::vector<uint64_t> stayKeys;
    std::vector<std::pair<Ref<Component>, ContactListener2D*>> listenerScratch;
    // Sensor overlaps between bodies that are not dynamic (the solver skips those pairs).
    std::vector<std::pair<b2Fixture*, b2Fixture*>> kinematicPrev, kinematicCur;
    std::vector<ShapePiece> pieces;

    bool stepping = false;
    bool deliveringNow = false;
    bool rebuilding = false;
};

}  // namespace engine
