/*
 * Keeps a single ratio along a path and derives distance, position and tangent from it on demand.
 * The setters end in PlaceTarget, and Start and LateUpdate call it too, so the target follows both
 * cursor changes and a moving path.
 */
#include "engine/physics/SplineCursor.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SplinePath.h"

ENGINE_REGISTER(engine::SplineCursor)

namespace engine {

void SplineCursor::Reflect(TypeBuilder<SplineCursor>& t) {
    t.Field("path", &SplineCursor::path_)
        .Field("target", &SplineCursor::target_)
        .Field("distanceRatio", &SplineCursor::distanceRatio_);
}

SplinePath* SplineCursor::Path() const {
    if (SplinePath* p = path_.Get()) return p;
    return GetComponent<SplinePath>();
}

void SplineCursor::SetPath(SplinePath* path) {
    path_ = path;
    PlaceTarget();
}

void SplineCursor::SetDistanceRatio(float ratio) {
    distanceRatio_ = math::Clamp01(ratio);
    PlaceTarget();
}

float SplineCursor::Distance() const {
    SplinePath* p = Path();
    return p ? distanceRatio_ * p->Length() : 0.f;
}

void SplineCursor::SetDistance(float distance) {
    SplinePath* p = Path();
    float length = p ? p->Length() : 0.f;
    // A missing or zero-length path gives ratio 0 instead of a division by zero. On a length of 8,
    // distance 2 becomes 0.25 and distance 10 is clamped to 1.
    SetDistanceRatio(length > 0 ? distance / length : 0.f);
}

Vector3 SplineCursor::Position() const {
    SplinePath* p = Path();
    return p ? p->PositionAtRatio(distanceRatio_) : GetTransform().Position();
}

Vector3 SplineCursor::Tangent() const {
    SplinePath* p = Path();
    return p ? p->TangentAtDistance(distanceRatio_ * p->Length()) : Vector3{1, 0, 0};
}

void SplineCursor::SetTarget(SceneObject* target) {
    target_ = target;
    PlaceTarget();
}

void SplineCursor::PlaceTarget() {
    // Without a path Position() returns the cursor's own position, so the check keeps the target
    // from being pulled there.
    if (SceneObject* t = target_.Get())
        if (Path()) t->GetTransform().SetPosition(Position());
}

void SplineCursor::Start() {
    Component::Start();
    PlaceTarget();
}

void SplineCursor::LateUpdate() {
    Component::LateUpdate();
    PlaceTarget();  // the path itself may have moved
}

}  // namespace engine
