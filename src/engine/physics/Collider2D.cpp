/*
 * Ties a collider component to the physics system through an entry id, which is zero while the
 * collider is not registered. OnEnable obtains the entry and OnDisable gives it up; in between,
 * setters store their value and mark the entry dirty. OverlapPoint and Bounds call SyncCollider
 * before they read the body and fixtures, so they work from the entry it returns.
 */
#include "engine/physics/Collider2D.h"

#include <cfloat>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

ENGINE_REGISTER(engine::Collider2D)

namespace engine {

// Null when the handle yields no collider.
SceneObject* Collision2D::OtherObject() const {
    Collider2D* c = otherCollider.Get();
    return c ? &c->Owner() : nullptr;
}

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
    t.Field("offset", &Collider2D::offset_)
        .Field("isTrigger", &Collider2D::isTrigger_)
        .Field("density", &Collider2D::density_)
        .Field("friction", &Collider2D::friction_)
        .Field("bounciness", &Collider2D::bounciness_);
}

void Collider2D::OnEnable() {
    Component::OnEnable();
    entryId_ = World::Current().GetSystem<PhysicsSystem>().Internals().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (entryId_)
        if (PhysicsSystem::Impl* impl = FindPhysicsImpl()) impl->RemoveCollider(entryId_);
    // Cleared even when no physics system was found, so later calls treat the collider as
    // unregistered.
    entryId_ = 0;
    Component::OnDisable();
}

// Does nothing without an entry; values set before enabling are already in the fields when
// OnEnable registers the collider.
void Collider2D::MarkShapeDirty() {
    if (entryId_)
        if (PhysicsSystem::Impl* impl = FindPhysicsImpl()) impl->MarkDirty(entryId_);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeDirty();
}
void Collider2D::SetIsTrigger(bool trigger) {
    // Setting the same value again leaves the shape unmarked.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    MarkShapeDirty();
}
void Collider2D::SetDensity(float density) {
    density_ = density;
    MarkShapeDirty();
}
void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    MarkShapeDirty();
}
void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    MarkShapeDirty();
}

// False without an entry, without a body or while the body is disabled. One fixture containing the
// point is enough, as a shape may consist of several pieces.
bool Collider2D::OverlapPoint(Vector2 worldPoint) {
    PhysicsSystem::Impl* impl = entryId_ ? FindPhysicsImpl() : nullptr;
    if (!impl) return false;
    auto& e = impl->SyncCollider(entryId_);
    if (!e.body || !impl->B(e.body).body->IsEnabled()) return false;
    b2Vec2 p = ToB2(worldPoint);
    for (b2Fixture* f : e.fixtures)
        if (f->TestPoint(p)) return true;
    return false;
}

// The world rectangle around all fixtures, or an empty one at the object's position when there is
// no entry, body or fixture.
Rect Collider2D::Bounds() {
    Vector2 at = GetTransform().Position().XY();
    PhysicsSystem::Impl* impl = entryId_ ? FindPhysicsImpl() : nullptr;
    if (!impl) return {at.x, at.y, 0, 0};
    auto& e = impl->SyncCollider(entryId_);
    if (!e.body || e.fixtures.empty()) return {at.x, at.y, 0, 0};
    const b2Transform& xf = impl->B(e.body).body->GetTransform();
    // Starts inside out, so the first fixture sets all four sides.
    float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
    for (b2Fixture* f : e.fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, xf, 0);
        // Polygons and edges carry a thin skin for the solver; the outline is inside it.
        float skin = f->GetType() == b2Shape::e_circle ? 0.f : f->GetShape()->m_radius;
        // Box2D widens a polygon's box by its radius on every side, so the skin is added to the
        // lower bounds and taken from the upper ones. A circle's radius is its real size and
        // stays.
        x0 = std::min(x0, box.lowerBound.x + skin);
        y0 = std::min(y0, box.lowerBound.y + skin);
        x1 = std::max(x1, box.upperBound.x - skin);
        y1 = std::max(y1, box.upperBound.y - skin);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Asks the physics entry once it is attached to a body; before that, or with needsAttach set, it
// searches the hierarchy.
Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (PhysicsSystem::Impl* impl = entryId_ ? FindPhysicsImpl() : nullptr) {
        auto& e = impl->C(entryId_);
        if (e.body && !e.needsAttach) return impl->B(e.body).rigidbody.Get();
    }
    // Starts at the owner itself and climbs, so the nearest active and enabled rigidbody wins; a
    // disabled one is passed over.
    for (const SceneObject* o = &Owner(); o; o = o->Parent())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->IsActiveAndEnabled()) return rb;
    return nullptr;
}

// False while this collider has no entry.
bool Collider2D::IsTouching(const Collider2D& other) const {
    PhysicsSystem::Impl* impl = entryId_ ? FindPhysicsImpl() : nullptr;
    return impl && impl->IsTouching(entryId_, other.entryId_);
}

}  // namespace engine
