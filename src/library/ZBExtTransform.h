#pragma once
// ZBExtTransform: set one component of a position, scale or angle while keeping the others, and
// copy one transform onto another.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace RUzevivur {

class ZBExtTransform {
public:
    static void SetX(engine::Transform& t, float x);
    static void SetY(engine::Transform& t, float y);
    static void SetZ(engine::Transform& t, float z);
    static void AddX(engine::Transform& t, float x);
    static void AddY(engine::Transform& t, float y);
    static void SetLocalX(engine::Transform& t, float value);
    static void SetLocalY(engine::Transform& t, float value);
    static void SetAnchoredPosX(engine::Transform& rect, float value);
    static void SetAnchoredPosY(engine::Transform& rect, float value);
    static void SetScale(engine::Transform& t, float scale) { t.SetLocalScale({scale, scale, scale}); }
    static void SetScale(engine::Transform& t, engine::Vector3 scale) { t.SetLocalScale(scale); }
    static void SetScaleX(engine::Transform& t, float value);
    static void SetScaleY(engine::Transform& t, float value);
    static void SetScaleZ(engine::Transform& t, float value);
    static void SetAngleX(engine::Transform& t, float degrees);
    static void SetAngleY(engine::Transform& t, float degrees);
    static void SetAngleZ(engine::Transform& t, float degrees);
    static void Copy(engine::Transform& t, engine::Transform& source, bool copyParent, bool copyRotation,
                     bool copyPosition, bool copyScale);
    /// nbStep position shakes of duration / nbStep each, growing linearly to the full strength.
    static engine::Sequence DOShakePositionIn(engine::Transform& t, float duration, float strength, int vibrato,
                                              int nbStep);
};

}  // namespace RUzevivur
