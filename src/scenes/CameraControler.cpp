/*
 * Moves an orthographic camera by mouse drag, scroll wheel and keys, and keeps it inside an area.
 * Start measures the area and computeMinMax turns it into limits for the camera's centre, which
 * must be worked out again whenever the view size changes. Each Update applies the drag and its
 * glide, then the zoom, then the keys, then a pending CenterOn, and clamps last so that no kind of
 * movement can leave the area. KineticMove is the key part: it keeps a speed for each axis that
 * builds up while a key is held and dies away afterwards.
 */
#include "scenes/CameraControler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "ui/UIGateFlags.h"
#include "library/GlobalManager.h"
#include "library/Maths.h"
#include "library/ZBTime.h"
#include "state/Tutorial.h"

ENGINE_REGISTER(RUzevivur::CameraControler)

void KineticMove::set(engine::SceneObject* pTransform, float pSpeedMax, float pAcceleration, float pDecelerationFactor) {
    transformToMove = pTransform;
    speedMax = pSpeedMax;
    acceleration = pAcceleration;
    decelarationFactor = pDecelerationFactor;
}

// Returns the next speed of one axis. When both directions are held, the positive one wins. A
// speed still pointing the other way is cut to a third after the acceleration step: -0.3 becomes
// -0.3 + 0.2 = -0.1.
float KineticMove::moveAxe(float s, bool positive, bool negative) const {
    using RUzevivur::Maths;
    if (positive) {
        s = Maths::Increase(s, speedMax, acceleration);
        return s < 0 ? s + (0 - s) / 1.5f : s;  // reversing: the old direction dies fast
    }
    if (negative) {
        s = Maths::Decrease(s, -speedMax, acceleration);
        return s > 0 ? s + s / -1.5f : s;
    }
    // With no key held, the speed shrinks by a factor on each call, so 0.1 at 0.9 gives 0.09.
    // Multiplying alone would never reach 0, so Snap ends the tail.
    if (s != 0) return Maths::Snap(decelarationFactor * s, 0, 0.005f);
    return s;
}

// Speeds are distances per call. They are updated even when an axis is frozen; freezing only keeps
// them from reaching the position.
void KineticMove::Move(bool condLeft, bool condRight, bool condUp, bool condDown) {
    currSpeedX = moveAxe(currSpeedX, condRight, condLeft);
    currSpeedY = moveAxe(currSpeedY, condUp, condDown);
    engine::SceneObject* o = transformToMove.Get();
    if (!o) {
        engine::Log::Error("Transform null. Please assign a transform to KineticMove component.");
        return;
    }
    engine::Transform& t = o->GetTransform();
    engine::Vector3 p = t.Position();
    if (!freezeAxisX) p.x += currSpeedX;
    if (!freezeAxisY) p.y += currSpeedY;
    t.SetPosition(p);
}

namespace RUzevivur {

void CameraControler::Reflect(engine::TypeBuilder<CameraControler>& t) {
    t.Field("containerSprite", &CameraControler::containerSprite)
        .Field("containerColl", &CameraControler::containerColl)
        .Field("margin", &CameraControler::margin)
        .Field("keepMovingDuringPause", &CameraControler::keepMovingDuringPause)
        .Field("useMouse", &CameraControler::useMouse)
        .Field("canZoom", &CameraControler::canZoom)
        .Field("minZoom", &CameraControler::minZoom)
        .Field("maxZoom", &CameraControler::maxZoom)
        .Field("zoomFactor", &CameraControler::zoomFactor)
        .Field("dragPowerFactor", &CameraControler::dragPowerFactor)
        .Field("dragInertia", &CameraControler::dragInertia)
        .Field("dragDecelerationFactor", &CameraControler::dragDecelerationFactor)
        .Field("freezeAxisX", &CameraControler::freezeAxisX)
        .Field("freezeAxisY", &CameraControler::freezeAxisY)
        .Field("keyMove", &CameraControler::keyMove);
}

// Only stores the request, so of several calls before the next Update the last one counts. The z
// of pos is ignored, and a point too near the edge ends up at the limit.
void CameraControler::CenterOn(engine::Vector3 pos) {
    forcePos = pos;
    forceNextPos = true;
}

void CameraControler::Start() {
    ZBBehaviour::Start();
    // The sprite takes precedence when both are assigned. Only the size is read, not the position,
    // so the limits lie evenly around the world origin.
    if (engine::SpriteRenderer* s = containerSprite.Get()) {
        const engine::Vector3 size = s->GetBounds().Size();
        containerWidth = size.x;
        containerHeight = size.y;
        hasContainer = true;
    } else if (engine::Collider2D* c = containerColl.Get()) {
        const engine::Rect r = c->Bounds();
        containerWidth = r.width;
        containerHeight = r.height;
        hasContainer = true;
    } else {
        // Without an area the camera moves freely: there is nothing to keep it inside.
        engine::Log::Error("CameraController containerSprite OR containerColl must be assigned in the Inspector.", this);
    }
    computeMinMax();
    dragDecelerationCnt = 0;
}

// The centre may move by half of what the area has beyond the view, less the margin. For an area
// of 30 by 20, a camera size of 5, a 1920 by 1080 screen and no margin, the view is about 17.8 by
// 10, so x runs to about 6.1 and y to 5 either way.
void CameraControler::computeMinMax() {
    const engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) cam = engine::Camera::Main();
    const float s = cam ? cam->OrthographicSize() : 5.4f;
    const float w = static_cast<float>(engine::Input::ScreenWidth());
    // At least 1, so that a screen height of 0 cannot cause a division by zero below.
    const float h = std::max(1.f, static_cast<float>(engine::Input::ScreenHeight()));
    const float halfWidth = (containerWidth - (2 * s * w / h)) * 0.5f - margin;
    const float halfHeight = (containerHeight - 2 * s) * 0.5f - margin;
    minX = -halfWidth;
    maxX = halfWidth;
    minY = -halfHeight;
    maxY = halfHeight;
}

// Changes the view size while holding the given point at the same place on screen. With size 5 and
// amount -1, the camera covers a fifth of the way to the point and the size becomes 4: distance
// and view both shrink to 0.8. A positive amount moves away and widens the view.
void CameraControler::zoomOrthoCameraTowards(engine::Vector3 point, float amount) {
    engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    engine::Transform& t = GetTransform();
    const float s = cam->OrthographicSize();
    engine::Vector3 p = t.Position();
    p = p + (point - p) * (1 / s * -amount);
    t.SetPosition(p);
    cam->SetOrthographicSize(std::clamp(s + amount, minZoom, maxZoom));
}

void CameraControler::Update() {
    // While one of these gates holds, the whole step is skipped, so a CenterOn made meanwhile
    // waits until the camera may move again.
    if (Tutorial::Running()) return;
    if (UI::UIGateFlags::Read(UI::UIGateFlag::HeroMenuOpen)) return;
    if (GlobalManager::GamePaused() && !keepMovingDuringPause) return;
    engine::Transform& t = GetTransform();
    engine::Camera* cam = GetComponent<engine::Camera>();
    if (useMouse && cam) {
        engine::Vector2 m = engine::Input::MousePosition();
        // A frozen axis gets the same coordinate at the press and during the drag, so it adds
        // nothing to the difference between them.
        if (freezeAxisX) m.x = 0;
        if (freezeAxisY) m.y = 0;
        if (engine::Input::GetMouseButtonDown(0)) {
            // Remembers the world point that was grabbed; the drag below tries to bring it back
            // under the pointer.
            mouseOrigin = cam->ScreenToWorldPoint({m.x, m.y, 0});
        } else if (engine::Input::GetMouseButton(0)) {
            const engine::Vector3 world = cam->ScreenToWorldPoint({m.x, m.y, 0});
            // With dragInertia 1, a point grabbed at x 2 with the pointer now over x 5 moves the
            // camera by -3, which puts 2 under the pointer again. A larger value closes only part
            // of the gap each frame, giving a softer drag. It must not be 0.
            t.SetPosition(t.Position() - (world - mouseOrigin) / dragInertia);
            // The sign is reversed because the camera moves against the hand. The value is
            // replaced on each held frame, so the last one remains as the glide after release.
            dragSpeed = {freezeAxisX ? 0.f : -engine::Input::GetAxis("Mouse X"),
                         freezeAxisY ? 0.f : -engine::Input::GetAxis("Mouse Y")};
        }
        if (dragSpeed.x != 0 || dragSpeed.y != 0) {
            const float dt = ZBTime::SmoothScaled();
            t.Translate(engine::Vector3{dragSpeed.x, dragSpeed.y, 0} * (dragPowerFactor * dt));
            dragDecelerationCnt += dt;
            // The glide slows in steps of a fixed time rather than on each frame, so its length
            // depends little on the frame rate. Once both parts together fall below 0.05, it stops
            // outright.
            if (dragDecelerationCnt > dragDecelerationInterval) {
                dragDecelerationCnt = 0;
                dragSpeed = dragSpeed * dragDecelerationFactor;
                if (std::abs(dragSpeed.x) + std::abs(dragSpeed.y) < 0.05f) dragSpeed = {};
            }
        }
        if (canZoom) {
            const float amount = engine::Input::GetAxis("Mouse ScrollWheel") * zoomFactor;
            const float size = cam->OrthographicSize();
            // A positive amount widens the view. At a limit only the direction leading back is
            // accepted.
            if ((amount > 0 && size < maxZoom) || (amount < 0 && size > minZoom)) {
                zoomOrthoCameraTowards(cam->ScreenToWorldPoint({m.x, m.y, 0}), amount);
                // The limits depend on the view size; without this the camera would still stop at
                // the edges of the old zoom.
                computeMinMax();
            }
        }
    }
    using engine::KeyCode;
    using engine::Input;
    // Q, D, Z and S take the places on an AZERTY keyboard that A, D, W and S have on a QWERTY one.
    // The keys move the transform assigned to keyMove, so the position is read again afterwards in
    // case it is this camera's.
    keyMove.Move(Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::Q),
                 Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D),
                 Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::Z),
                 Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S));
    engine::Vector3 p = t.Position();
    if (forceNextPos) {
        p = {forcePos.x, forcePos.y, p.z};
        forceNextPos = false;
    }
    if (hasContainer) {
        // A frozen axis is not clamped either, so it keeps whatever position it was given, even by
        // CenterOn.
        if (!freezeAxisX) p.x = std::clamp(p.x, minX, maxX);
        if (!freezeAxisY) p.y = std::clamp(p.y, minY, maxY);
    }
    t.SetPosition(p);
}

}  // namespace RUzevivur

// The current speeds are left out of the fields, as they are running state rather than settings.
void KineticMove::Reflect(engine::StructFields<KineticMove>& f) {
    f.Field("transformToMove", &KineticMove::transformToMove)
        .Field("speedMax", &KineticMove::speedMax)
        .Field("acceleration", &KineticMove::acceleration)
        .Field("decelarationFactor", &KineticMove::decelarationFactor)
        .Field("freezeAxisX", &KineticMove::freezeAxisX)
        .Field("freezeAxisY", &KineticMove::freezeAxisY);
}
