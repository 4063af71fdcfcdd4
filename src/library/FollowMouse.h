#pragma once
// FollowMouse: its object follows the mouse's world point, directly (with an offset) or closing
// 1/intertia of the gap per step, and may turn towards it. BaseControl and ControlManager: a
// minimal scheme for world-space controls (objects tagged "Slider") pressed and released by the
// mouse.

#include "engine/core/Math.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class FollowMouse : public ZBBehaviour {
    ENGINE_TYPE(FollowMouse, ZBBehaviour)
public:
    float intertia = 0;
    bool lookAtMouse = false;
    engine::Vector3 offset{};
    bool fixedUpdate = false;

    static void Reflect(engine::TypeBuilder<FollowMouse>& t);

    /// One step towards the mouse.
    void Follow();

protected:
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace RUzevivur

class BaseControl : public engine::Component {
    ENGINE_TYPE(BaseControl, engine::Component)
public:
    bool Pressed = false;
    engine::Vector2 PressPosition{};
    engine::Vector2 Offset{};

    virtual void Select(engine::Vector2 pressPosition) {
        Pressed = true;
        PressPosition = pressPosition;
    }
    virtual void Reset() {
        Pressed = false;
        PressPosition = {0, 0};
    }
    /// The control's action when the mouse is released over it.
    virtual void Submit() = 0;
    virtual void Refresh() = 0;
};

namespace engine {
class Collider2D;
}

/// Its owner calls Update once per frame: a press selects the tagged controls under the mouse, a
/// release submits the controls under it and resets the one selected last.
class ControlManager {
public:
    static constexpr const char* ControlTag = "Slider";
    void Update();
    /// The control on the collider's object when that object is tagged "Slider".
    BaseControl* CheckCollider(engine::Collider2D& collider) const;
    BaseControl* SelectedControl() const { return selectedControl_.Get(); }

private:
    engine::Ref<BaseControl> selectedControl_;
};
