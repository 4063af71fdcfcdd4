/*
 * Builds the geometry of sprites and raw textures: each Populate opens a batch with its texture
 * and adds one quad, or for a filled image the part AddFilled cuts out. SetSprite derives frame_
 * from the sprite once, and drawing, sizing and aspect read only frame_, so a frame set directly
 * works without a sprite. Local y grows upwards while v grows downwards, which is why v is flipped
 * where the two meet.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(Image)
ENGINE_REGISTER(RawImage)

void RawImage::Reflect(engine::TypeBuilder<RawImage>& t) { t.Field("uvRect", &RawImage::uvRect_); }

void Image::Reflect(engine::TypeBuilder<Image>& t) {
    // The sprite and the fill amount go through their setters, which keep frame_ in step and the
    // amount within 0 to 1; the other values are written straight to their fields.
    t.Property<Sprite*>("sprite", [](const Image& i) { return i.sprite_; },
                        [](Image& i, Sprite* s) { i.SetSprite(s); })
        .Field("material", &Image::materialField_)
        .Field("imageType", &Image::type_)
        .Field("fillMethod", &Image::fillMethod_)
        .Property<float>("fillAmount", [](const Image& i) { return i.fillAmount_; },
                         [](Image& i, float a) { i.SetFillAmount(a); })
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Field("preserveAspect", &Image::preserveAspect_);
}

namespace ui {

namespace {

// Follows a ray from c, which must lie in or on the rectangle, to the nearest side ahead. In a 100
// by 50 rectangle at the origin, from (50, 25) at 45 degrees, the right side is 70.7 away and the
// top 35.4, so the result is (75, 50).
Vector2 BoundaryPoint(Rect r, Vector2 c, float degrees) {
    float a = degrees * kDeg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.XMax() - c.x) / d.x);
    // The cosine of 90 degrees comes out as about -4e-8 in float; without the threshold a ray up
    // the left side would meet that side at distance 0 and collapse onto its start.
    if (d.x < -1e-6f) t = std::min(t, (r.XMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.YMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.YMin() - c.y) / d.y);
    if (t > 1e29f) t = 0;
    return {c.x + d.x * t, c.y + d.y * t};
}

}  // namespace

void AddFilled(UiMesh& mesh, Rect r, Color color, Vector2 uvMin, Vector2 uvMax, FillMethod method, int origin,
               bool clockwise, float amount) {
    amount = math::Clamp01(amount);
    // uvAt divides by the size, so an empty rectangle must leave here.
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
    auto uvAt = [&](Vector2 p) {
        float fx = (p.x - r.x) / r.width, fy = (p.y - r.y) / r.height;
        return Vector2{uvMin.x + fx * (uvMax.x - uvMin.x), uvMax.y - fy * (uvMax.y - uvMin.y)};
    };
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        Rect f = r;
        if (method == FillMethod::Horizontal) {
            f.width = r.width * amount;
            if (origin == 1) f.x = r.XMax() - f.width;
        } else {
            f.height = r.height * amount;
            if (origin == 1) f.y = r.YMax() - f.height;
        }
        Vector2 a = uvAt({f.x, f.YMax()}), b = uvAt({f.XMax(), f.y});
        mesh.AddQuad({f.x, f.y}, {f.XMax(), f.YMax()}, color, a, b);
        return;
    }
    // Radial fills: a fan around a centre, from a start angle over a signed sweep.
    Vector2 centre;
    float start, sweep;
    // The origin wraps into 0 to 3, negatives included: -1 gives 3.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial360) {
        static const float dir[4] = {270, 180, 90, 0};  // bottom, left, top, right
        centre = r.Center();
        start = dir[origin];
        sweep = 360 * amount;
    } else if (method == FillMethod::Radial180) {
        static const float inward[4] = {90, 0, 270, 180};
        static const Vector2 mid[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = {r.x + mid[origin].x * r.width, r.y + mid[origin].y * r.height};
        // Bottom origin, clockwise: the start is 90 + 90 = 180, along the bottom edge to the left,
        // and the full sweep runs over the top to 0.
        start = clockwise ? inward[origin] + 90 : inward[origin] - 90;
        sweep = 180 * amount;
    } else {
        static const float diagonal[4] = {45, 315, 225, 135};
        static const Vector2 corner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = {r.x + corner[origin].x * r.width, r.y + corner[origin].y * r.height};
        start = clockwise ? diagonal[origin] + 45 : diagonal[origin] - 45;
        sweep = 90 * amount;
    }
    const float sign = clockwise ? -1.f : 1.f;
    // Corners inside the sweep, ordered by how far along the sweep they lie.
    struct Stop {
        float along;
        Vector2 p;
    };
    Stop stops[6];
    int n = 0;
    stops[n++] = {0, BoundaryPoint(r, centre, start)};
    const Vector2 corners[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
    for (const Vector2& c : corners) {
        Vector2 d = c - centre;
        if (d.SqrMagnitude() < 1e-6f) continue;
        float ang = std::atan2(d.y, d.x) * kRad2Deg;
        // Start 270, clockwise, corner at -135: (-135 - 270) * -1 = 405, wrapped to 45 degrees
        // along the sweep.
        float along = math::Repeat((ang - start) * sign, 360.f);
        // Corners at either end of the sweep are left out, as the boundary points already stand
        // there and would make empty triangles.
        if (along > 1e-4f && along < sweep - 1e-4f) stops[n++] = {along, c};
    }
    stops[n++] = {sweep, BoundaryPoint(r, centre, start + sign * sweep)};
    // (At most six: sorted in place. GCC 12 misreads std::sort's inlined insertion sort on so
    // small an array as reading past it.)
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && stops[j].along < stops[j - 1].along; --j) std::swap(stops[j], stops[j - 1]);
    if (mesh.batches.empty()) mesh.Begin(nullptr);
    int c = mesh.AddVertex({centre, color, uvAt(centre)});
    int prev = mesh.AddVertex({stops[0].p, color, uvAt(stops[0].p)});
    for (int i = 1; i < n; ++i) {
        int cur = mesh.AddVertex({stops[i].p, color, uvAt(stops[i].p)});
        mesh.AddTriangle(c, prev, cur);
        prev = cur;
    }
}

}  // namespace ui

void Image::Awake() {
    Graphic::Awake();
    // A material set by code before this stays, and a blank field leaves the image without one.
    if (!material_ && (materialField_.Floats().size() || materialField_.Colors().size() || !materialField_.Name().empty()))
        material_ = materialField_;
}

void Image::SetSprite(Sprite* sprite) {
    sprite_ = sprite;
    frame_ = {};
    if (!sprite) return;
    frame_.texture = sprite->GetTexture();
    frame_.uvMin = sprite->UvMin();
    frame_.uvMax = sprite->UvMax();
    // Reference pixels: a sprite of 100 pixels per unit shows at its pixel size.
    float k = sprite->PixelsPerUnit() > 0 ? 100.f / sprite->PixelsPerUnit() : 1.f;
    // At 50 pixels per unit k is 2, so a sprite 64 pixels wide gets a native width of 128.
    frame_.nativeSize = {sprite->TextureRect().width * k, sprite->TextureRect().height * k};
}

Rect Image::DrawRect() const {
    Rect r = GetRectTransform().GetRect();
    if (!preserveAspect_ || frame_.nativeSize.x <= 0 || frame_.nativeSize.y <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float aspect = frame_.nativeSize.x / frame_.nativeSize.y;
    Vector2 pivot = GetRectTransform().Pivot();
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        // A square sprite in a 300 by 100 rectangle is 100 wide; the spare 200 is split by the
        // pivot, 0.5 leaving 100 on each side.
        return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
}

void Image::SetNativeSize() {
    GetRectTransform().SetSize(frame_.nativeSize);
}

void Image::Populate(UiMesh& mesh) {
    Rect r = DrawRect();
    Material::Overlay overlay;
    if (material_) overlay = material_->SilhouetteOverlay();
    mesh.Begin(frame_.texture, overlay.color, overlay.amount);
    if (type_ == ImageType::Filled) {
        ui::AddFilled(mesh, r, color_, frame_.uvMin, frame_.uvMax, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_);
        return;
    }
    mesh.AddQuad({r.x, r.y}, {r.XMax(), r.YMax()}, color_, frame_.uvMin, frame_.uvMax);
}

void RawImage::SetNativeSize() {
    if (texture_)
        GetRectTransform().SetSize({texture_->Width() * uvRect_.width, texture_->Height() * uvRect_.height});
}

void RawImage::Populate(UiMesh& mesh) {
    Rect r = GetRectTransform().GetRect();
    mesh.Begin(texture_);
    // uvRect is in the bottom-up convention of designers: (0, 0) is the texture's bottom-left.
    Vector2 uvMin{uvRect_.x, 1 - uvRect_.YMax()}, uvMax{uvRect_.XMax(), 1 - uvRect_.y};
    // The upper half of the texture, uvRect (0, 0.5, 1, 0.5), gives v from 0 to 0.5.
    mesh.AddQuad({r.x, r.y}, {r.XMax(), r.YMax()}, color_, uvMin, uvMax);
}

}  // namespace engine
