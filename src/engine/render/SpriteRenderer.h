#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted by a colour, optionally
// mirrored about the pivot, with its material's flash or fill as a silhouette pass.

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
    ENGINE_TYPE(SpriteRenderer, Renderer)
public:
    static void Reflect(TypeBuilder<SpriteRenderer>& t);

    Sprite* GetSprite() const { return sprite_; }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

private:
    /// The four world corners (bottom-left, bottom-right, top-right, top-left) and the uv range.
    void Corners(Vector2 out[4], Vector2& uvMin, Vector2& uvMax) const;

    Sprite* sprite_ = nullptr;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;

    // The last frame's quad, kept while the transform, sprite and mirroring stay the same.
    struct Quad {
        uint32_t transformVersion = 0;
        const Sprite* sprite = nullptr;
        bool flipX = false, flipY = false;
        Vector2 corners[4];
        Vector2 uvMin, uvMax;
        float texelSize = 0;  // world units per texel as drawn
    };
    Quad quad_;
};

}  // namespace engine
