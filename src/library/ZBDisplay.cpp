/*
 * Moves, scales and turns one scene object while remembering a placement to return to. Set
 * resolves its keep values, applies the placement and can record it as the origin; SetPos,
 * SetRotation and SetScale do the same for one part, and the Reset methods write the recorded
 * parts back. Each call looks the transform up again through a reference to the object, so a
 * handle that outlives its object stops moving anything.
 */
#include "library/ZBDisplay.h"

#include "library/ZBExtObject.h"
#include "library/ZBExtRect.h"

namespace RUzevivur {

using engine::Vector2;
using engine::Vector3;

ZBDisplay::ZBDisplay(engine::Transform& transform) : object_(&transform.Owner()) {}

engine::Transform* ZBDisplay::Transform() const {
    engine::SceneObject* o = object_.Get();
    return o ? &o->GetTransform() : nullptr;
}

bool ZBDisplay::HasRectTransform() const {
    engine::SceneObject* o = object_.Get();
    return o && ZBExtRect::IsRect(*o);
}

void ZBDisplay::SetLocalAngleZ(engine::Transform& t, float z) {
    Vector3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, z});
}

void ZBDisplay::Set(engine::Transform* parent, Vector3 pos, Vector3 scale, float rotationZ, bool asOrigin) {
    engine::Transform* t = Transform();
    if (!t) return;
    // The kept values are read before re-parenting, so they stay as they were relative to the new parent.
    if (scale == Vector3{0, 0, 0}) scale = t->LocalScale();
    // Because zero means keep, Set cannot move the object to local (0, 0, 0); SetPos can.
    if (pos == Vector3{0, 0, 0}) pos = t->LocalPosition();
    // Exact float comparison works here because callers pass the KeepAngle constant itself.
    if (rotationZ == KeepAngle) rotationZ = t->LocalEulerAngles().z;
    if (parent) t->Owner().SetParent(&parent->Owner(), true);
    t->SetLocalPosition(pos);
    t->SetLocalScale(scale);
    SetLocalAngleZ(*t, rotationZ);
    if (!asOrigin) return;
    if (HasRectTransform()) anchoredPosOrigin_ = ZBExtRect::AnchoredPosition(t->Owner());
    hasBeenSet_ = true;
    // These are the resolved values, so a kept scale is recorded as the real scale, not as zero.
    scaleOrigin_ = scale;
    posOrigin_ = pos;
    rotationZOrigin_ = rotationZ;
    // Read after the parent and local position are applied, so it is the final world position.
    worldPosOrigin_ = t->Position();
    // Raised last, so handlers find all the origins already updated.
    OnSetOrigin.Invoke();
}

void ZBDisplay::SetPos(Vector3 pos, bool setAsOrigin) {
    engine::Transform* t = Transform();
    if (!t) return;
    if (HasRectTransform())
        ZBExtRect::SetAnchoredPosition(t->Owner(), {pos.x, pos.y});
    else
        t->SetLocalPosition(pos);
    if (setAsOrigin) {
        anchoredPosOrigin_ = {pos.x, pos.y};
        posOrigin_ = {pos.x, pos.y, 0};
    }
}

void ZBDisplay::SetRotation(float rotationZ, bool setAsOrigin) {
    if (engine::Transform* t = Transform()) SetLocalAngleZ(*t, rotationZ);
    if (setAsOrigin) rotationZOrigin_ = rotationZ;
}

void ZBDisplay::SetScale(Vector3 scale, bool setAsOrigin) {
    if (engine::Transform* t = Transform()) t->SetLocalScale(scale);
    if (setAsOrigin) scaleOrigin_ = scale;
}

void ZBDisplay::ResetPos(bool anchored) {
    engine::Transform* t = Transform();
    if (!t) return;
    if (anchored && HasRectTransform())
        ZBExtRect::SetAnchoredPosition(t->Owner(), anchoredPosOrigin_);
    else
        t->SetLocalPosition(posOrigin_);
}

// Needs a recorded scale origin: it starts as (0, 0, 0), which would shrink the object to nothing.
void ZBDisplay::ResetScale() {
    if (engine::Transform* t = Transform()) t->SetLocalScale(scaleOrigin_);
}

void ZBDisplay::ResetRotation() {
    if (engine::Transform* t = Transform()) SetLocalAngleZ(*t, rotationZOrigin_);
}

// Restores the local position even for a screen rectangle; ResetPos(true) is the way back to the
// anchored one.
void ZBDisplay::Reset() {
    ResetPos(false);
    ResetScale();
    ResetRotation();
}

std::string ZBDisplay::ToString() const {
    return "Pos origin = " + detail::VectorText(posOrigin_) + ", ScaleOrigin = " + detail::VectorText(scaleOrigin_);
}

}  // namespace RUzevivur
