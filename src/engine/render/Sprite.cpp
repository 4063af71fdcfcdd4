/*
 * Places a rectangle of a texture in world units and in texture coordinates, and stores sprite
 * fields as resource paths. Loading by path is handed to the render system, whose pointers the
 * fields then hold.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/core/Json.h"
#include "engine/core/FieldTraits.h"

namespace engine {

// A scale of zero or less becomes the default, because Size divides by it.
Sprite::Sprite(std::string name, const Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : name_(std::move(name)), texture_(texture), rect_(rect), pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

Sprite* Sprite::Load(std::string_view resourcePath) { return RenderSystem::Get().LoadSprite(resourcePath); }

std::vector<Sprite*> Sprite::LoadAll(std::string_view folder) {
    std::vector<Sprite*> out;
    for (const std::string& path : Resources::List(folder, {".svg", ".png"}))
        if (Sprite* s = Load(path)) out.push_back(s);
    return out;
}

Rect Sprite::LocalBounds() const {
    Vector2 size = Size();
    // A 200 x 100 pixel rect at 100 pixels per unit with pivot (0.5, 0) gives left -1, bottom 0,
    // width 2, height 1.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 Sprite::UvMin() const {
    // Avoids dividing by zero; with UvMax's (1, 1) the range is then the whole texture.
    if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0) return {0, 0};
    return {rect_.x / texture_->Width(), rect_.y / texture_->Height()};
}

Vector2 Sprite::UvMax() const {
    if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0) return {1, 1};
    return {(rect_.x + rect_.width) / texture_->Width(), (rect_.y + rect_.height) / texture_->Height()};
}

void FieldTraits<Sprite*>::Read(const Json& j, Sprite*& v, LoadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) detail::FieldFail(ctx, "a sprite's resource path", j);
    const std::string path = j.get<std::string>();
    v = path.empty() ? nullptr : Sprite::Load(path);
    // A missing picture leaves the field empty (logged by the loader) rather than failing the file.
    if (!v && !path.empty()) Log::Warning(ctx.Where() + ": no sprite '" + path + "'");
}

Json FieldTraits<Sprite*>::Write(const Sprite* v, SaveContext&) {
    if (!v) return nullptr;
    // A sprite without a path can't be found again by Read, so it is saved as null, like an empty
    // field.
    if (v->ResourcePath().empty()) return nullptr;
    return v->ResourcePath();
}

}  // namespace engine
