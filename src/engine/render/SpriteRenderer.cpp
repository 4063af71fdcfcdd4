#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer)

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("flipX", &SpriteRenderer::flipX_)
        .Field("flipY", &SpriteRenderer::flipY_);
}

void SpriteRenderer::Corners(Vector2 out[4], Vector2& uvMin, Vector2& uvMax) const {
    Rect r = sprite_->LocalBounds();
    float l = r.XMin(), rt = r.XMax(), b = r.YMin(), t = r.YMax();
    uvMin = sprite_->UvMin();
    uvMax = sprite_->UvMax();
    // Mirroring about the pivot: the rectangle mirrors and the picture with it.
    if (flipX_) {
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
    box.center.z = GetTransform().Position().z;
    return box;
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite_ || color_.a <= 0) return;
    DrawCommand h = Header(DrawSpace::World);
    h.texture = sprite_->GetTexture();
    const Transform& t = GetTransform();
    const uint32_t version = t.Version();
    if (quad_.transformVersion != version || quad_.sprite != sprite_ || quad_.flipX != flipX_ ||
        quad_.flipY != flipY_) {
        Corners(quad_.corners, quad_.uvMin, quad_.uvMax);
        const Matrix4x4& m = t.LocalToWorld();
        float sx = std::hypot(m.m[0][0], m.m[0][1]), sy = std::hypot(m.m[1][0], m.m[1][1]);
        float ppu = sprite_->PixelsPerUnit();
        quad_.texelSize = ppu > 0 ? std::min(sx, sy) / ppu : 0.f;
        quad_.transformVersion = version;
        quad_.sprite = sprite_;
        quad_.flipX = flipX_;
        quad_.flipY = flipY_;
    }
    h.texelSize = quad_.texelSize;
    list.AddQuad(h, quad_.corners, color_, quad_.uvMin, quad_.uvMax);
}

}  // namespace engine
