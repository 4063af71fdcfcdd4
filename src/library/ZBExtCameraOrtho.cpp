/*
 * Converts between an orthographic camera's size and world-space edges, and drives the main
 * camera's position and zoom. The edge functions, Include and the corners all derive from one box
 * around the main camera, while Extents, OrthographicBounds, BoundsMin and BoundsMax use the
 * camera passed in. Move and Zoom each own a tween id, so a new call replaces the earlier tween of
 * its kind without touching the other. Focus starts both together, and AspectRatio changes only
 * the viewport.
 */
#include "library/ZBExtCameraOrtho.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

namespace {
// Without a main camera the box is empty, so callers need no null check of their own.
engine::Bounds MainBounds() {
    Camera* main = Camera::Main();
    return main ? ZBExtCameraOrtho::OrthographicBounds(*main) : engine::Bounds{};
}
}  // namespace

Vector2 ZBExtCameraOrtho::Extents(const Camera& camera) {
    if (!camera.Orthographic()) {
        engine::Log::Info("Camera is not orthographic!", &camera);
        return {0, 0};
    }
    Vector2 screen = Camera::ScreenSize();
    float size = camera.OrthographicSize();
    // The orthographic size is half the view's height. Size 5 on a 1920 by 1080 screen gives about
    // (8.89, 5).
    return {size * screen.x / screen.y, size};
}

engine::Bounds ZBExtCameraOrtho::OrthographicBounds(const Camera& camera) {
    if (!camera.Orthographic()) {
        engine::Log::Info("The camera " + camera.Name() + " is not Orthographic!");
        return {};
    }
    Vector2 screen = Camera::ScreenSize();
    float size = camera.OrthographicSize();
    Vector3 p = camera.GetTransform().Position();
    return {{p.x, p.y, 0}, Vector3{size * screen.x / screen.y, size, 0}};
}

// For a perspective camera Extents is zero, so this and BoundsMax both return the camera's own
// position.
Vector2 ZBExtCameraOrtho::BoundsMin(const Camera& camera) {
    Vector3 p = camera.GetTransform().Position();
    return Vector2{p.x, p.y} - Extents(camera);
}

Vector2 ZBExtCameraOrtho::BoundsMax(const Camera& camera) {
    Vector3 p = camera.GetTransform().Position();
    return Vector2{p.x, p.y} + Extents(camera);
}

// The argument is ignored. A box centred on x = 2 with half-width 8 puts this edge at -6.
float ZBExtCameraOrtho::Left(const Camera*) {
    engine::Bounds b = MainBounds();
    return b.center.x - b.extents.x;
}
float ZBExtCameraOrtho::Right(const Camera*) {
    engine::Bounds b = MainBounds();
    return b.center.x + b.extents.x;
}
float ZBExtCameraOrtho::Bottom(const Camera*) {
    engine::Bounds b = MainBounds();
    return b.center.y - b.extents.y;
}
float ZBExtCameraOrtho::Top(const Camera*) {
    engine::Bounds b = MainBounds();
    return b.center.y + b.extents.y;
}
Vector2 ZBExtCameraOrtho::BottomLeft(const Camera* c) { return {Left(c), Bottom(c)}; }
Vector2 ZBExtCameraOrtho::BottomRight(const Camera* c) { return {Right(c), Bottom(c)}; }
Vector2 ZBExtCameraOrtho::TopLeft(const Camera* c) { return {Left(c), Top(c)}; }
Vector2 ZBExtCameraOrtho::TopRight(const Camera* c) { return {Right(c), Top(c)}; }

// Tests the object's position, not its drawn size, so a large object needs a margin to count while
// partly visible. A negative margin shrinks the area.
bool ZBExtCameraOrtho::Include(const Camera*, const engine::Transform& t, float margin) {
    engine::Bounds b = MainBounds();  // once: projectiles ask every frame
    Vector3 p = t.Position();
    return p.x < b.center.x + b.extents.x + margin && p.x > b.center.x - b.extents.x - margin &&
           p.y < b.center.y + b.extents.y + margin && p.y > b.center.y - b.extents.y - margin;
}

Vector2 ZBExtCameraOrtho::RandomPos(const Camera* camera, float marginX, float marginY) {
    const Camera* c = camera ? camera : Camera::Main();
    Vector2 half = c ? Extents(*c) : Vector2{};
    float r1 = engine::Random::Range(0.f, 1.f);
    float r2 = engine::Random::Range(0.f, 1.f);
    // The margin is taken off both ends: with the left edge at -8, half-width 8 and margin 1, x
    // runs from -7 to 7. Keep each margin below the half-size, or the span turns negative.
    return {Left(c) + marginX + r1 * 2 * (half.x - marginX), Bottom(c) + marginY + r2 * 2 * (half.y - marginY)};
}

Vector3 ZBExtCameraOrtho::MousePos(const Camera*) {
    Camera* main = Camera::Main();
    if (!main) return {};
    Vector2 mouse = engine::Input::MousePosition();
    return main->ScreenToWorldPoint({mouse.x, mouse.y, 0});
}

Vector3 ZBExtCameraOrtho::MousePos2D(const Camera* c) {
    Vector3 p = MousePos(c);
    // Drops the camera's depth, so the point can be compared with objects at z 0.
    return {p.x, p.y, 0};
}

// Uses the same z of -10 as Move, so a jump and a tween end at the same depth.
void ZBExtCameraOrtho::SetPos2D(Camera& camera, Vector2 pos) { camera.GetTransform().SetPosition({pos.x, pos.y, -10}); }

engine::Tween ZBExtCameraOrtho::Move(const Camera*, Vector2 pos, float duration) {
    // Stopped before the camera check, so an earlier move ends even when there is no main camera
    // to start a new one.
    engine::Tweens::Kill(TweenCameraMove);
    Camera* main = Camera::Main();
    if (!main) return {};
    // The transform is fixed when the tween starts, unlike Zoom, which looks up the main camera at
    // each step. The id is what lets the next call find and stop this move.
    return engine::Tweens::Move(main->GetTransform(), {pos.x, pos.y, -10}, duration).SetId(TweenCameraMove);
}

// A zoom from size 10 to 5 asks for pictures at 10 / 5 = 2 times the scale. Zooming out asks for
// nothing, and the test for a positive size also protects the division.
engine::Tween ZBExtCameraOrtho::Zoom(const Camera*, float size, float duration) {
    engine::Tweens::Kill(TweenCameraZoom);
    // Zooming in draws the world larger: its pictures are rasterised for that size on the way.
    if (Camera* main = Camera::Main(); main && size > 0 && size < main->OrthographicSize())
        engine::RenderSystem::Get().AskAhead(main->OrthographicSize() / size);
    // Reads and writes whatever camera is the main one at each step.
    auto get = [] {
        Camera* main = Camera::Main();
        // The zero only stands in while no main camera exists; the setter then writes nothing.
        return main ? main->OrthographicSize() : 0.f;
    };
    auto set = [](float v) {
        if (Camera* main = Camera::Main()) main->SetOrthographicSize(v);
    };
    return engine::Tweens::To(std::function<float()>(get), std::function<void(float)>(set), size, duration)
        .SetId(TweenCameraZoom);
}

void ZBExtCameraOrtho::Focus(const Camera* camera, Vector2 pos, float size, float duration, float fromOrthoSize,
                             engine::Ease ease) {
    // Applied before Zoom, because Zoom compares the target with the camera's current size to work
    // out its picture scale.
    if (fromOrthoSize != -1)
        if (Camera* main = Camera::Main()) main->SetOrthographicSize(fromOrthoSize);
    Zoom(camera, size, duration).SetEase(ease);
    Move(camera, pos, duration).SetEase(ease);
}

void AspectRatio::ForceTo(float targetaspect) {
    Camera* main = Camera::Main();
    if (!main) return;
    Vector2 screen = Camera::ScreenSize();
    // Below 1 the screen is narrower than the target and the height shrinks; otherwise the width
    // does. A 4:3 screen with a 16:9 target gives 0.75, so the view takes three quarters of the
    // height, starting at 0.125. Equal ratios give 1 and the full viewport.
    float scale = (screen.x / screen.y) / targetaspect;
    if (scale < 1)
        main->SetViewportRect({0, (1 - scale) / 2, 1, scale});
    else
        main->SetViewportRect({(1 - 1 / scale) / 2, 0, 1 / scale, 1});
}
