#pragma once
// ZBExtCameraOrtho: the camera arithmetic every scene needs: the half-size of the view, its edges
// and corners in world units, whether an object is on screen, a random on-screen point, the
// mouse's world position, and the camera's move and zoom tweens under fixed ids. Most operations
// work on the main camera whatever camera is passed (there is one camera per scene).
// AspectRatio: letterboxes the main camera's viewport to a target aspect ratio.

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class ZBExtCameraOrtho {
public:
    static constexpr const char* TweenCameraMove = "TweenCameraMove";
    static constexpr const char* TweenCameraZoom = "TweenCameraZoom";

    /// (size * screen width / screen height, size); (0, 0) with a line for a perspective camera.
    static engine::Vector2 Extents(const engine::Camera& camera);
    /// A box centred on the camera's (x, y) at z 0; empty with a line for a perspective camera.
    static engine::Bounds OrthographicBounds(const engine::Camera& camera);
    static engine::Vector2 BoundsMin(const engine::Camera& camera);
    static engine::Vector2 BoundsMax(const engine::Camera& camera);

    // Edges of the main camera's view.
    static float Left(const engine::Camera* camera = nullptr);
    static float Right(const engine::Camera* camera = nullptr);
    static float Bottom(const engine::Camera* camera = nullptr);
    static float Top(const engine::Camera* camera = nullptr);
    static engine::Vector2 BottomLeft(const engine::Camera* camera = nullptr);
    static engine::Vector2 BottomRight(const engine::Camera* camera = nullptr);
    static engine::Vector2 TopLeft(const engine::Camera* camera = nullptr);
    static engine::Vector2 TopRight(const engine::Camera* camera = nullptr);
    /// Strictly inside the main camera's view widened by margin on every side.
    static bool Include(const engine::Camera* camera, const engine::Transform& t, float margin);
    /// A point of the view inset by the margins.
    static engine::Vector2 RandomPos(const engine::Camera* camera, float marginX, float marginY);
    /// The world point under the mouse through the main camera (on the camera's plane).
    static engine::Vector3 MousePos(const engine::Camera* camera = nullptr);
    static engine::Vector3 MousePos2D(const engine::Camera* camera = nullptr);

    /// Places the camera at (pos.x, pos.y, -10) at once.
    static void SetPos2D(engine::Camera& camera, engine::Vector2 pos);
    /// Replaces the running move: the main camera to (pos.x, pos.y, -10) in game time.
    static engine::Tween Move(const engine::Camera* camera, engine::Vector2 pos, float duration);
    /// Replaces the running zoom: the main camera's orthographic size, in game time.
    static engine::Tween Zoom(const engine::Camera* camera, float size, float duration);
    /// Zoom and move together (from fromOrthoSize at once unless it is -1).
    static void Focus(const engine::Camera* camera, engine::Vector2 pos, float size, float duration,
                      float fromOrthoSize, engine::Ease ease);
};

class AspectRatio {
public:
    static constexpr float Ratio16_9 = 16.f / 9.f;
    /// Letterboxes the main camera's viewport to the target aspect ratio.
    static void ForceTo(float targetaspect);
};
