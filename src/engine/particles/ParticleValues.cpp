/*
 * Samples curves and gradients keyed over a particle's life, and converts the designer value types
 * from and to JSON. Both Evaluate methods share one key search that relies on ascending key times;
 * the curve and gradient Read methods establish that order by sorting after the last key is
 * parsed. The range types collapse equal ends to a single value on Write, which their Read turns
 * back into equal ends.
 */
#include "engine/particles/ParticleValues.h"

#include <algorithm>
#include "engine/core/Json.h"
#include "engine/core/FieldTraits.h"

namespace engine {

namespace {
template <typename K, typename V, typename Lerp>
V EvaluateKeys(const std::vector<K>& keys, float t, V fallback, V K::*value, Lerp lerp) {
    if (keys.empty()) return fallback;
    if (!(t > keys.front().time)) return keys.front().*value;  // NaN too: it finds no key pair
    if (t >= keys.back().time) return keys.back().*value;
    // Finds the first key later than t. The returns above ensure that one exists and that it is
    // not the first key, so both `it` and `it - 1` can be read.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const K& k) { return x < k.time; });
    const K& hi = *it;
    const K& lo = *(it - 1);
    float span = hi.time - lo.time;
    return lerp(lo.*value, hi.*value, span > 0 ? (t - lo.time) / span : 0.f);
}

float KeyTime(const Json& k, LoadContext& ctx) {
    float t = 0;
    FieldTraits<float>::Read(k[0], t, ctx);
    if (t < 0 || t > 1) ctx.Fail("key times run from 0 to 1");
    return t;
}
}  // namespace

float FloatCurve::Evaluate(float t) const {
    return EvaluateKeys(keys, t, 1.f, &Key::value, [](float a, float b, float u) { return a + (b - a) * u; });
}

Color ColorGradient::Evaluate(float t) const {
    return EvaluateKeys(keys, t, Color::White(), &Key::color,
                        [](Color a, Color b, float u) { return Color::Lerp(a, b, u); });
}

void FieldTraits<FloatRange>::Read(const Json& j, FloatRange& v, LoadContext& ctx) {
    if (j.is_number()) {
        v = FloatRange(j.get<float>());
        return;
    }
    // A lone number was handled above and gives min == max, which Pick returns without drawing
    // from the generator.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        detail::FieldFail(ctx, "a number or [min, max]", j);
    v = FloatRange(j[0].get<float>(), j[1].get<float>());
}
Json FieldTraits<FloatRange>::Write(const FloatRange& v, SaveContext&) {
    return v.min == v.max ? Json(v.min) : Json::array({v.min, v.max});
}

void FieldTraits<ColorRange>::Read(const Json& j, ColorRange& v, LoadContext& ctx) {
    // Two elements make a pair only if the first is itself a string or an array; an array of
    // numbers goes whole to the Color reader.
    bool pair = j.is_array() && j.size() == 2 && (j[0].is_string() || j[0].is_array());
    if (!pair) {
        Color c;
        FieldTraits<Color>::Read(j, c, ctx);
        v = ColorRange(c);
        return;
    }
    Color a, b;
    FieldTraits<Color>::Read(j[0], a, ctx);
    FieldTraits<Color>::Read(j[1], b, ctx);
    v = ColorRange(a, b);
}
Json FieldTraits<ColorRange>::Write(const ColorRange& v, SaveContext& ctx) {
    if (v.a == v.b) return FieldTraits<Color>::Write(v.a, ctx);
    return Json::array({FieldTraits<Color>::Write(v.a, ctx), FieldTraits<Color>::Write(v.b, ctx)});
}

void FieldTraits<FloatCurve>::Read(const Json& j, FloatCurve& v, LoadContext& ctx) {
    // Reading replaces the keys already held rather than adding to them.
    v.keys.clear();
    if (j.is_number()) {
        // One key is enough for a constant, since Evaluate holds it on both sides.
        v.keys.push_back({0, j.get<float>()});
        return;
    }
    if (!j.is_array()) detail::FieldFail(ctx, "a number or [[t, value], ...]", j);
    for (auto& k : j) {
        if (!k.is_array() || k.size() != 2) detail::FieldFail(ctx, "a key [t, value]", k);
        float value = 0;
        FieldTraits<float>::Read(k[1], value, ctx);
        v.keys.push_back({KeyTime(k, ctx), value});
    }
    // Stable, so keys with equal times keep their written order: [0.5, 1] followed by [0.5, 0]
    // makes the value jump from 1 to 0 at 0.5.
    std::stable_sort(v.keys.begin(), v.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}
// Always writes the key list, so a curve read from the number 2 goes out as [[0, 2]].
Json FieldTraits<FloatCurve>::Write(const FloatCurve& v, SaveContext&) {
    Json a = Json::array();
    for (auto& k : v.keys) a.push_back(Json::array({k.time, k.value}));
    return a;
}

// Has no constant shorthand as a curve does: one colour throughout takes a list with one key. An
// empty list evaluates to white.
void FieldTraits<ColorGradient>::Read(const Json& j, ColorGradient& v, LoadContext& ctx) {
    v.keys.clear();
    if (!j.is_array()) detail::FieldFail(ctx, "[[t, colour], ...]", j);
    for (auto& k : j) {
        if (!k.is_array() || k.size() != 2) detail::FieldFail(ctx, "a key [t, colour]", k);
        Color c;
        FieldTraits<Color>::Read(k[1], c, ctx);
        v.keys.push_back({KeyTime(k, ctx), c});
    }
    std::stable_sort(v.keys.begin(), v.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}
Json FieldTraits<ColorGradient>::Write(const ColorGradient& v, SaveContext& ctx) {
    Json a = Json::array();
    for (auto& k : v.keys) a.push_back(Json::array({k.time, FieldTraits<Color>::Write(k.color, ctx)}));
    return a;
}

}  // namespace engine
