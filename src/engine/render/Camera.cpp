/*
 * Converts points between screen pixels, the 0-1 viewport and world units, and keeps the camera
 * registered with the render system while it is enabled. The conversions build on one chain:
 * screen size and viewport rect give PixelRect, then Aspect, then HalfExtents. No step is cached,
 * so a resized screen or a new orthographic size counts from the next call.
 */
#include "engine/render/Camera.h"

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ENGINE_REGISTER(Camera)

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographic", &Camera::orthographic_)
        .Field("orthographicSize", &Camera::orthographicSize_)
        .Field("backgroundColor", &Camera::backgroundColor_)
        .Field("rect", &Camera::rect_)
        .Field("forcedAspect", &Camera::forcedAspect_);
}

Camera* Camera::Main() {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    RenderSystem* rs = world->FindSystem<RenderSystem>();
    return rs ? rs->MainCamera() : nullptr;
}

void Camera::Awake() {
    // A 2D camera at z 0 would sit in the plane it looks at.
    Vector3 p = GetTransform().LocalPosition();
    // A camera under a parent is left alone, since its local z is an offset from the parent and
    // does not tell its world z.
    if (p.z == 0 && !Owner().Parent()) GetTransform().SetLocalPosition({p.x, p.y, kDefaultZ});
}

void Camera::OnEnable() { RenderSystem::Get().AddCamera(*this); }

void Camera::OnDisable() {
    if (RenderSystem* rs = World::Current().FindSystem<RenderSystem>()) rs->RemoveCamera(*this);
}

Rect Camera::Letterbox(float w, float h, float aspect) {
    if (w <= 0 || h <= 0 || aspect <= 0) return {0, 0, 1, 1};
    float screenAspect = w / h;
    // On a 2560x1080 screen, 16:9 gives width 0.75 and x 0.125 (bars at the sides); on 1920x1200
    // the branch below gives height 0.9 and y 0.05.
    if (screenAspect > aspect) {
        float width = aspect / screenAspect;
        return {(1 - width) / 2, 0, width, 1};
    }
    float height = screenAspect / aspect;
    return {0, (1 - height) / 2, 1, height};
}

Rect Camera::ViewportRect() const {
    if (forcedAspect_ > 0) {
        Vector2 s = ScreenSize();
        return Letterbox(s.x, s.y, forcedAspect_);
    }
    return rect_;
}

void Camera::SetViewportRect(Rect normalized) {
    rect_ = normalized;
    // A forced aspect wins in ViewportRect, so the new rect would have no effect if it stayed set.
    forcedAspect_ = 0;
}

Vector2 Camera::ScreenSize() {
    if (World* w = World::TryCurrent())
        return {static_cast<float>(w->Input().ScreenWidth()), static_cast<float>(w->Input().ScreenHeight())};
    return {kReferenceWidth, kReferenceHeight};
}

Rect Camera::PixelRect() const {
    Vector2 s = ScreenSize();
    Rect r = ViewportRect();
    return {r.x * s.x, r.y * s.y, r.width * s.x, r.height * s.y};
}

// Adding a half rounds to the nearest pixel; a plain cast would turn 1919.99 into 1919.
int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width + 0.5f); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height + 0.5f); }

float Camera::Aspect() const {
    Rect p = PixelRect();
    return p.height > 0 ? p.width / p.height : kReferenceAspect;
}

Vector2 Camera::HalfExtents() const { return {orthographicSize_ * Aspect(), orthographicSize_}; }

Rect Camera::WorldBounds() const {
    Vector2 e = HalfExtents();
    Vector3 p = GetTransform().Position();
    return {p.x - e.x, p.y - e.y, 2 * e.x, 2 * e.y};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = PixelRect();
    return {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = PixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector2 e = HalfExtents();
    // The viewport centre (0.5, 0.5) is the camera's position. At size 5.4 and 16:9, x = 1 gives
    // local x 9.6, the right edge.
    Vector3 local{(v.x - 0.5f) * 2 * e.x, (v.y - 0.5f) * 2 * e.y, v.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    const Transform& t = GetTransform();
    // Undoes ViewportToWorldPoint in reverse: position off first, then rotation.
    Vector3 local = t.Rotation().Inverse() * (w - t.Position());
    Vector2 e = HalfExtents();
    return {e.x > 0 ? local.x / (2 * e.x) + 0.5f : 0.5f, e.y > 0 ? local.y / (2 * e.y) + 0.5f : 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

}  // namespace engine
