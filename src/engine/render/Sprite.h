#pragma once
// Sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale (100 at the reference
// resolution, so a 100-pixel-wide picture is one world unit wide).
//
// Sprites load by resource path ("Heroes/Archer" -> assets/Resources/Heroes/Archer.svg or .png),
// are cached by the current world's render system and live as long as the world. SVG files are
// rasterised once, at the size they are drawn on this screen, and their pixel size is the SVG's
// own width and height (or viewBox). The root <svg> element may carry data-pivot="x y" (0-1,
// bottom-left origin; default centre) and data-ppu="100". Headless, only the sizes are read.
//
// A designer field of type engine::Sprite* is written as the resource path (or null).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.f;

    /// `rect` in the texture's pixels (Texture::Width/Height), origin top-left as in the image;
    /// `pivot` in 0-1 of the rect, origin bottom-left.
    Sprite(std::string name, const Texture* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit);

    /// The sprite of a resource path, or nullptr (logged) when no picture is there.
    static Sprite* Load(std::string_view resourcePath);
    /// Every sprite of a resource folder (not its sub-folders), sorted by name.
    static std::vector<Sprite*> LoadAll(std::string_view resourceFolder);

    const std::string& Name() const { return name_; }
    /// The resource path it was loaded from (empty when made in code).
    const std::string& ResourcePath() const { return resourcePath_; }
    const Texture* GetTexture() const { return texture_; }
    Rect TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// Size in world units at scale 1.
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    /// The local rectangle at scale 1, around the pivot: x, y = left, bottom.
    Rect LocalBounds() const;
    /// Texture coordinates for DrawList::AddQuad (image convention, v down).
    Vector2 UvMin() const;
    Vector2 UvMax() const;

private:
    friend class RenderSystem;
    std::string name_;
    std::string resourcePath_;
    const Texture* texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

template <>
struct FieldTraits<Sprite*> {
    static void Read(const Json& j, Sprite*& v, LoadContext& ctx);
    static Json Write(const Sprite* v, SaveContext&);
};

}  // namespace engine
