/*
 * Turns Component pointers into camera answers by dynamic_cast, so a null pointer or some other
 * component counts as no camera. ViewOf and DefaultPixelRect both pass their area through
 * FitCanvas, so the pixel rectangle has the same shape with or without a camera.
 */
#include "engine/ui/CameraLink.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine::cameralink {

Component* MainCamera() { return World::TryCurrent() ? Camera::Main() : nullptr; }

bool IsCamera(const Component* c) { return dynamic_cast<const Camera*>(c) != nullptr; }

namespace {
/// The 16:9 canvas inside a viewport, as the render system maps screen space.
Rect FitCanvas(Rect area) {
    // The smaller ratio lets both sides fit: a 1000x1000 area gives 1000x562.5, centred with
    // 218.75 pixels left over above and below.
    float k = std::min(area.width / Camera::kReferenceWidth, area.height / Camera::kReferenceHeight);
    float w = Camera::kReferenceWidth * k, h = Camera::kReferenceHeight * k;
    return {area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h};
}
}  // namespace

std::optional<CameraView> ViewOf(const Component* component) {
    auto* cam = dynamic_cast<const Camera*>(component);
    if (!cam || !cam->IsActiveAndEnabled()) return std::nullopt;
    CameraView v;
    const Transform& t = cam->GetTransform();
    v.position = t.Position();
    v.rotation = t.Rotation();
    v.orthographicSize = cam->OrthographicSize();
    Rect px = cam->PixelRect();
    Rect fit = FitCanvas(px);
    // The canvas spans the camera's view height when the viewport is 16:9 (it is letterboxed so).
    if (px.height > 0) v.orthographicSize *= fit.height / px.height;
    v.pixelRect = fit;
    return v;
}

Vector3 ScreenToWorld(const Component* component, Vector2 pixel) {
    if (auto* cam = dynamic_cast<const Camera*>(component))
        return cam->ScreenToWorldPoint({pixel.x, pixel.y, -Camera::kDefaultZ});
    // Without a camera the pixel itself becomes the world point, one unit per pixel.
    return {pixel.x, pixel.y, 0};
}

Rect DefaultPixelRect() {
    Vector2 s = Camera::ScreenSize();
    // A screen with no area yields the reference size, so callers still get a rectangle they can
    // divide by.
    if (s.x <= 0 || s.y <= 0) return {0, 0, Camera::kReferenceWidth, Camera::kReferenceHeight};
    return FitCanvas({0, 0, s.x, s.y});
}

}  // namespace engine::cameralink
