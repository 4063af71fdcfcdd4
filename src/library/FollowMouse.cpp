#include "library/FollowMouse.h"

#include "library/Maths.h"
#include "library/ZBExtCameraOrtho.h"

ENGINE_REGISTER(RUzevivur::FollowMouse)

namespace RUzevivur {

using engine::Vector3;

void FollowMouse::Follow() {
    Vector3 mouse = ZBExtCameraOrtho::MousePos();
    engine::Transform& t = GetTransform();
    if (intertia == 0) {
        t.SetPosition(Vector3{mouse.x, mouse.y, 0} + offset);
    } else {
        Vector3 p = t.Position();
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
