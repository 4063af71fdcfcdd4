/*
 * Keeps a material's named floats and colours, works out the silhouette tint they ask for, and
 * reads and writes them as JSON. Flash and Fill set up the very property names that
 * SilhouetteOverlay looks for, so a name changed in one place must change in the other. Reading
 * goes through SetFloat and SetColor, as code does.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Json.h"
#include "engine/core/FieldTraits.h"

namespace engine {

// The amount starts at 0, so nothing shows until it is raised.
Material Material::Flash() {
    Material m("Flash");
    m.SetFloat("_FlashAmount", 0);
    m.SetColor("_FlashColor", Color::White());
    return m;
}

Material Material::Fill() {
    Material m("Fill");
    m.SetFloat("_FillPhase", 0);
    m.SetColor("_FillColor", Color::White());
    return m;
}

bool Material::HasProperty(std::string_view name) const {
    return floats_.ContainsKey(name) || colors_.ContainsKey(name);
}

// A missing property reads as 0, the same as one stored as 0; HasProperty tells them apart.
// Colours fall back to white.
float Material::GetFloat(std::string_view name) const {
    if (floats_.empty()) return 0;
    const float* v = floats_.Find(name);
    return v ? *v : 0.f;
}

Color Material::GetColor(std::string_view name) const {
    if (colors_.empty()) return Color::White();
    const Color* v = colors_.Find(name);
    return v ? *v : Color::White();
}

// A property already there is changed in place: only a new name is copied.
void Material::SetFloat(std::string_view name, float value) {
    if (float* v = floats_.Find(name)) *v = value;
    else floats_.Set(std::string(name), value);
}
void Material::SetColor(std::string_view name, Color value) {
    if (Color* v = colors_.Find(name)) *v = value;
    else colors_.Set(std::string(name), value);
}

// The flash wins over the fill when both are above 0, and the fill returns once the flash is back
// at 0. Colours alone give no overlay. Amounts are clamped, so 1.5 counts as 1.
Material::Overlay Material::SilhouetteOverlay() const {
    if (floats_.empty()) return {};
    static const std::string flashAmount = "_FlashAmount", flashColor = "_FlashColor";
    static const std::string fillPhase = "_FillPhase", fillColor = "_FillColor";
    if (const float* a = floats_.Find(flashAmount); a && *a > 0) {
        const Color* c = colors_.Find(flashColor);
        return {c ? *c : Color::White(), math::Clamp01(*a)};
    }
    if (const float* a = floats_.Find(fillPhase); a && *a > 0) {
        const Color* c = colors_.Find(fillColor);
        return {c ? *c : Color::White(), math::Clamp01(*a)};
    }
    return {};
}

// Accepts null (a default material), a resource path or an object. The target is reset first, so
// no property of its former value survives.
void FieldTraits<Material>::Read(const Json& j, Material& v, LoadContext& ctx) {
    v = Material();
    if (j.is_null()) return;
    Json doc;
    if (j.is_string()) {
        auto loaded = Resources::LoadJson(j.get<std::string>());
        // Fail must not return here, since `loaded` is dereferenced right after.
        if (!loaded) ctx.Fail("no material at '" + j.get<std::string>() + "'");
        doc = std::move(*loaded);
        // The path serves as the name unless the document has a "name" of its own, which replaces
        // it in the loop below.
        v.SetName(j.get<std::string>());
    } else if (j.is_object()) {
        doc = j;
    } else {
        detail::FieldFail(ctx, "a material object or resource path", j);
    }
    if (!doc.is_object()) ctx.Fail("a material is an object of \"floats\" and \"colors\"");
    // ctx.field is lengthened while a part is read, so that a fault in the floats of "material" is
    // reported at "material.floats"; the saved text is put back at the end.
    std::string field = ctx.field;
    for (auto& [key, value] : doc.items()) {
        if (key == "name") {
            if (!value.is_string()) detail::FieldFail(ctx, "a text", value);
            v.SetName(value.get<std::string>());
        } else if (key == "floats") {
            OrderedMap<std::string, float> floats;
            ctx.field = field + ".floats";
            FieldTraits<OrderedMap<std::string, float>>::Read(value, floats, ctx);
            for (auto& [n, f] : floats) v.SetFloat(n, f);
        } else if (key == "colors") {
            OrderedMap<std::string, Color> colors;
            ctx.field = field + ".colors";
            FieldTraits<OrderedMap<std::string, Color>>::Read(value, colors, ctx);
            // The "type" key is let through unread; any other unknown key is a failure, so a
            // misspelt one does not pass unnoticed.
            for (auto& [n, c] : colors) v.SetColor(n, c);
        } else if (key != "type") {
            ctx.field = field + "." + key;
            ctx.Fail("unknown material key (expected name, floats, colors)");
        }
    }
    ctx.field = field;
}

// Writes the values in full even when they came from a resource path; the path then remains only
// as the name, if that was not replaced. Empty maps are written too, an empty name is not.
Json FieldTraits<Material>::Write(const Material& v, SaveContext& ctx) {
    Json o = Json::object();
    if (!v.Name().empty()) o["name"] = v.Name();
    o["floats"] = FieldTraits<OrderedMap<std::string, float>>::Write(v.Floats(), ctx);
    o["colors"] = FieldTraits<OrderedMap<std::string, Color>>::Write(v.Colors(), ctx);
    return o;
}

}  // namespace engine
