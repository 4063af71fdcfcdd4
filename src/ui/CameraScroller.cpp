/*
 * Moves a camera in two stages. The physics step turns pointer and key input into a force, damps
 * it and bounds it; the frame update turns that force into movement and clamps the position. The
 * two share moveForce, while dragging bypasses it and writes the position directly. Start must run
 * first, because it measures the container and sets the limits that each frame's clamp uses.
 */
#include "ui/CameraScroller.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBInput.h"
#include "library/ZBTime.h"
#include "ui/UISettings.h"

ENGINE_REGISTER(RUzevivur::CameraScroller)

namespace RUzevivur {

void CameraScroller::Reflect(engine::TypeBuilder<CameraScroller>& t) {
    t.Field("container", &CameraScroller::container)
        .Field("cameraLimitX", &CameraScroller::cameraLimitX)
        .Field("cameraLimitY", &CameraScroller::cameraLimitY)
        .Field("cameraPosInit", &CameraScroller::cameraPosInit)
        .Field("keyControl", &CameraScroller::keyControl)
        .Field("mouseControl", &CameraScroller::mouseControl)
        .Field("mouseInertia", &CameraScroller::mouseInertia)
        .Field("moveSpeed", &CameraScroller::moveSpeed)
        .Field("decelerationCoef", &CameraScroller::decelerationCoef)
        .Field("marginX", &CameraScroller::marginX)
        .Field("marginY", &CameraScroller::marginY)
        .Field("maxSpeed", &CameraScroller::maxSpeed)
        .Field("keySpeed", &CameraScroller::keySpeed)
        .Field("moveHorizontally", &CameraScroller::moveHorizontally)
        .Field("moveVertically", &CameraScroller::moveVertically);
}

void CameraScroller::FreezeFor(float duration) {
    SetEnabled(false);
    engine::Ref<CameraScroller> self(this);
    // The callback holds a Ref because the scroller may be gone when the time is up, and the id
    // lets OnDestroy cancel a pending call.
    engine::Tweens::DelayedCall(this, duration, [self] {
        if (CameraScroller* s = self.Get()) s->SetEnabled(true);
    }, true).SetId(DelayedCall);
}

void CameraScroller::Start() {
    ZBBehaviour::Start();
    // Measured before computeMinMax, which needs the size to work out the limits.
    if (engine::SpriteRenderer* c = container.Get()) {
        const engine::Vector3 size = c->GetBounds().Size();
        containerWidth = size.x;
        containerHeight = size.y;
    }
    computeMinMax();
    engine::Transform& t = GetTransform();
    engine::Vector3 p = t.Position();
    // The starting x comes from cameraLimitX even when a container sets the range; the next Update
    // then clamps it into that range. The y stays as placed in the scene.
    switch (cameraPosInit) {
        case CameraPosInit::MinX: p.x = cameraLimitX.Min(); break;
        case CameraPosInit::MaxX: p.x = cameraLimitX.Max(); break;
        case CameraPosInit::Center: p.x = cameraLimitX.Middle(); break;
        case CameraPosInit::AsInScene: break;
    }
    t.SetPosition(p);
}

void CameraScroller::OnDestroy() {
    ZBBehaviour::OnDestroy();
    engine::Tweens::Kill(DelayedCall);
}

// Sets the range allowed to the camera's centre. Without a container the designer limits are used
// as they are; with one, the range is what the container leaves over once the view is taken off,
// centred on world zero. It is computed once from Start, so later changes of screen or zoom don't
// alter it.
void CameraScroller::computeMinMax() {
    if (!container) {
        minX = cameraLimitX.Min();
        maxX = cameraLimitX.Max();
        minY = cameraLimitY.Min();
        maxY = cameraLimitY.Max();
        return;
    }
    const engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) cam = engine::Camera::Main();
    const float s = cam ? cam->OrthographicSize() : 5.4f;
    const float w = static_cast<float>(engine::Input::ScreenWidth());
    // Kept at 1 or more because the width is divided by it.
    const float h = std::max(1.f, static_cast<float>(engine::Input::ScreenHeight()));
    // The orthographic size is half the view's height, so 2 * s * w / h is its full width. With s
    // = 5.4 on a 1920 by 1080 screen the view is 19.2 wide; a container 30 wide gives 5.4, so x
    // runs from -5.4 to 5.4.
    const float halfWidth = (containerWidth - 2 * s * w / h) * 0.5f;
    const float halfHeight = (containerHeight - 2 * s) * 0.5f;
    minX = -halfWidth;
    maxX = halfWidth;
    minY = -halfHeight;
    maxY = halfHeight;
}

void CameraScroller::FixedUpdate() {
    if (!UI::UISettings::UIClearAndUnpaused()) return;
    engine::Transform& t = GetTransform();
    const engine::Camera* cam = GetComponent<engine::Camera>();
    // Dragging keeps the world point grabbed at the press. With inertia 1, a grab at x = 5 and a
    // pointer now over x = 3 move the camera by 2, which puts the grabbed point back under the
    // pointer. A larger inertia covers only part of the gap in each step.
    if (mouseControl == MouseControl::DragAndDrop && cam) {
        const engine::Vector2 m = engine::Input::MousePosition();
        if (engine::Input::GetMouseButtonDown(0))
            mouseOrigin = cam->ScreenToWorldPoint({m.x, m.y, 0});
        else if (engine::Input::GetMouseButton(0))
            t.SetPosition(t.Position() - (cam->ScreenToWorldPoint({m.x, m.y, 0}) - mouseOrigin) / mouseInertia);
    } else if (mouseControl == MouseControl::MoveOnEdges) {
        const engine::Vector3 m = ZBExtCameraOrtho::MousePos2D();
        const float left = ZBExtCameraOrtho::Left() + marginX, right = ZBExtCameraOrtho::Right() - marginX;
        const float bottom = ZBExtCameraOrtho::Bottom() + marginY, top = ZBExtCameraOrtho::Top() - marginY;
        // The push grows with the depth inside the margin: with the left bound at -9, a pointer at
        // -9.5 adds -0.5. The signs on the four sides follow from the same subtraction.
        if (m.x < left) moveForce.x += m.x - left;
        if (m.x > right) moveForce.x += m.x - right;
        if (m.y < bottom) moveForce.y += m.y - bottom;
        if (m.y > top) moveForce.y += m.y - top;
    }
    if (keyControl) {
        if (ZBInput::GetHold(ZBInput::Right, true)) moveForce.x += keySpeed;
        if (ZBInput::GetHold(ZBInput::Left, true)) moveForce.x -= keySpeed;
        if (ZBInput::GetHold(ZBInput::Up, true)) moveForce.y += keySpeed;
        if (ZBInput::GetHold(ZBInput::Down, true)) moveForce.y -= keySpeed;
    }
    // Damping comes after the input and before the bound. With keySpeed 1 and a coefficient of
    // 0.9, a held key gives 0.9, then 1.71, and levels off near 9, under the default maxSpeed of
    // 10.
    moveForce = moveForce * decelerationCoef;
    // An axis switched off is zeroed in each step, so edge and key input can't build up on it.
    moveForce.x = moveHorizontally ? std::clamp(moveForce.x, -maxSpeed, maxSpeed) : 0;
    moveForce.y = moveVertically ? std::clamp(moveForce.y, -maxSpeed, maxSpeed) : 0;
}

void CameraScroller::Update() {
    engine::Transform& t = GetTransform();
    t.Translate(engine::Vector3{moveForce.x, moveForce.y, 0} * (moveSpeed * ZBTime::SmoothScaled()));
    engine::Vector3 p = t.Position();
    // Clamping the final position also bounds what a drag wrote in the physics step.
    p.x = std::clamp(p.x, minX, maxX);
    p.y = std::clamp(p.y, minY, maxY);
    t.SetPosition(p);
}

}  // namespace RUzevivur
