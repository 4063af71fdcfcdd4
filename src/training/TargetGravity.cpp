/*
 * Throws a target with a physics impulse, spins it with a decaying speed and reports a miss once
 * it falls out of view. The force must be written after Reset, which clears it, and before spawn,
 * which applies it. Hit and miss both freeze the body.
 */
#include "training/TargetGravity.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBTime.h"

ENGINE_REGISTER(Training::TargetGravity)

namespace Training {

void TargetGravity::still() {
    if (engine::Rigidbody2D* r = rigid_.Get()) {
        r->SetBodyType(engine::RigidbodyType2D::Kinematic);
        r->SetVelocity({});
    }
}

RUzevivur::IPoolable* TargetGravity::Reset() {
    TargetMagic::Reset();
    // Clears the last launch, so a reused target can't fly off with an old impulse.
    force = {};
    still();
    return this;
}

void TargetGravity::spawn() {
    TargetMagic::spawn();
    if (engine::Rigidbody2D* r = rigid_.Get()) {
        // The body must be dynamic before the impulse, since a kinematic one doesn't respond to
        // forces. Zeroing the velocity leaves the impulse alone to set the launch.
        r->SetBodyType(engine::RigidbodyType2D::Dynamic);
        r->SetVelocity({});
        r->WakeUp();
        r->AddForce(force, engine::ForceMode2D::Impulse);
    }
    const float s = force.x + force.y;
    // The spin follows the sign of the summed force: (-3, 10) gives 7 and a positive turn, a zero
    // sum gives no spin.
    const float sign = s > 0 ? 1.f : (s < 0 ? -1.f : 0.f);
    rotateSpeed = sign * static_cast<float>(engine::Random::Range(10, 20));
}

void TargetGravity::Update() {
    engine::Transform& spin = spritePivot_ ? *spritePivot_ : GetTransform();
    const engine::Vector3 e = spin.LocalEulerAngles();
    spin.SetLocalEulerAngles({e.x, e.y, e.z + rotateSpeed * RUzevivur::ZBTime::SmoothScaled()});
    // Each update keeps 98.5 % of the speed, so about 40 % is left after 60 updates.
    rotateSpeed *= 0.985f;
    engine::Rigidbody2D* r = rigid_.Get();
    // Testing for a falling body spares the rise, when the target may still be below the screen.
    // still() then zeroes the velocity, so the next update doesn't report the same miss again.
    if (r && r->Velocity().y < 0 && !ZBExtCameraOrtho::Include(nullptr, GetTransform(), 0)) {
        Miss(true);
        still();
    }
}

void TargetGravity::displayHitFx(engine::Vector3 pos) {
    TargetMagic::displayHitFx(pos);
    still();
}

}  // namespace Training
