#pragma once
// CameraScroller: a side-scrolling camera pushed by a force that the pointer (drag or screen
// edges) and the direction bindings build up, slowed each physics step and bounded, kept inside a
// container or fixed limits; it can be frozen for a while.

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "library/Couple.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class CameraScroller : public ZBBehaviour {
    ENGINE_TYPE(CameraScroller, ZBBehaviour)
public:
    enum class MouseControl { Off = 0, DragAndDrop = 1, MoveOnEdges = 2 };
    ENGINE_ENUM_NAMES_IN_CLASS(MouseControl, Off, DragAndDrop, MoveOnEdges)
    enum class CameraPosInit { AsInScene = 0, MinX = 1, MaxX = 2, Center = 3 };
    ENGINE_ENUM_NAMES_IN_CLASS(CameraPosInit, AsInScene, MinX, MaxX, Center)

    static constexpr const char* DelayedCall = "CameraScrollerDelayedCall";

    engine::Ref<engine::SpriteRenderer> container;
    Couple cameraLimitX;
    Couple cameraLimitY;
    CameraPosInit cameraPosInit = CameraPosInit::AsInScene;
    bool keyControl = true;
    MouseControl mouseControl = MouseControl::Off;
    float mouseInertia = 1;
    float moveSpeed = 1;
    float decelerationCoef = 0.9f;
    float marginX = 1;
    float marginY = 1;
    float maxSpeed = 10;
    float keySpeed = 1;
    bool moveHorizontally = true;
    bool moveVertically = false;

    static void Reflect(engine::TypeBuilder<CameraScroller>& t);

    /// Off for `duration` seconds of real time (a second freeze starts a second wake-up call).
    void FreezeFor(float duration);
    engine::Vector2 MoveForce() const { return moveForce; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void computeMinMax();

    float containerWidth = 0, containerHeight = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    engine::Vector2 moveForce{};
    engine::Vector3 mouseOrigin{};
};

}  // namespace RUzevivur
