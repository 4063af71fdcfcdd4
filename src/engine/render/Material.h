#pragma once
// Material: a small bag of named shader properties that the renderers read. SDL_Renderer has no
// shaders, so each property the game uses is emulated:
//   "_FlashAmount" / "_FlashColor"  a second pass of the white silhouette in that colour at
//                                   alpha = amount x alpha, which gives lerp(texture, colour, amount);
//   "_FillPhase" / "_FillColor"     the same technique for skeleton slots and fills;
//   "_TintColor" / "_Size"          the tint and strength of a frame blur.
// Materials are values: every renderer has its own copy, so changing one flashes one sprite.
//
// Designers write a material as an object {"name": "...", "floats": {...}, "colors": {...}} or
// as the resource path of a JSON file of that shape.

#include <string>
#include <string_view>

#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    /// The sprite material with the flash properties (amount 0, colour white).
    static Material Flash();
    /// The fill material of skeleton slots (phase 0, colour white).
    static Material Fill();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool HasProperty(std::string_view name) const;
    /// 0 (and no log) when it has no such float.
    float GetFloat(std::string_view name) const;
    /// White when it has no such colour.
    Color GetColor(std::string_view name) const;
    /// Sets (and adds, when missing) a property.
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);

    const OrderedMap<std::string, float>& Floats() const { return floats_; }
    const OrderedMap<std::string, Color>& Colors() const { return colors_; }

    /// The silhouette pass this material asks for: flash first, else fill. Amount 0: none.
    struct Overlay {
        Color color = Color::White();
        float amount = 0;
    };
    Overlay SilhouetteOverlay() const;

    bool operator==(const Material&) const = default;

private:
    std::string name_;
    OrderedMap<std::string, float> floats_;
    OrderedMap<std::string, Color> colors_;
};

template <>
struct FieldTraits<Material> {
    static void Read(const Json& j, Material& v, LoadContext& ctx);
    static Json Write(const Material& v, SaveContext& ctx);
};

}  // namespace engine
