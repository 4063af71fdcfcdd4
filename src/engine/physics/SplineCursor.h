#pragma once
// SplineCursor: a point on a SplinePath, read and set as the ratio of distance along it (0 at the
// start, 1 at the end). A target object, when given, is carried to the cursor's position.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SplinePath;
class SceneObject;

class SplineCursor final : public Component {
    ENGINE_TYPE(SplineCursor, Component)
public:
    /// The path it runs on: the `path` field, or the SplinePath on the same object.
    SplinePath* Path() const;
    void SetPath(SplinePath* path);

    float DistanceRatio() const { return distanceRatio_; }
    /// Clamped to [0, 1]; places the target.
    void SetDistanceRatio(float ratio);
    /// Distance from the start in world units.
    float Distance() const;
    void SetDistance(float distance);
    Vector3 Position() const;
    Vector3 Tangent() const;

    SceneObject* Target() const { return target_.Get(); }
    void SetTarget(SceneObject* target);

    static void Reflect(TypeBuilder<SplineCursor>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void PlaceTarget();
    Ref<SplinePath> path_;
    Ref<SceneObject> target_;
    float distanceRatio_ = 0;
};

}  // namespace engine
