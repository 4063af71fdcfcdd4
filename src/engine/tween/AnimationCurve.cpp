/*
 * Curves are evaluated, edited and converted to and from JSON here. The constructor and AddKey
 * keep the keys sorted by time, and Evaluate relies on that order for its binary search. Evaluate
 * first brings the time into the range of the keys, then hands the two keys around it to Hermite.
 * The keys sit in a shared vector that is not changed once a curve holds it, so an edit swaps in a
 * new one. Reading goes through the same constructor, so keys in a JSON file may stand in any
 * order.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Reflect.h"

namespace engine {

ENGINE_REGISTER(CurveAsset)

void CurveAsset::Reflect(TypeBuilder<CurveAsset>& t) { t.Field("curve", &CurveAsset::curve); }

namespace {
// Lets Keys() return a reference even for a default curve, whose key pointer is null.
const std::vector<Keyframe>& NoKeys() {
    static const std::vector<Keyframe> none;
    return none;
}

// Blends the two values and the two tangents with cubic weights of s, the progress from a (0) to b
// (1). With flat tangents, s = 0.5 weighs both values by 0.5.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // a step
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, while s runs over 0-1, so they are scaled by the
    // segment's length.
    float m0 = a.outTangent * dt, m1 = b.inTangent * dt;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * m1;
}

// Brings a time outside [first, last] back inside, by the wrap mode of that side.
float Wrap(float time, float first, float last, CurveWrap wrap) {
    float length = last - first;
    if (length <= 0 || wrap == CurveWrap::Clamp) return std::clamp(time, first, last);
    float u = time - first;
    if (wrap == CurveWrap::Loop) return first + math::Repeat(u, length);
    // A ping-pong cycle is there and back, twice the length. For keys from 0 to 2, time 3 gives
    // cycle 3, which is past 2 and folds back to 4 - 3 = 1.
    float cycle = math::Repeat(u, 2 * length);
    return first + (cycle > length ? 2 * length - cycle : cycle);
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    // The sort is stable, so keys with equal times keep the order they were given in, which
    // decides the value on each side of a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Two points at the same time have no slope; 0 avoids the division by zero. From (0, 0) to (2,
    // 10) the slope is 5, and Hermite's cubic terms then cancel to leave 10 * s.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.f;
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

const std::vector<Keyframe>& AnimationCurve::Keys() const { return keys_ ? *keys_ : NoKeys(); }

size_t AnimationCurve::AddKey(Keyframe key) {
    // Copy on write: other copies keep their keys.
    auto keys = std::make_shared<std::vector<Keyframe>>(Keys());
    // A new key goes after those with the same time: adding time 1 to keys at 0, 1, 1, 2 returns
    // index 3.
    auto at = std::upper_bound(keys->begin(), keys->end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // Taken before the insert, which may reallocate and leave the iterator invalid.
    size_t index = static_cast<size_t>(at - keys->begin());
    keys->insert(at, key);
    keys_ = std::move(keys);
    return index;
}

float AnimationCurve::Evaluate(float time) const {
    const auto& keys = Keys();
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    float first = keys.front().time, last = keys.back().time;
    // Only times strictly outside are wrapped, so a looping curve still gives its last key's value
    // exactly at the last time, and starts over just after it.
    if (time < first) time = Wrap(time, first, last, preWrap_);
    else if (time > last) time = Wrap(time, first, last, postWrap_);
    // Not a number (nor a wrapped infinity) compares as nothing: it would find no key pair.
    if (!(time > first)) return keys.front().value;
    if (time >= last) return keys.back().value;
    // The checks above leave first < time < last, so a key exists on both sides. Where inner keys
    // share a time, that exact time starts from the last of them.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

// Compares key contents, not pointers, so a default curve equals one built from an empty list.
bool AnimationCurve::operator==(const AnimationCurve& o) const {
    return Keys() == o.Keys() && preWrap_ == o.preWrap_ && postWrap_ == o.postWrap_;
}

// ---- JSON ----

namespace {
float ReadTangent(const Json& j, LoadContext& ctx) {
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    // No return follows, so this relies on FieldFail not coming back.
    detail::FieldFail(ctx, "a tangent (a number, \"Infinity\" or \"-Infinity\")", j);
}

// JSON has no number for infinity, so step tangents are written as the strings ReadTangent
// accepts.
Json WriteTangent(float v) {
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return v;
}

Keyframe ReadKey(const Json& j, LoadContext& ctx) {
    Keyframe k;
    if (j.is_array()) {
        // Time and value are required; tangents left off the end of the list keep the Keyframe
        // default of 0.
        if (j.size() < 2 || j.size() > 4 || !j[0].is_number() || !j[1].is_number())
            detail::FieldFail(ctx, "a key [time, value, inTangent, outTangent]", j);
        k.time = j[0].get<float>();
        k.value = j[1].get<float>();
        if (j.size() > 2) k.inTangent = ReadTangent(j[2], ctx);
        if (j.size() > 3) k.outTangent = ReadTangent(j[3], ctx);
        return k;
    }
    if (!j.is_object() || !j.contains("time") || !j.contains("value"))
        detail::FieldFail(ctx, "a key {\"time\", \"value\", \"in\", \"out\"}", j);
    // Fields may come in any order, and an unknown name is an error, so a misspelt tangent is not
    // silently read as 0.
    for (auto& [name, e] : j.items()) {
        if (name == "time" || name == "value") {
            if (!e.is_number()) detail::FieldFail(ctx, "a number", e);
            (name == "time" ? k.time : k.value) = e.get<float>();
        } else if (name == "in") k.inTangent = ReadTangent(e, ctx);
        else if (name == "out") k.outTangent = ReadTangent(e, ctx);
        else ctx.Fail("unknown key field '" + name + "'");
    }
    return k;
}
}  // namespace

void FieldTraits<AnimationCurve>::Read(const Json& j, AnimationCurve& v, LoadContext& ctx) {
    // Points at j itself for a bare list, or at its "keys" member for an object.
    const Json* keys = &j;
    CurveWrap pre = CurveWrap::Clamp, post = CurveWrap::Clamp;
    if (j.is_object()) {
        keys = nullptr;
        for (auto& [name, e] : j.items()) {
            if (name == "keys") keys = &e;
            else if (name == "preWrap") FieldTraits<CurveWrap>::Read(e, pre, ctx);
            else if (name == "postWrap") FieldTraits<CurveWrap>::Read(e, post, ctx);
            else ctx.Fail("unknown curve field '" + name + "'");
        }
        if (!keys) ctx.Fail("a curve needs \"keys\"");
    }
    if (!keys->is_array()) detail::FieldFail(ctx, "a curve (a list of keys or {\"keys\": [...]})", j);
    std::vector<Keyframe> list;
    list.reserve(keys->size());
    for (auto& k : *keys) list.push_back(ReadKey(k, ctx));
    // v is replaced only once every key has been read. The wrap modes must be set after this,
    // because the assignment resets both to Clamp.
    v = AnimationCurve(std::move(list));
    v.SetPreWrap(pre);
    v.SetPostWrap(post);
}

Json FieldTraits<AnimationCurve>::Write(const AnimationCurve& v, SaveContext&) {
    Json keys = Json::array();
    // Keys are written in the four-element form, even when their tangents are 0.
    for (auto& k : v.Keys()) keys.push_back(Json::array({k.time, k.value, WriteTangent(k.inTangent), WriteTangent(k.outTangent)}));
    Json o = Json::object();
    o["keys"] = std::move(keys);
    // Clamp is left out because Read starts from it when the field is absent.
    if (v.PreWrap() != CurveWrap::Clamp) o["preWrap"] = Str(v.PreWrap());
    if (v.PostWrap() != CurveWrap::Clamp) o["postWrap"] = Str(v.PostWrap());
    return o;
}

}  // namespace engine
