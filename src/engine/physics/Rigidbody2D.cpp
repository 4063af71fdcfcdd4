/*
 * Holds a body's settings as fields and mirrors them into a Box2D body while one exists. Setters
 * for settings store the field first, then look the body up by bodyId_ and pass the change on.
 * Velocities work differently: a live body owns them, and velocity_ and angularVelocity_ are used
 * only while there is none. OnEnable obtains the id and OnDisable gives it up. Angles and angular
 * speeds are in degrees here and in radians inside the body.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

ENGINE_REGISTER(engine::Rigidbody2D)

namespace engine {

// Declares impl and body as locals of the calling method. body can be non-null only when impl is,
// so callers test body alone before using either. A non-zero id is no guarantee of a body, since
// both lookups may yield null.
#define ENGINE_BODY()                                           \
    PhysicsSystem::Impl* impl = bodyId_ ? FindPhysicsImpl() : nullptr; \
    b2Body* body = impl ? impl->BodyOf(bodyId_) : nullptr

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("simulated", &Rigidbody2D::simulated_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("linearDamping", &Rigidbody2D::linearDamping_)
        .Field("angularDamping", &Rigidbody2D::angularDamping_)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("useAutoMass", &Rigidbody2D::useAutoMass_);
}

void Rigidbody2D::OnEnable() {
    Component::OnEnable();
    bodyId_ = World::Current().GetSystem<PhysicsSystem>().Internals().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (bodyId_)
        if (PhysicsSystem::Impl* impl = FindPhysicsImpl()) impl->RemoveBody(bodyId_);
    // With the id at 0 later calls find no body and fall back on the fields. The velocities are
    // zeroed so that no old speed is handed to the next body.
    bodyId_ = 0;
    velocity_ = {};
    angularVelocity_ = 0;
    Component::OnDisable();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    ENGINE_BODY();
    if (body) impl->SetBodyType(bodyId_, type);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    ENGINE_BODY();
    if (body && body->IsEnabled() != simulated) {
        // Box2D enters the fixtures into its broad phase at the body's current pose when it is
        // enabled, so the pose has to be synced first.
        if (simulated) impl->SyncBodyPose(bodyId_);  // it comes back where its object is now
        body->SetEnabled(simulated);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    ENGINE_BODY();
    if (body) {
        body->SetGravityScale(scale);
        // A sleeping body is not integrated, so a new gravity scale would have no effect until
        // something else woke it.
        body->SetAwake(true);
    }
}

void Rigidbody2D::SetLinearDamping(float damping) {
    linearDamping_ = damping;
    ENGINE_BODY();
    if (body) body->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    angularDamping_ = damping;
    ENGINE_BODY();
    if (body) body->SetAngularDamping(damping);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    ENGINE_BODY();
    if (body) {
        body->SetFixedRotation(freeze);
        // Box2D recomputes the mass from the fixtures when the fixed-rotation flag changes, which
        // would discard a mass set by hand, so the mass is applied again.
        impl->ApplyMass(impl->B(bodyId_));
    }
}

float Rigidbody2D::Mass() const {
    ENGINE_BODY();
    // Box2D reports a mass of 0 for static and kinematic bodies; for those the stored field is
    // returned instead.
    if (body && body->GetType() == b2_dynamicBody) return body->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    ENGINE_BODY();
    if (body) impl->ApplyMass(impl->B(bodyId_));
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
    useAutoMass_ = automatic;
    ENGINE_BODY();
    if (body) impl->ApplyMass(impl->B(bodyId_));
}

Vector2 Rigidbody2D::Velocity() const {
    ENGINE_BODY();
    return body ? FromB2(body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    ENGINE_BODY();
    if (body) {
        // On a static body the call has no effect, and the value is not kept for later either.
        if (body->GetType() != b2_staticBody) body->SetLinearVelocity(ToB2(velocity));
    } else {
        velocity_ = velocity;
    }
}

float Rigidbody2D::AngularVelocity() const {
    ENGINE_BODY();
    return body ? body->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    ENGINE_BODY();
    if (body) {
        if (body->GetType() != b2_staticBody) body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    } else {
        angularVelocity_ = degreesPerSecond;
    }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    ENGINE_BODY();
    // For example, with mass_ 2 an impulse of (10, 0) adds (5, 0) to the stored velocity. The test
    // for a positive mass also keeps the division valid.
    if (!body) {
        // Without a body only an impulse has a lasting effect: it becomes velocity.
        if (mode == ForceMode2D::Impulse && bodyType_ == RigidbodyType2D::Dynamic && mass_ > 0)
            velocity_ += force / mass_;
        return;
    }
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    ENGINE_BODY();
    // Dropped even for an impulse: no moment of inertia is stored here that could turn it into
    // angular speed.
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(torque, true);
    else
        body->ApplyTorque(torque, true);
}

Vector2 Rigidbody2D::Position() const {
    ENGINE_BODY();
    if (body) return FromB2(body->GetPosition());
    return GetTransform().Position().XY();
}

float Rigidbody2D::Rotation() const {
    ENGINE_BODY();
    if (body) return body->GetAngle() * kRad2Deg;
    return GetTransform().EulerAngles().z;
}

bool Rigidbody2D::IsAwake() const {
    ENGINE_BODY();
    // False without a body, so IsSleeping reports true then.
    return body && body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    ENGINE_BODY();
    if (body) body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    ENGINE_BODY();
    if (body) body->SetAwake(false);
}

#undef ENGINE_BODY

}  // namespace engine
