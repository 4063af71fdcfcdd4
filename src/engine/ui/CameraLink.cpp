#include "engine/ui/CameraLink.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"

namespace engine::cameralink {

Component* MainCamera() { return nullptr; }
bool IsCamera(const Component*) { return false; }
std::optional<CameraView> ViewOf(const Component*) { return std::nullopt; }
Vector3 ScreenToWorld(const Component*, Vector2 pixel) { return {pixel.x, pixel.y, 0}; }

Rect DefaultPixelRect() {
    float w = 1920, h = 1080;
    if (World* world = World::TryCurrent()) {
        w = static_cast<float>(world->Input().ScreenWidth());
        h = static_cast<float>(world->Input().ScreenHeight());
    }
    if (w <= 0 || h <= 0) return {0, 0, 1920, 1080};
    const float aspect = 16.f / 9.f;
    if (w / h > aspect) {
        float vw = h * aspect;
        return {(w - vw) / 2, 0, vw, h};
    }
    float vh = w / aspect;
    return {0, (h - vh) / 2, w, vh};
}

}  // namespace engine::cameralink
