#pragma once
// Rigidbody2D: puts its object (and the colliders on it and below it) under the simulation.
//   Dynamic    moved by gravity, forces and contacts;
//   Kinematic  moved only by its velocity or its transform, ignores gravity and forces;
//   Static     does not move by itself.
// Setting the object's transform teleports the body; after each step the body's pose is written
// back to the transform. A body that is not simulated keeps still and touches nothing. While the
// object is inactive (or this component disabled) the body does not exist; it comes back at rest.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;

class Rigidbody2D final : public Component {
    ENGINE_TYPE(Rigidbody2D, Component)
public:
    RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    /// Kinematic when true, dynamic when false.
    void SetIsKinematic(bool kinematic);
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    /// The body's mass: the `mass` field, or from the colliders' density with useAutoMass.
    float Mass() const;
    void SetMass(float mass);
    bool UseAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool automatic);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Only dynamic bodies respond to forces, impulses and torque.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    /// The body's position and rotation (degrees) in the simulation.
    Vector2 Position() const;
    float Rotation() const;

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    static void Reflect(TypeBuilder<Rigidbody2D>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool freezeRotation_ = false;
    float mass_ = 1;
    bool useAutoMass_ = false;
    // Kept while there is no body, handed to the body when it is made.
    Vector2 velocity_{};
    float angularVelocity_ = 0;
    uint32_t bodyId_ = 0;  // the physics system's record, 0 while there is no body
};

}  // namespace engine
