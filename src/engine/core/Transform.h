#pragma once
// The position, rotation and scale of a scene object relative to its parent. Every scene object
// has exactly one; its world matrix is cached and recomputed only after a change up the chain.

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return owner_; }
    /// The parent's transform, or nullptr at a root.
    Transform* Parent() const;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    void SetLocalScale(float s) { SetLocalScale({s, s, s}); }

    Vector3 Position() const { return LocalToWorld().Translation(); }
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// The product of the scales up the chain (ignores skew).
    Vector3 LossyScale() const;

    const Matrix4x4& LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorld().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocal().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 TransformVector(Vector3 v) const { return LocalToWorld().MultiplyVector(v); }
    Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }
    Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }
    Vector3 Forward() const { return Rotation() * Vector3{0, 0, 1}; }

    /// Moves by `delta`, in the object's own axes when `self`, else in world axes.
    void Translate(Vector3 delta, bool self = true);
    /// Rotates by Euler degrees, about the object's own axes when `self`, else world axes.
    void Rotate(Vector3 euler, bool self = true);

    /// Bumps whenever the world matrix may have changed (for caches of drawers).
    uint32_t Version() const {
        if (dirty_) LocalToWorld();
        return version_;
    }

private:
    friend class SceneObject;
    void MarkDirty();

    SceneObject& owner_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    mutable Matrix4x4 world_{};
    mutable bool dirty_ = true;
    mutable uint32_t version_ = 1;
};

}  // namespace engine
