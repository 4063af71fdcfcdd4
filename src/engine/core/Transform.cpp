/*
 * Keeps a local position, rotation and scale and derives the world values from the parent chain.
 * The local setters store their value and mark the subtree dirty; LocalToWorld rebuilds the
 * matrices on the next read, parents first. The world setters convert through the parent and end
 * in the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* p = owner_.Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::MarkDirty() {
    // Stopping here works because LocalToWorld cleans the parents before the child, so a clean
    // transform does not sit below a dirty one.
    if (dirty_) return;  // children are dirty already
    dirty_ = true;
    for (size_t i = 0; i < owner_.ChildCount(); ++i) owner_.Child(i)->GetTransform().MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

const Matrix4x4& Transform::LocalToWorld() const {
    if (dirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        Transform* p = Parent();
        world_ = p ? p->LocalToWorld() * local : local;
        dirty_ = false;
        ++version_;
    }
    return world_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    Quaternion q = localRotation_;
    for (Transform* p = Parent(); p; p = p->Parent()) q = p->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = Parent();
    SetLocalRotation(p ? p->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = Parent(); p; p = p->Parent()) s = Vector3::Scale(p->localScale_, s);
    return s;
}

void Transform::Translate(Vector3 delta, bool self) {
    // TransformDirection ignores scale: under an unrotated parent scaled by 2, a delta of 1 moves
    // one world unit, half a local one.
    if (self) SetPosition(Position() + TransformDirection(delta));
    else SetPosition(Position() + delta);
}

void Transform::Rotate(Vector3 euler, bool self) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * Rotation());
}

}  // namespace engine
