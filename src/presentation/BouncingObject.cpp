/*
 * Integrates the flight of a thrown object frame by frame while the component is enabled. Spawn
 * stores the push and both ground lines and enables it; Update then moves, spins and bounces the
 * object until a landing is too weak, and disables it. ForceToFront edits the line that Spawn
 * stored, so it has to come after Spawn.
 */
#include "presentation/BouncingObject.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "library/ZBTime.h"

ENGINE_REGISTER(RUzevivur::BouncingObject)

namespace RUzevivur {

void BouncingObject::Reflect(engine::TypeBuilder<BouncingObject>& t) {
    t.Field("gravity", &BouncingObject::gravity)
        .Field("bounceSlowCoef", &BouncingObject::bounceSlowCoef)
        .Field("rotationResult", &BouncingObject::rotationResult);
}

void BouncingObject::Awake() {
    ZBBehaviour::Awake();
    SetEnabled(false);
}

void BouncingObject::Spawn(engine::Vector3 force_, float groundY_, float groundYOrigin_) {
    force = force_;
    groundY = groundY_;
    groundYOrigin = groundYOrigin_;
    rotationInit = GetTransform().Rotation();
    Owner().SetActive(true);
    SetEnabled(true);
    hasHitGroundOnce_ = false;
}

void BouncingObject::ForceToFront() {
    if (groundY > groundYOrigin) groundY = groundYOrigin - (groundY - groundYOrigin);
}

void BouncingObject::Retire() {
    SetEnabled(false);
    force = {};
    groundY = groundYOrigin = 0;
    sortingOrder_ = 0;
    hasHitGroundOnce_ = false;
    rotationInit = {};
    ++life_;
}

void BouncingObject::Update() {
    const float dt = ZBTime::SmoothScaled();
    engine::Transform& t = GetTransform();
    force.y -= gravity * dt;
    t.SetPosition(t.Position() + force * dt);
    t.SetRotation(t.Rotation() * engine::Quaternion::AngleAxis(force.x * 100 * dt, {0, 0, 1}));
    // The falling test lets an object thrown from below its line rise past it instead of being
    // snapped up at once.
    if (force.y < 0 && t.Position().y < groundY) {
        hasHitGroundOnce_ = true;
        engine::Vector3 p = t.Position();
        t.SetPosition({p.x, groundY, p.z});
        if (rotationResult == RotationMode::Initial) t.SetRotation(rotationInit);
        force = force * bounceSlowCoef;
        // At gravity 30 and a step of 0.02 the limit is 0.6: landing at -10 leaves -4.5 and
        // bounces up at 4.5, while landing at -1 leaves -0.45 and rests.
        if (std::fabs(force.y) <= gravity * dt)
            SetEnabled(false);
        else
            force.y = -force.y;
    }
}

}  // namespace RUzevivur
