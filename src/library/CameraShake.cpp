/*
 * Restarts a named tween on the main camera for each shake. Position and Rotation first return the
 * camera to its rest pose, then kill the running tween of the same id and start a new punch, so a
 * shake begins from rest and not from the last one's offset. With screen shake turned off, the
 * camera and its tweens are left untouched.
 */
#include "library/CameraShake.h"

#include <algorithm>

#include "engine/core/NumberFormat.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "library/Maths.h"
#include "library/UserSettings.h"

namespace RUzevivur {

namespace {
std::string Vec(engine::Vector3 v) {
    using engine::format::Shortest;
    return "(" + Shortest(v.x) + ", " + Shortest(v.y) + ", " + Shortest(v.z) + ")";
}
}  // namespace

std::string CameraSetup::ToString() const {
    return "RUzevivur.CameraSetup, Position = " + Vec(Position) + ", Size = " + engine::format::Shortest(Size);
}

float CameraShake::size() {
    engine::Camera* cam = engine::Camera::Main();
    return cam ? cam->OrthographicSize() : 0;
}

void CameraShake::setSize(float value) {
    if (engine::Camera* cam = engine::Camera::Main()) cam->SetOrthographicSize(value);
}

void CameraShake::Position(engine::Vector3 punch, float duration, int vibrato, engine::Vector3 defaultCamPos) {
    if (!UserSettings::ScreenShake()) return;
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    // A zero vector stands for "use the default", since a camera at z 0 would lose the usual
    // distance of 10 from the scene plane.
    if (defaultCamPos == engine::Vector3{0, 0, 0}) defaultCamPos = CameraSetup::Default;
    engine::Transform& t = cam->GetTransform();
    t.SetPosition(defaultCamPos);
    engine::Tweens::Kill(TWEEN_POSITION);
    engine::Tweens::PunchPosition(t, punch, duration, vibrato, 1, false).SetId(TWEEN_POSITION);
}

void CameraShake::Rotation(float z, float duration, int vibrato, float elasticty) {
    if (!UserSettings::ScreenShake()) return;
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    engine::Transform& t = cam->GetTransform();
    t.SetRotation(Maths::Angle2D(0));
    engine::Tweens::Kill(TWEEN_ROTATION);
    // Bounds the roll on both sides: -8 becomes -5, while 3 passes unchanged.
    z = std::clamp(z, -MaxRoll, MaxRoll);
    engine::Tweens::PunchRotation(t, {0, 0, z}, duration, vibrato, elasticty).SetId(TWEEN_ROTATION);
}

void CameraShake::Scale(float from, float, float, engine::Ease) {
    // No camera check is needed here, because setSize does nothing without one.
    if (!UserSettings::ScreenShake()) return;
    engine::Tweens::Kill(TWEEN_SCALE);
    setSize(from);
}

}  // namespace RUzevivur
