#pragma once
// Image: a sprite (or a plain colour without one) in a widget's rectangle. Simple or filled; a
// filled image shows fillAmount (0-1) of itself, horizontally, vertically or radially (90, 180 or
// 360 degrees, from a chosen origin, clockwise or not). SetNativeSize sizes the rectangle to the
// sprite. The material's flash drives the draw command's flash pass.
//
// RawImage: a texture with a uv rectangle (avatars, render targets).

#include <optional>

#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;
class Texture;

/// The part of a texture an image shows and its size in reference pixels.
struct SpriteFrame {
    const Texture* texture = nullptr;
    Vector2 uvMin{0, 0}, uvMax{1, 1};  // texture coordinates, v down
    Vector2 nativeSize{100, 100};
};

enum class ImageType { Simple, Filled };
ENGINE_ENUM_NAMES(ImageType, Simple, Filled)
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
ENGINE_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

class Image : public Graphic {
    ENGINE_TYPE(Image, Graphic)
public:
    ImageType GetImageType() const { return type_; }
    void SetImageType(ImageType t) { type_ = t; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float a) { fillAmount_ = math::Clamp01(a); }
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: 0 bottom-left, 1 top-left,
    /// 2 top-right, 3 bottom-right. Radial180 and Radial360: 0 bottom, 1 left, 2 top, 3 right.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }

    /// The sprite shown (nullptr: a plain colour).
    Sprite* GetSprite() const { return sprite_; }
    void SetSprite(Sprite* sprite);
    /// The texture part shown: the sprite's, or one set directly.
    const SpriteFrame& Frame() const { return frame_; }
    void SetFrame(const SpriteFrame& f) { frame_ = f, sprite_ = nullptr; }
    bool HasTexture() const { return frame_.texture != nullptr; }
    /// Sizes the rectangle to the sprite's native size.
    void SetNativeSize();

    /// The material (its flash or fill becomes the silhouette pass), or nullptr for none.
    const Material* GetMaterial() const { return material_ ? &*material_ : nullptr; }
    Material* GetMaterial() { return material_ ? &*material_ : nullptr; }
    void SetMaterial(const Material& m) { material_ = m; }
    /// Back to no material (the plain widget look).
    void ClearMaterial() { material_.reset(); }

    void Populate(UiMesh& mesh) override;

    static void Reflect(engine::TypeBuilder<Image>& t);

protected:
    /// The rectangle drawn: the widget's, or the sprite's aspect inside it.
    Rect DrawRect() const;

    SpriteFrame frame_;
    Sprite* sprite_ = nullptr;
    std::optional<Material> material_;
    Material materialField_;  // the designers' material; copied into material_ at creation
    void Awake() override;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

class RawImage : public Graphic {
    ENGINE_TYPE(RawImage, Graphic)
public:
    const Texture* GetTexture() const { return texture_; }
    void SetTexture(const Texture* t) { texture_ = t; }
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }
    void SetNativeSize();
    void Populate(UiMesh& mesh) override;

    static void Reflect(engine::TypeBuilder<RawImage>& t);

private:
    const Texture* texture_ = nullptr;
    Rect uvRect_{0, 0, 1, 1};
};

namespace ui {
/// The filled part of a rectangle as a triangle fan (first point the centre) or a quad; uvs map
/// the rectangle linearly onto uvMin..uvMax.
void AddFilled(UiMesh& mesh, Rect rect, Color color, Vector2 uvMin, Vector2 uvMax, FillMethod method, int origin,
               bool clockwise, float amount);
}  // namespace ui

}  // namespace engine
