#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted by a colour, optionally
// mirrored about the pivot, with its material's flash or fill as a silhouette pass.

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer final : public Renderer {
    ENGINE_TYPE(SpriteRenderer, Renderer)
public:
    static void Reflect(TypeBuilder<SpriteRenderer>& t);

    Sprite* GetSprite() const { return sprite_; }
    void SetSprite(Sprite* sprite) {
        sprite_ = sprite;
        DrawChanged();
    }
    Color GetColor() const { return color_; }
    void SetColor(Color c) {
        color_ = c;
        DrawChanged();
    }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool f) {
        flipX_ = f;
        DrawChanged();
    }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool f) {
        flipY_ = f;
        DrawChanged();
    }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;
    /// Its quad as it would be drawn now; false when it draws nothing (no sprite, no alpha). The
    /// render system keeps it between frames and asks again only after a change (DrawVersion, the
    /// transform's version, the sorting layers).
    bool MakeQuad(QuadDraw& out) const;

private:
    /// The four world corners (bottom-left, bottom-right, top-right, top-left) and the uv range.
    void Corners(Vector2 out[4], Vector2& uvMin, Vector2& uvMax) const;

    Sprite* sprite_ = nullptr;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
