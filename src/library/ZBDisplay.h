#pragma once
// ZBDisplay: the display handle of one transform. It places the object (parent, position, scale,
// Z angle) with "keep" values, and records the placement as an origin that effects put back.
// Keep values of Set: a zero position or scale keeps the current one, a Z angle of -999.9 keeps
// the current angle, no parent keeps the parent.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace RUzevivur {

class ZBDisplay {
public:
    /// The Z angle that Set reads as "keep the current angle".
    static constexpr float KeepAngle = -999.9f;

    explicit ZBDisplay(engine::Transform& transform);
    ZBDisplay(const ZBDisplay&) = delete;
    ZBDisplay& operator=(const ZBDisplay&) = delete;

    /// The handled transform; nullptr once its object is gone.
    engine::Transform* Transform() const;
    /// Whether the handled transform is a screen rectangle (a widget with an anchored position).
    bool HasRectTransform() const;

    engine::Vector3 PosOrigin() const { return posOrigin_; }
    void SetPosOrigin(engine::Vector3 v) { posOrigin_ = v; }
    float RotationZOrigin() const { return rotationZOrigin_; }
    void SetRotationZOrigin(float v) { rotationZOrigin_ = v; }
    engine::Vector3 WorldPosOrigin() const { return worldPosOrigin_; }
    void SetWorldPosOrigin(engine::Vector3 v) { worldPosOrigin_ = v; }
    engine::Vector2 AnchoredPosOrigin() const { return anchoredPosOrigin_; }
    void SetAnchoredPosOrigin(engine::Vector2 v) { anchoredPosOrigin_ = v; }
    engine::Vector3 ScaleOrigin() const { return scaleOrigin_; }
    void SetScaleOrigin(engine::Vector3 v) { scaleOrigin_ = v; }
    bool HasBeenSet() const { return hasBeenSet_; }
    void SetHasBeenSet(bool v) { hasBeenSet_ = v; }

    /// Raised when Set records origins.
    engine::Event<> OnSetOrigin;

    void Set(engine::Transform* parent, engine::Vector3 pos, engine::Vector3 scale, float rotationZ, bool asOrigin);
    void SetPos(engine::Vector3 pos, bool setAsOrigin);
    void SetRotation(float rotationZ, bool setAsOrigin);
    void SetScale(engine::Vector3 scale, bool setAsOrigin);
    void SetScale(float scale, bool setAsOrigin) { SetScale(engine::Vector3{scale, scale, scale}, setAsOrigin); }

    void Reset();
    void ResetPos(bool anchored);
    void ResetScale();
    void ResetRotation();

    std::string ToString() const;

    /// Local Euler angles (current x, current y, z).
    static void SetLocalAngleZ(engine::Transform& t, float z);

private:
    engine::Ref<engine::SceneObject> object_;
    engine::Vector3 posOrigin_{};
    float rotationZOrigin_ = 0;
    engine::Vector3 worldPosOrigin_{};
    engine::Vector2 anchoredPosOrigin_{};
    engine::Vector3 scaleOrigin_{};
    bool hasBeenSet_ = false;
};

}  // namespace RUzevivur
