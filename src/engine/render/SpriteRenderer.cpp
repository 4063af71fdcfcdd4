/*
 * Turns a sprite, a tint and two flip flags into one textured quad in world space. Corners does
 * the geometry, and both GetBounds and MakeQuad build on it, so culling and drawing see the same
 * mirrored, transformed shape. Draw only forwards what MakeQuad yields, and a sprite that shows
 * nothing adds nothing to the list. Reflected properties go through the same setters as code does.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer)

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    // Written through the setters, so that what the render system keeps of it stays fresh.
    t.Property<Sprite*>(
         "sprite", [](const SpriteRenderer& r) { return r.sprite_; },
         [](SpriteRenderer& r, Sprite* s) { r.SetSprite(s); })
        .Property<Color>(
            "color", [](const SpriteRenderer& r) { return r.color_; }, [](SpriteRenderer& r, Color c) { r.SetColor(c); })
        .Property<bool>(
            "flipX", [](const SpriteRenderer& r) { return r.flipX_; }, [](SpriteRenderer& r, bool f) { r.SetFlipX(f); })
        .Property<bool>(
            "flipY", [](const SpriteRenderer& r) { return r.flipY_; }, [](SpriteRenderer& r, bool f) { r.SetFlipY(f); });
}

// Needs a sprite: sprite_ is dereferenced unchecked, so both callers test it first.
void SpriteRenderer::Corners(Vector2 out[4], Vector2& uvMin, Vector2& uvMax) const {
    Rect r = sprite_->LocalBounds();
    float l = r.XMin(), rt = r.XMax(), b = r.YMin(), t = r.YMax();
    uvMin = sprite_->UvMin();
    uvMax = sprite_->UvMax();
    // Mirroring about the pivot: the rectangle mirrors and the picture with it.
    if (flipX_) {
        // Negating and swapping the edges keeps l below rt: -1..3 becomes -3..1. The corner order
        // therefore stays the same, and the uv swap alone mirrors the picture.
        float nl = -rt, nr = -l;
        l = nl;
        rt = nr;
        std::swap(uvMin.x, uvMax.x);
    }
    if (flipY_) {
        float nb = -t, nt = -b;
        b = nb;
        t = nt;
        std::swap(uvMin.y, uvMax.y);
    }
    const Matrix4x4& m = GetTransform().LocalToWorld();
    const Vector2 local[4] = {{l, b}, {rt, b}, {rt, t}, {l, t}};
    for (int i = 0; i < 4; ++i) {
        Vector3 w = m.MultiplyPoint({local[i].x, local[i].y, 0});
        out[i] = {w.x, w.y};
    }
}

Bounds SpriteRenderer::GetBounds() const {
    if (!sprite_) return Renderer::GetBounds();
    Vector2 c[4];
    Vector2 a, b;
    Corners(c, a, b);
    Vector3 p[4] = {c[0], c[1], c[2], c[3]};
    Bounds box = Bounds::Around(p, 4);
    // The corners carry only x and y, so the depth is put back from the object's position.
    box.center.z = GetTransform().Position().z;
    return box;
}

bool SpriteRenderer::MakeQuad(QuadDraw& q) const {
    // Tested before q is touched, so a false return leaves the caller's quad as it was.
    if (!sprite_ || color_.a <= 0) return false;
    const DrawCommand h = Header(DrawSpace::World);
    q.texture = sprite_->GetTexture();
    Corners(q.corners, q.uvMin, q.uvMax);
    const Matrix4x4& m = GetTransform().LocalToWorld();
    float sx = std::hypot(m.m[0][0], m.m[0][1]), sy = std::hypot(m.m[1][0], m.m[1][1]);
    float ppu = sprite_->PixelsPerUnit();
    // The smaller of the two scales decides: 2 and 3 at 100 pixels per unit give 0.02. Zero or
    // negative pixels per unit give 0 instead of a division.
    q.texelSize = ppu > 0 ? std::min(sx, sy) / ppu : 0.f;
    q.color = color_;
    q.sortingLayer = h.sortingLayer;
    q.sortingOrder = h.sortingOrder;
    q.sourceId = h.sourceId;
    q.flashColor = h.flashColor;
    q.flashAmount = h.flashAmount;
    return true;
}

void SpriteRenderer::Draw(DrawList& list) {
    QuadDraw q;
    if (MakeQuad(q)) list.AddQuad(q);
}

}  // namespace engine
