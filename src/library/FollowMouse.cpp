/*
 * Moves an object towards the mouse's world point and passes mouse presses and releases to tagged
 * controls. FollowMouse runs its step from either Update or FixedUpdate, as its flag chooses,
 * never both. ControlManager looks up the colliders under the mouse anew at press and at release,
 * and keeps the last pressed control between the two.
 */
#include "library/FollowMouse.h"

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "library/Maths.h"
#include "library/ZBExtCameraOrtho.h"

ENGINE_REGISTER(RUzevivur::FollowMouse)
ENGINE_REGISTER(BaseControl)

void RUzevivur::FollowMouse::Reflect(engine::TypeBuilder<RUzevivur::FollowMouse>& t) {
    t.Field("intertia", &FollowMouse::intertia)
        .Field("lookAtMouse", &FollowMouse::lookAtMouse)
        .Field("offset", &FollowMouse::offset)
        .Field("fixedUpdate", &FollowMouse::fixedUpdate);
}

namespace RUzevivur {

using engine::Vector3;

void FollowMouse::Follow() {
    Vector3 mouse = ZBExtCameraOrtho::MousePos();
    engine::Transform& t = GetTransform();
    // Zero means no easing and must stay out of the division below. Only this branch uses offset,
    // and its z becomes the object's z.
    if (intertia == 0) {
        t.SetPosition(Vector3{mouse.x, mouse.y, 0} + offset);
    } else {
        Vector3 p = t.Position();
        // With intertia 4, an object at 0 and the mouse at 10 go to 2.5, then 4.375. The step is
        // per call, not scaled by time, and z is kept.
        t.SetPosition({p.x + (mouse.x - p.x) / intertia, p.y + (mouse.y - p.y) / intertia, p.z});
    }
    if (lookAtMouse) t.SetRotation(Maths::Angle2D(Maths::Angle360(t.Position().XY(), mouse.XY())));
}

void FollowMouse::Update() {
    if (!fixedUpdate) Follow();
}

void FollowMouse::FixedUpdate() {
    if (fixedUpdate) Follow();
}

}  // namespace RUzevivur

BaseControl* ControlManager::CheckCollider(engine::Collider2D& collider) const {
    if (!collider.Owner().CompareTag(ControlTag)) return nullptr;
    return collider.Owner().GetComponent<BaseControl>();
}

void ControlManager::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Vector3 point = ZBExtCameraOrtho::MousePos();
        for (engine::Collider2D* hit : engine::Physics2D::System().OverlapPointAll(point.XY()))
            if (BaseControl* control = CheckCollider(*hit)) {
                // When controls overlap, each one is selected, and the last in the list is
                // remembered.
                selectedControl_ = control;
                control->Select(point.XY());
            }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        engine::Vector3 point = ZBExtCameraOrtho::MousePos();
        for (engine::Collider2D* hit : engine::Physics2D::System().OverlapPointAll(point.XY()))
            if (BaseControl* control = CheckCollider(*hit)) control->Submit();
        // Reset follows Submit, so a control's Submit can still read its Pressed and
        // PressPosition.
        if (BaseControl* selected = selectedControl_.Get()) selected->Reset();
        selectedControl_.Reset();
    }
}
