#pragma once
// The little the UI needs of a camera, in one place: the main camera, and a camera's view
// (pose, orthographic size, viewport in drawable pixels, screen-to-world).

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct CameraView {
    Vector3 position;
    Quaternion rotation;
    float orthographicSize = 5.4f;
    /// The camera's viewport in drawable pixels, origin bottom-left.
    Rect pixelRect;
};

namespace cameralink {
/// The main camera of the loaded scene, or nullptr.
Component* MainCamera();
/// Whether the component is a camera.
bool IsCamera(const Component* c);
std::optional<CameraView> ViewOf(const Component* camera);
/// A drawable pixel (origin bottom-left) to a world point on the z = 0 plane.
Vector3 ScreenToWorld(const Component* camera, Vector2 pixel);
/// The drawable area used without a camera: the screen letterboxed to 16:9.
Rect DefaultPixelRect();
}  // namespace cameralink

}  // namespace engine
