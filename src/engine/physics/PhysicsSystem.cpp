/*
 * Runs the 2D simulation on a Box2D world and keeps it in line with the scene's transforms. Bodies
 * and colliders are records addressed by id, and fixtures carry their collider's id as user data.
 * A step pulls transforms, attachments, shapes and masses into the solver, runs it, adds sensor
 * overlaps it skips, settles pairs left open by rebuilt shapes, writes poses back and lastly
 * delivers queued notifications. Contact callbacks count fixture contacts per collider pair and
 * queue events, so listeners run after the solver is done. Point and ray queries pull the scene in
 * first too.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentWalk.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsSettings2D.h"

namespace engine {

namespace {

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enum, which is treated as dynamic.
    return b2_dynamicBody;
}

// Turns counterclockwise for a positive angle in radians: (1, 0) by a quarter turn gives (0, 1).
Vector2 Rotate(Vector2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// An absolute tolerance: poses recomputed from world transforms differ by rounding, and that must
// not count as a move.
bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-4f;
}
bool Near(Vector2 a, Vector2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

// A shape piece placed by a pose (position, angle in radians, scale) as the solver takes it;
// `shape` stays null when the piece is too small or degenerate there.
struct PlacedPiece {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    const b2Shape* shape = nullptr;
};

// Scales a point first, then rotates it, then moves it: (1, 0) with scale 2 and a quarter turn
// lands at position + (0, 2). The result points into `out` itself, so it holds until the next call
// with the same `out`.
void Place(const ShapePiece& piece, Vector2 position, float angle, Vector2 scale, PlacedPiece& out) {
    out.shape = nullptr;
    auto place = [&](Vector2 p) {
        const Vector2 v = Rotate(Vector2::Scale(p, scale), angle);
        return b2Vec2(position.x + v.x, position.y + v.y);
    };
    // Corners closer than this are merged here, so that a collapsed polygon is noticed before
    // Box2D's Set, which demands at least three.
    const float weld = 0.5f * b2_linearSlop;
    switch (piece.kind) {
        case ShapePiece::Kind::Circle: {
            // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5
            // with scale (2, -3) becomes 1.5.
            const float r = piece.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
            // Written as a negation so that a NaN radius is turned away as well.
            if (!(r > 1e-5f)) return;
            out.circle.m_p = place(piece.center);
            out.circle.m_radius = r;
            out.shape = &out.circle;
            return;
        }
        case ShapePiece::Kind::Polygon: {
            b2Vec2 pts[b2_maxPolygonVertices];
            int n = 0;
            for (int i = 0; i < piece.count && n < b2_maxPolygonVertices; ++i) {
                const b2Vec2 v = place(piece.points[i]);
                bool unique = true;
                for (int j = 0; j < n && unique; ++j) unique = b2DistanceSquared(v, pts[j]) >= weld * weld;
                if (unique) pts[n++] = v;
            }
            // Twice the signed area. Its sign is ignored because a mirroring scale reverses the
            // winding, and Set builds its own hull from the points.
            float area2 = 0;
            for (int i = 0; i < n; ++i) area2 += b2Cross(pts[i], pts[(i + 1) % n]);
            // The solver needs three separate corners and a real area.
            if (n < 3 || std::fabs(area2) < 2e-6f) return;
            out.polygon.Set(pts, n);
            out.shape = &out.polygon;
            return;
        }
        case ShapePiece::Kind::Edge: {
            const b2Vec2 a = place(piece.points[0]), b = place(piece.points[1]);
            if (b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) return;
            out.edge.SetTwoSided(a, b);
            out.shape = &out.edge;
            return;
        }
    }
}

// Costs a dynamic_cast per component, which is why UpdateListenerFlag caches the answer.
bool IsListener(const SceneObject& o) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (!c->IsDestroyed() && dynamic_cast<ContactListener2D*>(c)) return true;
    }
    return false;
}

// Makes an entry as new, keeping the storage of its list (entries are reused as objects are
// enabled and disabled, and a fresh list would allocate on every reuse).
template <typename Entry, typename List>
void ResetKeeping(Entry& e, List Entry::*list) {
    // The list has to leave the entry before the assignment below, which would replace it with one
    // that has no storage.
    List keep = std::move(e.*list);
    keep.clear();
    e = Entry{};
    e.*list = std::move(keep);
}

// Appends a new entry with the room its list takes in play: two colliders on a body, two
// fixtures on a collider (a body made and put away before a physics step, a pool filled ahead
// of play, would otherwise first allocate when its collider attaches). Entries keep it when reused.
template <typename Entry, typename List>
void AppendEntry(std::vector<Entry>& entries, List Entry::*list) {
    (entries.emplace_back().*list).reserve(2);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Impl: records

PhysicsSystem::Impl::Impl() {
    // All bits set: every layer meets every layer until one of the layer functions clears a bit.
    std::fill(std::begin(layerMasks), std::end(layerMasks), kAllLayers);
    world.SetContactListener(this);
    world.SetContactFilter(this);
    queue.reserve(64);
    delivering.reserve(64);
    // Entries made ahead: a fight that has more bodies alive at once than ever before would
    // otherwise make its next entry in the middle of play. They are handed out from id 1 up, as
    // new entries are.
    constexpr uint32_t kEntriesAhead = 64;
    bodies.reserve(kEntriesAhead);
    colliders.reserve(kEntriesAhead);
    freeBodies.reserve(kEntriesAhead);
    freeColliders.reserve(kEntriesAhead);
    // These entries exist with `inUse` false, so loops over the records must test that flag before
    // touching a body or collider.
    for (uint32_t i = 0; i < kEntriesAhead; ++i) {
        AppendEntry(bodies, &BodyEntry::colliders);
        AppendEntry(colliders, &ColliderEntry::fixtures);
    }
    // Ids are taken from the back of the free lists, so 64 goes in first and 1 last to make 1 come
    // out first.
    for (uint32_t id = kEntriesAhead; id >= 1; --id) {
        freeBodies.push_back(id);
        freeColliders.push_back(id);
    }
    pieces.reserve(16);  // a shape's pieces, rebuilt whenever a collider is made or rescaled
    // Touching pairs made ahead, their index nodes kept as spares: the busiest drill wave (a
    // score of targets against the ball and the walls) begins and ends its contacts without making
    // a pair, an index node or a bucket in the middle of play.
    constexpr uint32_t kPairsAhead = 128;
    pairs.reserve(kPairsAhead);
    limbo.reserve(kPairsAhead);
    pairIndex.reserve(kPairsAhead);
    spareIndexNodes.reserve(kPairsAhead);
    // The keys 1 to 128 are placeholders that only get the nodes allocated; OnBegin overwrites a
    // node's key and value when it reuses it.
    for (uint64_t key = 1; key <= kPairsAhead; ++key) pairIndex.emplace(key, 0);
    while (!pairIndex.empty()) spareIndexNodes.push_back(pairIndex.extract(pairIndex.begin()));
}

PhysicsSystem::Impl::~Impl() {
    // The world is a member and is destroyed after this body, so it must not keep pointing at a
    // listener that is already being torn down.
    world.SetContactListener(nullptr);
    world.SetContactFilter(nullptr);
}

// Takes a free id or appends a record. Appending may move the whole vector, so a BodyEntry
// reference held across this call can dangle; callers fetch theirs afterwards.
uint32_t PhysicsSystem::Impl::NewBodyEntry() {
    uint32_t id;
    if (!freeBodies.empty()) {
        id = freeBodies.back();
        freeBodies.pop_back();
    } else {
        AppendEntry(bodies, &BodyEntry::colliders);
        id = static_cast<uint32_t>(bodies.size());
    }
    ResetKeeping(B(id), &BodyEntry::colliders);
    B(id).inUse = true;
    ++bodyCount;
    return id;
}

// Creates the solver body from the component's fields and its object's pose, turning degrees into
// radians. No fixtures are made here: colliders are only flagged, and the next sync attaches them
// and builds their shapes.
uint32_t PhysicsSystem::Impl::AddBody(Rigidbody2D& rb) {
    uint32_t id = NewBodyEntry();
    BodyEntry& b = B(id);
    Transform& t = rb.GetTransform();
    Vector3 p = t.Position();
    Vector3 e = t.EulerAngles();
    b2BodyDef def;
    def.type = ToB2(rb.bodyType_);
    def.position.Set(p.x, p.y);
    def.angle = e.z * kDeg2Rad;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    def.linearDamping = rb.linearDamping_;
    def.angularDamping = rb.angularDamping_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.enabled = rb.simulated_;
    def.userData.pointer = id;
    b.body = world.CreateBody(&def);
    b.rigidbody = &rb;
    b.object = &rb.Owner();
    // Recording the version and the pose as already written keeps the next SyncBodyPose from
    // taking the starting pose for a move.
    b.transformVersion = t.Version();
    b.lossyScale = t.LossyScale();
    b.eulerX = e.x;
    b.eulerY = e.y;
    b.z = p.z;
    b.writtenPosition = def.position;
    b.writtenAngle = def.angle;
    ApplyMass(b);
    // Colliders on this object and below it now belong to this body.
    engine::ForEachComponentInChildren<Collider2D>(
        rb.Owner(),
        [this](Collider2D& c) {
            // Colliders with id 0 have no record yet; they look for their body when they are first
            // synced.
            if (c.entryId_) C(c.entryId_).needsAttach = true;
        },
        true);
    return id;
}

void PhysicsSystem::Impl::RemoveBody(uint32_t id) {
    // Its colliders go back to their own static bodies (or a body further up) at the next sync.
    std::vector<uint32_t> attached = std::move(B(id).colliders);
    for (uint32_t cid : attached) {
        ColliderEntry& e = C(cid);
        // The fixtures must go while `e.body` still names this body, since DestroyFixtures looks
        // the body up through it. Passing true parks touching pairs in limbo, so a collider that
        // still touches after it moves to another body reports neither exit nor enter.
        DestroyFixtures(e, true);
        e.body = 0;
        e.needsAttach = true;
    }
    attached.clear();
    B(id).colliders = std::move(attached);  // the entry keeps the list's storage for its next use
    DestroyBodyEntry(id);
}

// Frees the solver body and gives the id back for reuse. Colliders must have let go of it first,
// or their records would name a body that is gone or belongs to someone else.
void PhysicsSystem::Impl::DestroyBodyEntry(uint32_t id) {
    BodyEntry& b = B(id);
    if (b.body) world.DestroyBody(b.body);
    ResetKeeping(b, &BodyEntry::colliders);
    freeBodies.push_back(id);
    --bodyCount;
}

// Gives a collider without a Rigidbody2D a static body at its object's pose. `rigidbody` stays
// empty and `implicitOwner` names the collider, which is how Detach knows to destroy this body
// along with the attachment. It may grow `bodies`, as NewBodyEntry does.
uint32_t PhysicsSystem::Impl::CreateImplicitBody(uint32_t colliderId, SceneObject& object) {
    uint32_t id = NewBodyEntry();
    BodyEntry& b = B(id);
    Transform& t = object.GetTransform();
    Vector3 p = t.Position();
    Vector3 e = t.EulerAngles();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(p.x, p.y);
    def.angle = e.z * kDeg2Rad;
    def.userData.pointer = id;
    b.body = world.CreateBody(&def);
    b.object = &object;
    b.implicitOwner = colliderId;
    b.transformVersion = t.Version();
    b.lossyScale = t.LossyScale();
    b.eulerX = e.x;
    b.eulerY = e.y;
    b.z = p.z;
    b.writtenPosition = def.position;
    b.writtenAngle = def.angle;
    return id;
}

void PhysicsSystem::Impl::SetBodyType(uint32_t id, RigidbodyType2D type) {
    BodyEntry& b = B(id);
    // The solver drops the body's contacts on a change of type; they come back at the next step,
    // so the pairs wait in limbo rather than report an exit and a new enter.
    bool was = rebuilding;
    // The earlier value is restored rather than false, so the flag survives if this runs while a
    // rebuild is already under way.
    rebuilding = true;
    b.body->SetType(ToB2(type));
    rebuilding = was;
    // SetType recomputes the mass from the fixtures, which would lose a mass set on the component.
    ApplyMass(b);
}

// Sets the mass from the shapes or, without auto mass, scales the shapes' inertia to the
// component's mass. Bodies without a live Rigidbody2D and bodies that are not dynamic only have
// their flag cleared.
void PhysicsSystem::Impl::ApplyMass(BodyEntry& b) {
    b.massDirty = false;
    Rigidbody2D* rb = b.rigidbody.Get();
    if (!rb || b.body->GetType() != b2_dynamicBody) return;
    // Starts from the fixtures' own mass each time; otherwise an earlier override would be scaled
    // again.
    b.body->ResetMassData();
    if (rb->useAutoMass_) return;
    b2MassData md;
    b.body->GetMassData(&md);
    // Keeps the mass above zero, since the solver divides by it.
    float target = std::max(rb->mass_, 1e-4f);
    b2MassData out;
    out.mass = target;
    out.center = md.center;
    float c2 = b2Dot(md.center, md.center);
    float centroidal = md.I - md.mass * c2;
    // Box2D gives and takes inertia about the body's origin, but only the part about the centre
    // scales with mass. With mass 2, inertia 3 and the centre at (1, 0), that part is 3 - 2 * 1 =
    // 1; for a target of 4 the result is 1 * (4 / 2) + 4 * 1 = 6. Without a shape, or with
    // rotation frozen, it is 0.
    out.I = md.mass > 0 && centroidal > 0 ? centroidal * (target / md.mass) + target * c2 : 0.f;
    b.body->SetMassData(&out);
}

// Only makes the record: `body` is 0, and `needsAttach` and `dirty` start true, so the next sync
// finds the body and builds the fixtures.
uint32_t PhysicsSystem::Impl::AddCollider(Collider2D& c) {
    uint32_t id;
    if (!freeColliders.empty()) {
        id = freeColliders.back();
        freeColliders.pop_back();
    } else {
        AppendEntry(colliders, &ColliderEntry::fixtures);
        id = static_cast<uint32_t>(colliders.size());
    }
    ColliderEntry& e = C(id);
    ResetKeeping(e, &ColliderEntry::fixtures);
    e.inUse = true;
    e.collider = &c;
    e.layer = c.Owner().Layer();
    return id;
}

// Ends everything that names this collider and frees its id. The record is reset last, because
// MakeEvent and Detach still read it on the way.
void PhysicsSystem::Impl::RemoveCollider(uint32_t id) {
    ColliderEntry& e = C(id);
    // False here means a real end: pairs that were touching queue their exit at once instead of
    // waiting in limbo.
    DestroyFixtures(e, false);
    // Pairs waiting in limbo end now: this collider will not come back to settle them.
    for (size_t i = 0; i < limbo.size();) {
        uint64_t key = limbo[i];
        Pair* p = FindPair(key);
        if (p && (p->a == id || p->b == id)) {
            if (p->limbo && p->count == 0) {
                queue.push_back(MakeEvent(EventKind::Exit, *p));
                ErasePair(key);
            }
            // The last key fills the gap, so `i` stays put to look at it next.
            limbo[i] = limbo.back();
            limbo.pop_back();
        } else {
            ++i;
        }
    }
    // Drops pairs that still name the id, without an event, so that a later collider given the
    // same id does not inherit them. ErasePair moves the last pair into the gap, hence no step
    // forward after an erase.
    for (size_t i = 0; i < pairs.size();) {
        if (pairs[i].a == id || pairs[i].b == id)
            ErasePair(pairs[i].key);
        else
            ++i;
    }
    Detach(id);
    ResetKeeping(C(id), &ColliderEntry::fixtures);
    freeColliders.push_back(id);
}

// Takes the collider off its body, or does nothing when it has none. The fixtures go first, while
// the record still knows the body; touching pairs wait in limbo in case it attaches again.
void PhysicsSystem::Impl::Detach(uint32_t id) {
    ColliderEntry& e = C(id);
    if (!e.body) return;
    DestroyFixtures(e, true);
    uint32_t bodyId = e.body;
    e.body = 0;
    BodyEntry& b = B(bodyId);
    auto it = std::find(b.colliders.begin(), b.colliders.end(), id);
    if (it != b.colliders.end()) b.colliders.erase(it);
    // A static body made for this collider alone goes with it; a shared body stays and has its
    // mass worked out anew.
    if (b.implicitOwner == id)
        DestroyBodyEntry(bodyId);
    else
        b.massDirty = true;
}

// Finds the body by walking from the collider's object up through its parents and taking the first
// live Rigidbody2D with a record. One whose `bodyId_` is 0 is passed over, and the search goes on
// above it. With none found, the collider gets its own static body.
void PhysicsSystem::Impl::Attach(uint32_t id) {
    Collider2D* c = C(id).collider.Get();
    if (!c) return;
    uint32_t target = 0;
    for (SceneObject* o = &c->Owner(); o && !target; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount() && !target; ++i)
            if (auto* rb = dynamic_cast<Rigidbody2D*>(o->ComponentAt(i)); rb && !rb->IsDestroyed() && rb->bodyId_)
                target = rb->bodyId_;
    ColliderEntry& e = C(id);
    e.needsAttach = false;
    // Already on the right body, or on its own static body with no other to go to: the fixtures
    // stay as they are.
    if (e.body && (e.body == target || (!target && B(e.body).implicitOwner == id))) return;
    Detach(id);
    // This must follow Detach, which may just have freed the collider's previous static body and
    // its id.
    if (!target) target = CreateImplicitBody(id, c->Owner());
    ColliderEntry& e2 = C(id);
    e2.body = target;
    B(target).colliders.push_back(id);
    // Fixtures belong to one solver body, so a new body always means building them again.
    e2.dirty = true;
}

// Places the collider in its body's frame. It needs a live collider and a nonzero `e.body`, both
// used unchecked. On the body's own object the pose is zero and only the scale counts.
PhysicsSystem::Impl::Pose PhysicsSystem::Impl::ComputePose(ColliderEntry& e) {
    Pose pose;
    Collider2D& c = *e.collider.Get();
    BodyEntry& b = B(e.body);
    SceneObject* bodyObject = b.object.Get();
    Transform& ct = c.GetTransform();
    // Noted on every path, so that the same transform version is not examined again at the next
    // sync.
    e.poseVersion = ct.Version();
    if (bodyObject == &c.Owner() || !bodyObject) {
        pose.scale = {b.lossyScale.x, b.lossyScale.y};
        return pose;
    }
    Transform& bt = bodyObject->GetTransform();
    float bodyAngle = bt.EulerAngles().z * kDeg2Rad;
    Vector3 cp = ct.Position(), bp = bt.Position();
    Vector3 cs = ct.LossyScale();
    // The world offset is turned back by the body's angle. With the body at (1, 0) turned 90
    // degrees and the child at (1, 2), the offset (0, 2) becomes (2, 0). Parent scale is already
    // in this offset, so Place scales the shape's points but not the position.
    pose.position = Rotate(Vector2{cp.x - bp.x, cp.y - bp.y}, -bodyAngle);
    pose.angle = ct.EulerAngles().z * kDeg2Rad - bodyAngle;
    pose.scale = {cs.x, cs.y};
    return pose;
}

// Removes the collider's fixtures from its body. `rebuild` decides what becomes of touching pairs:
// true leaves them in limbo until the next step settles them, false queues their exit now.
void PhysicsSystem::Impl::DestroyFixtures(ColliderEntry& e, bool rebuild) {
    if (e.fixtures.empty()) return;
    bool was = rebuilding;
    rebuilding = rebuild;
    // Sensor overlaps tracked outside the solver end with the fixtures.
    for (size_t i = 0; i < kinematicPrev.size();) {
        auto [fa, fb] = kinematicPrev[i];
        bool mine = std::find(e.fixtures.begin(), e.fixtures.end(), fa) != e.fixtures.end() ||
                    std::find(e.fixtures.begin(), e.fixtures.end(), fb) != e.fixtures.end();
        if (mine) {
            // The tracked pair holds raw fixture pointers, so it has to leave the list before the
            // fixtures are destroyed below.
            kinematicPrev.erase(kinematicPrev.begin() + static_cast<std::ptrdiff_t>(i));
            OnEnd(fa, fb);
        } else {
            ++i;
        }
    }
    b2Body* body = B(e.body).body;
    // Bodies resting on the shape wake, so that they do not hang in the air.
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) {
        // A contact does not say which of its two fixtures is on our body; this finds ours, so
        // that only neighbours touching this collider wake, not those touching others on the same
        // body.
        b2Fixture* mine = ce->contact->GetFixtureA()->GetBody() == body ? ce->contact->GetFixtureA()
                                                                        : ce->contact->GetFixtureB();
        if (ce->contact->IsTouching() &&
            std::find(e.fixtures.begin(), e.fixtures.end(), mine) != e.fixtures.end())
            ce->other->SetAwake(true);
    }
    // Destroying a fixture reports the end of its touching contacts to OnEnd.
    for (b2Fixture* f : e.fixtures) body->DestroyFixture(f);
    e.fixtures.clear();
    rebuilding = was;
    B(e.body).massDirty = true;
}

// Replaces the fixtures by new ones made from the collider's current pieces, pose and material.
// Contacts on the new fixtures come with the next step, which is why the old ones are destroyed as
// a rebuild.
void PhysicsSystem::Impl::Rebuild(uint32_t id) {
    ColliderEntry& e = C(id);
    Collider2D* c = e.collider.Get();
    if (!c || !e.body) return;
    DestroyFixtures(e, true);
    e.pose = ComputePose(e);
    // `pieces` is scratch shared by all rebuilds and is only valid within this call.
    pieces.clear();
    c->AppendPieces(pieces);

    const Pose pose = e.pose;
    b2FixtureDef def;
    def.density = c->Density();
    def.friction = c->Friction();
    def.restitution = c->Bounciness();
    def.isSensor = c->IsTrigger();
    // The id that IdOf reads in the contact callbacks and queries; it leads from a solver fixture
    // back to the record.
    def.userData.pointer = id;
    b2Body* body = B(e.body).body;
    bool faulty = false;
    PlacedPiece placed;
    for (const ShapePiece& piece : pieces) {
        Place(piece, pose.position, pose.angle, pose.scale, placed);
        if (placed.shape) {
            def.shape = placed.shape;
            // CreateFixture clones the shape, so `placed` can be used again for the next piece.
            e.fixtures.push_back(body->CreateFixture(&def));
            continue;
        }
        // A piece its object's scale shrinks away (popping in from nothing, shrinking to a point)
        // is left out quietly; one that is degenerate at its own size is a fault of the content.
        Place(piece, {}, 0, {1, 1}, placed);
        if (!placed.shape) faulty = true;
    }
    if (faulty && !e.warned) {
        // Warns once per record, not at each rebuild; a scale animation would otherwise repeat it
        // every step.
        e.warned = true;
        Log::Warning(
            "Collider2D: a part of the shape is too small or degenerate and takes no part in physics", c);
    }
    // Copies kept for the sensor pass and the layer filter, which read the record rather than the
    // component.
    e.sensor = c->IsTrigger();
    e.layer = c->Owner().Layer();
    e.dirty = false;
    B(e.body).massDirty = true;
}

// Refreshes `hasListeners` cheaply: it compares each object's component count and last component's
// instance id with the values seen before, and scans with dynamic_cast only when one differs. The
// stored counts start at a value no object has, so the first call always scans.
void PhysicsSystem::Impl::UpdateListenerFlag(ColliderEntry& e, Collider2D& c) {
    SceneObject* objects[2] = {&c.Owner(), nullptr};
    if (e.body)
        if (Rigidbody2D* rb = B(e.body).rigidbody.Get(); rb && &rb->Owner() != &c.Owner())
            objects[1] = &rb->Owner();
    bool changed = false;
    for (int i = 0; i < 2; ++i) {
        size_t count = objects[i] ? objects[i]->ComponentCount() : 0;
        int last = count ? objects[i]->ComponentAt(count - 1)->InstanceId() : 0;
        if (count != e.listenerCount[i] || last != e.listenerLast[i]) {
            e.listenerCount[i] = count;
            e.listenerLast[i] = last;
            changed = true;
        }
    }
    if (changed) e.hasListeners = IsListener(*objects[0]) || (objects[1] && IsListener(*objects[1]));
}

// ---------------------------------------------------------------------------------------------
// Impl: sync

void PhysicsSystem::Impl::SyncBodyPose(uint32_t id) {
    // Moves the solver body to its object's transform when something other than WriteBack changed
    // it. The version test makes the usual case, an untouched object, cost one comparison.
    BodyEntry& b = B(id);
    SceneObject* o = b.object.Get();
    if (!o) return;
    Transform& t = o->GetTransform();
    uint32_t v = t.Version();
    if (v == b.transformVersion) return;
    b.transformVersion = v;
    Vector3 p = t.Position();
    Vector3 e = t.EulerAngles();
    b.eulerX = e.x;
    b.eulerY = e.y;
    b.z = p.z;
    b2Vec2 position(p.x, p.y);
    // Angles are compared modulo a full turn below: a body the solver has turned to 370 degrees
    // may read back as 10, and the remainder of -360 by 360 is 0, so it is not reset.
    float angle = e.z * kDeg2Rad;
    // The body already there (its own pose written back) keeps its exact angle.
    if (!(position == b.writtenPosition) || !Near(std::remainder(angle - b.writtenAngle, 2 * b2_pi), 0.f)) {
        b.body->SetTransform(position, angle);
        // SetTransform does not wake a body, and a sleeping one would hang at its new place.
        if (b.body->GetType() != b2_staticBody) b.body->SetAwake(true);
        b.writtenPosition = position;
        b.writtenAngle = angle;
    }
    Vector3 s = t.LossyScale();
    if (!(s == b.lossyScale)) {
        b.lossyScale = s;
        // Scale is baked into the fixtures' points, so a change of it means building every shape
        // on the body again.
        for (uint32_t cid : b.colliders) C(cid).dirty = true;
    }
}

// Brings one collider up to date in a fixed order: body, listeners, layer, pose, shape. Attaching
// may mark it dirty, as may a moved child pose, so the rebuild comes last and runs at most once.
void PhysicsSystem::Impl::SyncColliderEntry(uint32_t id) {
    ColliderEntry& e = C(id);
    Collider2D* c = e.collider.Get();
    if (!c) {
        // Destroyed this frame; its teardown removes the record. Until then it touches nothing.
        if (e.body) DestroyFixtures(e, false);
        return;
    }
    // `en` below is fetched after this, once the body is settled; without a live collider Attach
    // can leave the record bodiless.
    if (e.needsAttach || !e.body) Attach(id);
    ColliderEntry& en = C(id);
    if (!en.body) return;
    UpdateListenerFlag(en, *c);
    if (c->Owner().Layer() != en.layer) {
        // The new layer is stored before Refilter, as ShouldCollide reads it from the record when
        // the solver checks the contacts again.
        en.layer = c->Owner().Layer();
        for (b2Fixture* f : en.fixtures) f->Refilter();
    }
    if (!en.dirty && B(en.body).object.Get() != &c->Owner()) {
        // A collider on a child of its body's object follows the child's pose.
        if (c->GetTransform().Version() != en.poseVersion) {
            // The version also changes when the whole body moves and carries the child along. The
            // relative pose is then the same within the tolerance, and the shape is kept.
            Pose now = ComputePose(en);
            if (!Near(now.position, en.pose.position) || !Near(now.angle, en.pose.angle) ||
                !Near(now.scale, en.pose.scale))
                en.dirty = true;
        }
    }
    if (en.dirty) Rebuild(id);
}

// Gives one collider's current record without syncing the whole world. While the solver runs
// nothing may be changed, so the record is returned as it stands.
PhysicsSystem::Impl::ColliderEntry& PhysicsSystem::Impl::SyncCollider(uint32_t id) {
    ColliderEntry& e = C(id);
    if (!stepping) {
        // The current body goes first, so that a change of scale marks this collider dirty before
        // it is looked at.
        if (e.body) SyncBodyPose(e.body);
        SyncColliderEntry(id);
        ColliderEntry& en = C(id);
        if (en.body) {
            // Attaching may have put the collider on another body, whose pose may be out of date
            // as well.
            SyncBodyPose(en.body);
            if (B(en.body).massDirty) ApplyMass(B(en.body));
        }
    }
    return C(id);
}

// Pulls the scene into the solver in three passes. Body poses come first because a new scale marks
// colliders dirty, colliders second because rebuilding changes fixtures, and masses last because
// they depend on the finished fixtures. During a step it does nothing.
void PhysicsSystem::Impl::SyncAll() {
    if (stepping) return;
    for (uint32_t id = 1; id <= bodies.size(); ++id) {
        BodyEntry& b = B(id);
        if (!b.inUse) continue;
        // Neither a collider's own body nor one with a live component.
        if (!b.implicitOwner && !b.rigidbody.Get()) {
            // Destroyed this frame: out of the simulation until its teardown removes it.
            if (b.body->IsEnabled()) b.body->SetEnabled(false);
            continue;
        }
        SyncBodyPose(id);
    }
    for (uint32_t id = 1; id <= colliders.size(); ++id)
        if (C(id).inUse) SyncColliderEntry(id);
    // The size is read anew: the collider pass may have appended bodies.
    for (uint32_t id = 1; id <= bodies.size(); ++id)
        if (B(id).inUse && B(id).massDirty) ApplyMass(B(id));
}

// Has the solver ask ShouldCollide again for existing contacts; without it, a changed layer mask
// would not reach shapes that already touch.
void PhysicsSystem::Impl::Refilter() {
    for (auto& e : colliders)
        if (e.inUse)
            for (b2Fixture* f : e.fixtures) f->Refilter();
}

bool PhysicsSystem::Impl::IsTouching(uint32_t a, uint32_t b) const {
    // Id 0 means not simulated, which touches nothing.
    if (!a || !b || a == b) return false;
    auto it = pairIndex.find(Key(std::min(a, b), std::max(a, b)));
    // A pair in limbo is still indexed but has count 0, so it is not reported as touching.
    return it != pairIndex.end() && pairs[it->second].count > 0;
}

// ---------------------------------------------------------------------------------------------
// Impl: step

void PhysicsSystem::Impl::Step(float dt) {
    // A listener that asks for a step from inside a notification would change the lists being
    // walked, and Box2D cannot be stepped from its own callbacks.
    if (stepping || deliveringNow) {
        Log::Error("PhysicsSystem: a step was asked for from inside a step or a contact notification");
        return;
    }
    SyncAll();
    {
        // Lowered again right after the solver returns, since the phases below and the listeners
        // may sync and query.
        ScopedValue inStep(stepping, true);
        world.Step(dt, velocityIterations, positionIterations);
    }
    // Runs before ResolveLimbo, so that a sensor overlap found here can take back a pair whose
    // shape was rebuilt, instead of reporting an exit and a new enter.
    KinematicSensorPass();
    ResolveLimbo();
    // Goes before Deliver, so that listeners find objects where the step has put them.
    WriteBack();
    Deliver();
}

// Copies poses from the solver to the transforms of moving bodies. Static, disabled and sleeping
// bodies are passed over, as are colliders' own static bodies.
void PhysicsSystem::Impl::WriteBack() {
    for (uint32_t id = 1; id <= bodies.size(); ++id) {
        BodyEntry& b = B(id);
        if (!b.inUse || b.implicitOwner) continue;
        b2Body* body = b.body;
        if (body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) continue;
        b2Vec2 p = body->GetPosition();
        float a = body->GetAngle();
        // An exact comparison: an unchanged pose leaves the transform's version alone and so
        // causes no work elsewhere.
        if (p == b.writtenPosition && a == b.writtenAngle) continue;
        SceneObject* o = b.object.Get();
        if (!o || !b.rigidbody.Get()) continue;
        Transform& t = o->GetTransform();
        if (a != b.writtenAngle) {
            Quaternion q;
            // A turn about z alone needs no general conversion: 90 degrees gives (0, 0, 0.707,
            // 0.707). Tilt about x or y is kept by the other branch.
            if (b.eulerX == 0 && b.eulerY == 0)
                q = {0, 0, std::sin(a / 2), std::cos(a / 2)};  // the usual case
            else
                q = Quaternion::Euler(b.eulerX, b.eulerY, a * kRad2Deg);
            t.SetRotation(q);
        }
        // The solver knows no depth, so z is put back from the value read at the last sync.
        t.SetPosition({p.x, p.y, b.z});
        b.writtenPosition = p;
        b.writtenAngle = a;
        // Taken after both writes, so that the next SyncBodyPose does not see them as a move from
        // outside.
        b.transformVersion = t.Version();
    }
}

namespace {
// Collects the fixtures that overlap the sensor `f`. Returning true from ReportFixture means "go
// on", so each early return only skips one candidate.
struct SensorQuery : b2QueryCallback {
    PhysicsSystem::Impl* impl = nullptr;
    b2Fixture* f = nullptr;
    std::vector<std::pair<b2Fixture*, b2Fixture*>>* out = nullptr;
    bool ReportFixture(b2Fixture* g) override {
        b2Body* bf = f->GetBody();
        b2Body* bg = g->GetBody();
        // Pairs with a dynamic body get their contacts from the solver; adding them here would
        // count them twice.
        if (bf == bg || bg->GetType() == b2_dynamicBody) return true;
        if (bf->GetType() != b2_kinematicBody && bg->GetType() != b2_kinematicBody) return true;
        // Two sensors find each other twice: keep one.
        if (g->IsSensor() && reinterpret_cast<uintptr_t>(g) < reinterpret_cast<uintptr_t>(f)) return true;
        // The solver does not filter these pairs, so the layer masks are applied by hand.
        if (!impl->ShouldCollide(f, g)) return true;
        // The query compares enlarged boxes, so the shapes themselves are tested. The lower
        // address goes first, which gives a pair the same form whichever fixture found it.
        if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, bf->GetTransform(), bg->GetTransform()))
            out->push_back(reinterpret_cast<uintptr_t>(f) < reinterpret_cast<uintptr_t>(g) ? std::pair{f, g}
                                                                                           : std::pair{g, f});
        return true;
    }
};

// Orders pairs by address as integers, because `<` on unrelated pointers has no specified result.
// The order means nothing in itself, but it has to be the same in both lists for the merge.
bool PairLess(const std::pair<b2Fixture*, b2Fixture*>& x, const std::pair<b2Fixture*, b2Fixture*>& y) {
    auto a = std::pair{reinterpret_cast<uintptr_t>(x.first), reinterpret_cast<uintptr_t>(x.second)};
    auto b = std::pair{reinterpret_cast<uintptr_t>(y.first), reinterpret_cast<uintptr_t>(y.second)};
    return a < b;
}
}  // namespace

void PhysicsSystem::Impl::KinematicSensorPass() {
    // The solver makes contacts only where a dynamic body takes part. Triggers also meet between
    // a kinematic body and a kinematic or static one: test those overlaps here.
    kinematicCur.clear();
    // The two lists take turns: both keep the room either has needed (and some to start with),
    // so that neither grows when the overlaps it is handed outnumber its own last turn.
    const size_t room = std::max<size_t>(16, std::max(kinematicCur.capacity(), kinematicPrev.capacity()));
    if (kinematicCur.capacity() < room) kinematicCur.reserve(room);
    if (kinematicPrev.capacity() < room) kinematicPrev.reserve(room);
    SensorQuery query;
    query.impl = this;
    query.out = &kinematicCur;
    for (auto& e : colliders) {
        if (!e.inUse || !e.sensor || e.fixtures.empty()) continue;
        b2Body* body = B(e.body).body;
        // A disabled body has no boxes in the broad phase for GetAABB to read, and sensors on
        // dynamic bodies are the solver's business.
        if (!body->IsEnabled() || body->GetType() == b2_dynamicBody) continue;
        for (b2Fixture* f : e.fixtures) {
            query.f = f;
            world.QueryAABB(&query, f->GetAABB(0));
        }
    }
    if (kinematicCur.empty() && kinematicPrev.empty()) return;
    std::sort(kinematicCur.begin(), kinematicCur.end(), PairLess);
    kinematicCur.erase(std::unique(kinematicCur.begin(), kinematicCur.end()), kinematicCur.end());
    // Walks both sorted lists side by side. With the last step's overlaps {B, C} and now {A, B}, A
    // begins, B is in both and passes silently, and C ends.
    size_t i = 0, j = 0;
    while (i < kinematicCur.size() || j < kinematicPrev.size()) {
        if (j >= kinematicPrev.size() ||
            (i < kinematicCur.size() && PairLess(kinematicCur[i], kinematicPrev[j]))) {
            OnBegin(kinematicCur[i].first, kinematicCur[i].second, nullptr);
            ++i;
        } else if (i >= kinematicCur.size() || PairLess(kinematicPrev[j], kinematicCur[i])) {
            OnEnd(kinematicPrev[j].first, kinematicPrev[j].second);
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    // This step's overlaps become the previous ones, still sorted. DestroyFixtures erases in place
    // and so keeps that order.
    kinematicPrev.swap(kinematicCur);
}

// Ends the pairs whose contacts did not come back in the step after a rebuild. It must run after
// every source of new contacts has had its turn.
void PhysicsSystem::Impl::ResolveLimbo() {
    for (uint64_t key : limbo) {
        Pair* p = FindPair(key);
        // A key can be out of date: the pair may have touched again, or have been erased already,
        // even by the same key earlier in this list.
        if (p && p->limbo && p->count == 0) {
            // The event is made first, because ErasePair overwrites or removes what `p` points to.
            queue.push_back(MakeEvent(EventKind::Exit, *p));
            ErasePair(key);
        }
    }
    limbo.clear();
}

// ---------------------------------------------------------------------------------------------
// Impl: contacts

PhysicsSystem::Impl::Pair* PhysicsSystem::Impl::FindPair(uint64_t key) {
    // The pointer leads into `pairs` and is good only until a pair is added or erased.
    auto it = pairIndex.find(key);
    return it == pairIndex.end() ? nullptr : &pairs[it->second];
}

// Removes a pair in constant time by moving the last one into its slot. With [P, Q, R], erasing P
// gives [R, Q]. An unknown key is ignored.
void PhysicsSystem::Impl::ErasePair(uint64_t key) {
    auto it = pairIndex.find(key);
    if (it == pairIndex.end()) return;
    uint32_t index = it->second;
    // Extracting keeps the node's memory for the next pair instead of freeing it.
    spareIndexNodes.push_back(pairIndex.extract(it));
    if (index + 1 != pairs.size()) {
        pairs[index] = pairs.back();
        // The moved pair's index entry must follow it, or lookups would land on the wrong slot.
        pairIndex[pairs[index].key] = index;
    }
    pairs.pop_back();
}

// Counts one more fixture contact between two colliders; only the first makes an enter. A box
// lying across two segments of one edge collider has two contacts but is one pair. `contact` is
// null for overlaps found by the sensor pass.
void PhysicsSystem::Impl::OnBegin(b2Fixture* fa, b2Fixture* fb, b2Contact* contact) {
    uint32_t a = IdOf(fa), b = IdOf(fb);
    if (!a || !b || a == b) return;
    // The smaller id always comes first, so ids 7 and 3 give the same key as 3 and 7.
    if (a > b) std::swap(a, b);
    uint64_t key = Key(a, b);
    Pair* p = FindPair(key);
    if (!p) {
        if (spareIndexNodes.empty()) {
            pairIndex[key] = static_cast<uint32_t>(pairs.size());
        } else {
            auto node = std::move(spareIndexNodes.back());
            spareIndexNodes.pop_back();
            // A key may be changed only while its node is outside the map.
            node.key() = key;
            node.mapped() = static_cast<uint32_t>(pairs.size());
            pairIndex.insert(std::move(node));
        }
        // The pair is recorded even if nobody listens, because IsTouching and TouchingPairCount
        // read it.
        pairs.push_back(Pair{key, a, b, 1, fa->IsSensor() || fb->IsSensor(), false});
        // Nobody listens on either side (as of the sync before this step): nothing to report.
        if (!C(a).hasListeners && !C(b).hasListeners) return;
        Event ev = MakeEvent(EventKind::Enter, pairs.back());
        // Contact points are copied now, as the solver's contact may be gone by the time of
        // delivery. Triggers have none.
        if (contact && !pairs.back().trigger) Capture(ev, contact);
        queue.push_back(ev);
        return;
    }
    if (p->count++ == 0 && p->limbo) p->limbo = false;  // still touching after a rebuild: no new enter
}

// Counts one fixture contact less; the pair ends when the last is gone. An unknown pair or one
// already at zero is ignored.
void PhysicsSystem::Impl::OnEnd(b2Fixture* fa, b2Fixture* fb) {
    uint32_t a = IdOf(fa), b = IdOf(fb);
    if (!a || !b || a == b) return;
    if (a > b) std::swap(a, b);
    uint64_t key = Key(a, b);
    Pair* p = FindPair(key);
    if (!p || p->count == 0) return;
    if (--p->count > 0) return;
    // The shape is being replaced, not taken away. The pair keeps its place with count 0 until
    // OnBegin revives it or ResolveLimbo ends it.
    if (rebuilding) {
        p->limbo = true;
        limbo.push_back(key);
        return;
    }
    queue.push_back(MakeEvent(EventKind::Exit, *p));
    ErasePair(key);
}

// Takes a snapshot for later delivery. Both collider records must still be in use, so callers make
// the event before erasing the pair or freeing an id.
PhysicsSystem::Impl::Event PhysicsSystem::Impl::MakeEvent(EventKind kind, const Pair& p) {
    Event ev;
    ev.kind = kind;
    ev.trigger = p.trigger;
    ev.idA = p.a;
    const ColliderEntry& ea = C(p.a);
    const ColliderEntry& eb = C(p.b);
    ev.a = ea.collider;
    ev.b = eb.collider;
    if (ea.body) {
        ev.bodyA = B(ea.body).rigidbody;
        // Read now because the solver may change velocities between this moment and the delivery.
        ev.velocityA = FromB2(B(ea.body).body->GetLinearVelocity());
    }
    if (eb.body) {
        ev.bodyB = B(eb.body).rigidbody;
        ev.velocityB = FromB2(B(eb.body).body->GetLinearVelocity());
    }
    return ev;
}

// Copies up to two contact points, with the normal turned so that it points toward the event's
// collider `a`.
void PhysicsSystem::Impl::Capture(Event& ev, b2Contact* contact) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = std::min(contact->GetManifold()->pointCount, 2);
    // The solver's normal points from its fixture A to B; seen from our side a it points from
    // the other toward a.
    bool aFirst = IdOf(contact->GetFixtureA()) == ev.idA;
    Vector2 normal = FromB2(wm.normal);
    // If `a` is a ball on the ground and the solver's fixture A, the normal (0, -1) runs from ball
    // to ground and becomes (0, 1).
    if (aFirst) normal = -normal;
    ev.contactCount = n;
    for (int i = 0; i < n; ++i) ev.contacts[i] = {FromB2(wm.points[i]), normal, wm.separations[i]};
}

// Returns the first touching contact between the two colliders, or null. A pair held by several
// fixture contacts therefore shows the points of one of them.
b2Contact* PhysicsSystem::Impl::FindTouchingContact(const Pair& p) {
    const ColliderEntry& ea = C(p.a);
    if (!ea.body) return nullptr;
    for (b2ContactEdge* ce = B(ea.body).body->GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        if (!c->IsTouching()) continue;
        uint32_t x = IdOf(c->GetFixtureA()), y = IdOf(c->GetFixtureB());
        if ((x == p.a && y == p.b) || (x == p.b && y == p.a)) return c;
    }
    return nullptr;
}

void PhysicsSystem::Impl::BeginContact(b2Contact* contact) {
    OnBegin(contact->GetFixtureA(), contact->GetFixtureB(), contact);
}

void PhysicsSystem::Impl::EndContact(b2Contact* contact) {
    OnEnd(contact->GetFixtureA(), contact->GetFixtureB());
}

// Replaces Box2D's default filter, so its category and mask bits play no part. One direction is
// enough to test because the layer functions set both rows of the table. A fixture without an id
// collides with everything.
bool PhysicsSystem::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    uint32_t a = IdOf(fa), b = IdOf(fb);
    if (!a || !b) return true;
    // Keeps the index inside the 32 masks; layer 33 would be treated as layer 1.
    int la = C(a).layer & 31, lb = C(b).layer & 31;
    return LayersMeet(la, lb);
}

// ---------------------------------------------------------------------------------------------
// Impl: notifications

void PhysicsSystem::Impl::Deliver() {
    // Lowered and emptied however delivery ends, so that the next step delivers again.
    ScopedValue inDelivery(deliveringNow, true);
    ScopeExit done([this] {
        delivering.clear();
        listenerScratch.clear();
    });
    // Events that listeners cause from here on go into the emptied `queue` and wait for the next
    // step, so the list being walked does not change.
    delivering.swap(queue);
    for (Event& ev : delivering) DeliverEvent(ev);
    delivering.clear();

    // The keys are collected before any stay is sent, because a listener may add or erase pairs. A
    // pair that began in this step is included, so it gets a stay right after its enter.
    stayKeys.clear();
    for (const Pair& p : pairs) {
        if (p.count <= 0) continue;
        const ColliderEntry& ea = C(p.a);
        const ColliderEntry& eb = C(p.b);
        if (!ea.hasListeners && !eb.hasListeners) continue;
        // Triggers skip the sleep test and go on reporting stays while both bodies sleep.
        if (!p.trigger) {
            // Resting contacts of sleeping bodies report nothing.
            bool awake = (ea.body && B(ea.body).body->IsAwake()) || (eb.body && B(eb.body).body->IsAwake());
            if (!awake) continue;
        }
        stayKeys.push_back(p.key);
    }
    for (size_t i = 0; i < stayKeys.size(); ++i) {
        Pair* p = FindPair(stayKeys[i]);  // a notification may have ended it
        if (!p || p->count <= 0) continue;
        // Made afresh from the current records, so velocities and points reflect changes by
        // earlier listeners.
        Event ev = MakeEvent(EventKind::Stay, *p);
        if (!ev.trigger)
            if (b2Contact* c = FindTouchingContact(*p)) Capture(ev, c);
        DeliverEvent(ev);
    }
}

// Tells both sides about one event, each from its own point of view: first the listeners around
// `a`, then those around `b`.
void PhysicsSystem::Impl::DeliverEvent(Event& ev) {
    for (int side = 0; side < 2; ++side) {
        const Ref<Collider2D>& self = side == 0 ? ev.a : ev.b;
        const Ref<Collider2D>& other = side == 0 ? ev.b : ev.a;
        Collider2D* sc = self.Get();
        // With either collider destroyed the side is skipped, so no exit arrives for a collider
        // that no longer exists.
        if (!sc || !other.Get()) continue;

        listenerScratch.clear();
        // Listeners are listed before any is called, since a call may add or remove components on
        // the object being walked.
        auto gather = [this](SceneObject& o) {
            for (size_t i = 0; i < o.ComponentCount(); ++i) {
                Component* c = o.ComponentAt(i);
                if (c->IsDestroyed()) continue;
                if (auto* l = dynamic_cast<ContactListener2D*>(c))
                    listenerScratch.emplace_back(Ref<Component>(c), l);
            }
        };
        gather(sc->Owner());
        const Ref<Rigidbody2D>& body = side == 0 ? ev.bodyA : ev.bodyB;
        // The body's object hears about its child colliders too; the comparison keeps a listener
        // from being told twice when both are one object.
        if (Rigidbody2D* rb = body.Get(); rb && &rb->Owner() != &sc->Owner()) gather(rb->Owner());
        if (listenerScratch.empty()) continue;

        Collision2D collision;
        if (!ev.trigger) {
            collision.collider = self;
            collision.otherCollider = other;
            collision.rigidbody = body;
            collision.otherRigidbody = side == 0 ? ev.bodyB : ev.bodyA;
            // The other's velocity minus our own: with a moving at (3, 0) and b at rest, a's side
            // gets (-3, 0) and b's side (3, 0).
            collision.relativeVelocity =
                side == 0 ? ev.velocityB - ev.velocityA : ev.velocityA - ev.velocityB;
            collision.contactCount = ev.contactCount;
            for (int i = 0; i < ev.contactCount; ++i) {
                collision.contacts[i] = ev.contacts[i];
                // Points were captured as seen from a, so b's side needs the normal reversed.
                if (side == 1) collision.contacts[i].normal = -collision.contacts[i].normal;
            }
        }

        // Each call may destroy anything: every target is looked up again before it is used.
        for (size_t i = 0; i < listenerScratch.size(); ++i) {
            Component* c = listenerScratch[i].first.Get();
            Collider2D* oc = other.Get();
            // An earlier listener has destroyed one of the colliders; the remaining ones on this
            // side are not called.
            if (!self.Get() || !oc) break;
            if (!c || !c->IsActiveAndEnabled()) continue;
            // This raw pointer is another view of `c`, so it may be used only after `c` has been
            // found alive.
            ContactListener2D* l = listenerScratch[i].second;
            std::string_view tag = l->ContactTagFilter();
            // The filter is compared with the other object's tag, and an empty filter lets every
            // contact through.
            if (!tag.empty() && !oc->Owner().CompareTag(tag)) continue;
            if (ev.trigger) {
                switch (ev.kind) {
                    case EventKind::Enter:
                        Guarded(c, "trigger enter", [&] { l->OnTriggerEnter2D(*oc); });
                        break;
                    case EventKind::Stay:
                        Guarded(c, "trigger stay", [&] { l->OnTriggerStay2D(*oc); });
                        break;
                    case EventKind::Exit:
                        Guarded(c, "trigger exit", [&] { l->OnTriggerExit2D(*oc); });
                        break;
                }
            } else {
                switch (ev.kind) {
                    case EventKind::Enter:
                        Guarded(c, "collision enter", [&] { l->OnCollisionEnter2D(collision); });
                        break;
                    case EventKind::Stay:
                        Guarded(c, "collision stay", [&] { l->OnCollisionStay2D(collision); });
                        break;
                    case EventKind::Exit:
                        Guarded(c, "collision exit", [&] { l->OnCollisionExit2D(collision); });
                        break;
                }
            }
        }
    }
    listenerScratch.clear();
}

// ---------------------------------------------------------------------------------------------
// PhysicsSystem

PhysicsSystem::Impl* FindPhysicsImpl() {
    World* w = World::TryCurrent();
    PhysicsSystem* s = w ? w->FindSystem<PhysicsSystem>() : nullptr;
    return s ? &s->Internals() : nullptr;
}

// Starts with the defaults set in Impl and applies the settings asset only if its file is found.
PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {
    if (Resources::FindFile(PhysicsSettings2D::kResourcePath, {".json"}))
        if (auto* settings = Resources::Load<PhysicsSettings2D>(PhysicsSettings2D::kResourcePath))
            ApplySettings(*settings);
}

// Defined here because destroying the owned Impl needs its full type, which the public header does
// not have.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::FixedUpdate(float step) {
    Simulate(step);
}

void PhysicsSystem::Simulate(float step) {
    // A zero, negative or NaN step is ignored.
    if (step > 0) impl_->Step(step);
}

void PhysicsSystem::SyncTransforms() {
    impl_->SyncAll();
}

Vector2 PhysicsSystem::Gravity() const {
    return FromB2(impl_->world.GetGravity());
}
void PhysicsSystem::SetGravity(Vector2 gravity) {
    impl_->world.SetGravity(ToB2(gravity));
    // Resting bodies feel the change at once.
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

void PhysicsSystem::SetIterations(int velocityIterations, int positionIterations) {
    // At least one round of each, whatever a settings file asks for.
    impl_->velocityIterations = std::max(1, velocityIterations);
    impl_->positionIterations = std::max(1, positionIterations);
}

// Goes through the public setters, so their limits apply. Ignored pairs are only added: layers
// ignored before the call stay ignored.
void PhysicsSystem::ApplySettings(const PhysicsSettings2D& settings) {
    SetGravity(settings.gravity);
    SetIterations(settings.velocityIterations, settings.positionIterations);
    SetQueriesHitTriggers(settings.queriesHitTriggers);
    for (auto& pair : settings.ignoredLayerPairs) {
        if (pair.size() != 2) {
            Log::Warning("PhysicsSettings2D: ignoredLayerPairs holds pairs of two layers", &settings);
            // A malformed pair is skipped and the others still count.
            continue;
        }
        IgnoreLayerCollision(pair[0], pair[1], true);
    }
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Warning("Physics2D.IgnoreLayerCollision: layers are 0 to 31");
        return;
    }
    // Both rows change together, which keeps the table symmetric: ignoring 8 and 9 clears bit 9 in
    // row 8 and bit 8 in row 9.
    uint32_t* m = impl_->layerMasks;
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    impl_->Refilter();
}

bool PhysicsSystem::GetIgnoreLayerCollision(int a, int b) const {
    // Layers out of range are reported as not ignored.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !impl_->LayersMeet(a, b);
}

uint32_t PhysicsSystem::GetLayerCollisionMask(int layer) const {
    return layer < 0 || layer > 31 ? 0u : impl_->layerMasks[layer];
}

// Replaces the whole row of one layer and mirrors it into the others. For layer 2 with only bit 5
// set, row 2 becomes that bit, row 5 gains bit 2 and the other rows lose theirs.
void PhysicsSystem::SetLayerCollisionMask(int layer, uint32_t mask) {
    if (layer < 0 || layer > 31) return;
    for (int other = 0; other < 32; ++other) {
        bool meet = (mask >> other) & 1u;
        if (meet) {
            impl_->layerMasks[layer] |= 1u << other;
            impl_->layerMasks[other] |= 1u << layer;
        } else {
            impl_->layerMasks[layer] &= ~(1u << other);
            impl_->layerMasks[other] &= ~(1u << layer);
        }
    }
    impl_->Refilter();
}

// Includes the static bodies made for colliders without a Rigidbody2D.
size_t PhysicsSystem::BodyCount() const {
    return impl_->bodyCount;
}

size_t PhysicsSystem::TouchingPairCount() const {
    size_t n = 0;
    // Pairs in limbo have count 0 and are left out.
    for (auto& p : impl_->pairs) n += p.count > 0;
    return n;
}

// ---- queries ----

namespace {

// Collects colliders that contain the point. Returning true goes on to the next fixture; false
// ends the query, which happens after the first find with `firstOnly`.
struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    uint32_t mask = kAllLayers;
    bool triggers = true;
    PhysicsSystem::Impl* impl = nullptr;
    std::vector<Collider2D*> found;
    bool firstOnly = false;
    bool ReportFixture(b2Fixture* f) override {
        if (!triggers && f->IsSensor()) return true;
        uint32_t id = PhysicsSystem::Impl::IdOf(f);
        if (!id) return true;
        auto& e = impl->C(id);
        if (!((mask >> (e.layer & 31)) & 1u)) return true;
        // The query only matches boxes, so the shape itself is asked. Edges contain no point and
        // are never found this way.
        if (!f->TestPoint(point)) return true;
        Collider2D* c = e.collider.Get();
        // A collider made of several fixtures is listed once.
        if (!c || std::find(found.begin(), found.end(), c) != found.end()) return true;
        found.push_back(c);
        return !firstOnly;
    }
};

// Collects every fixture the ray meets. Returning -1 skips a fixture and 1 goes on with the ray at
// full length, so hits arrive in no useful order and RaycastAll sorts them.
struct RayQuery : b2RayCastCallback {
    uint32_t mask = kAllLayers;
    bool triggers = true;
    PhysicsSystem::Impl* impl = nullptr;
    std::vector<RaycastHit2D>* hits = nullptr;
    float length = 0;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!triggers && f->IsSensor()) return -1;
        uint32_t id = PhysicsSystem::Impl::IdOf(f);
        if (!id) return -1;
        auto& e = impl->C(id);
        if (!((mask >> (e.layer & 31)) & 1u)) return -1;
        Collider2D* c = e.collider.Get();
        if (!c) return -1;
        RaycastHit2D h;
        h.collider = c;
        h.point = FromB2(point);
        h.normal = FromB2(normal);
        h.fraction = fraction;
        h.distance = fraction * length;
        hits->push_back(h);
        return 1;
    }
};

}  // namespace

namespace {
/// The colliders containing a point (only the first found with `firstOnly`).
std::vector<Collider2D*> QueryPoint(PhysicsSystem::Impl& impl, Vector2 point, uint32_t layerMask, bool triggers,
                                    bool firstOnly) {
    // Objects moved since the last step are found where they are now.
    impl.SyncAll();
    PointQuery q;
    q.point = ToB2(point);
    q.mask = layerMask;
    q.triggers = triggers;
    q.impl = &impl;
    q.firstOnly = firstOnly;
    b2AABB box;
    // The broad phase wants a box, so the point gets a tiny margin; TestPoint then decides with
    // the exact point.
    box.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
    impl.world.QueryAABB(&q, box);
    // A member of a local is not moved on return by itself; without this the list would be copied.
    return std::move(q.found);
}
}  // namespace

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    return QueryPoint(*impl_, point, layerMask, queriesHitTriggers_, false);
}

// With several colliders at the point, the result is whichever the broad phase reports first, not
// the nearest or topmost.
Collider2D* PhysicsSystem::OverlapPoint(Vector2 point, uint32_t layerMask) {
    auto found = QueryPoint(*impl_, point, layerMask, queriesHitTriggers_, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                    uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.Normalized();
    // A zero direction gives no hits, and the negated test rejects a NaN distance along with
    // negative ones.
    if (dir.SqrMagnitude() == 0 || !(distance >= 0)) return hits;
    // Keeps the ray's end point finite when the caller passes infinity.
    distance = std::min(distance, 1e6f);
    // Colliders the cast starts in are hit where it starts.
    for (Collider2D* c : OverlapPointAll(origin, layerMask)) {
        RaycastHit2D h;
        h.collider = c;
        h.point = origin;
        h.normal = -dir;
        hits.push_back(h);
    }
    // Box2D cannot cast a ray of no length. No sync is needed here, as OverlapPointAll above has
    // already done it.
    if (distance > 1e-6f) {
        RayQuery q;
        q.mask = layerMask;
        q.triggers = queriesHitTriggers_;
        q.impl = impl_.get();
        q.hits = &hits;
        q.length = distance;
        impl_->world.RayCast(&q, ToB2(origin), ToB2(origin + dir * distance));
    }
    // Being stable, the sort leaves the colliders the cast starts in, which were added first,
    // ahead of ray hits at an equal distance.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    // One hit per collider, the nearest.
    std::vector<RaycastHit2D> unique;
    // The list is sorted, so the first hit seen for a collider is its nearest.
    for (auto& h : hits) {
        bool seen = false;
        for (auto& u : unique) seen = seen || u.collider == h.collider;
        if (!seen) unique.push_back(h);
    }
    return unique;
}

RaycastHit2D PhysicsSystem::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    // A miss gives a default-made hit rather than an error.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace engine
