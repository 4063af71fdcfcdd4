#pragma once
// AnimationCurve: a designer curve of keyframes with in and out tangents, evaluated by cubic
// Hermite interpolation between neighbouring keys. Used as tween eases (on progress 0-1) and as
// value curves (experience, layout, waves).
//
// JSON (a designer field or a CurveAsset's "curve"):
//   {"keys": [[time, value, inTangent, outTangent], ...], "preWrap": "Clamp", "postWrap": "Clamp"}
// A key may also be {"time", "value", "in", "out"} (tangents default to 0); the whole curve may be
// just the list of keys. A tangent of "Infinity" or "-Infinity" makes the segment a step that holds
// the left key's value. Copies share their keys, so handing a curve to a tween is cheap.

#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldTraitsFwd.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    constexpr bool operator==(const Keyframe&) const = default;
};

/// What the curve does before its first key and after its last.
enum class CurveWrap { Clamp, Loop, PingPong };
ENGINE_ENUM_NAMES(CurveWrap, Clamp, Loop, PingPong)

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line through two points (tangents equal to the slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-shaped curve between two points (flat tangents).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    size_t Length() const { return keys_ ? keys_->size() : 0; }
    bool Empty() const { return Length() == 0; }
    const Keyframe& operator[](size_t i) const { return (*keys_)[i]; }
    const std::vector<Keyframe>& Keys() const;
    /// Adds a key in time order; returns its index.
    size_t AddKey(Keyframe key);
    size_t AddKey(float time, float value) { return AddKey({time, value, 0, 0}); }

    CurveWrap PreWrap() const { return preWrap_; }
    CurveWrap PostWrap() const { return postWrap_; }
    void SetPreWrap(CurveWrap w) { preWrap_ = w; }
    void SetPostWrap(CurveWrap w) { postWrap_ = w; }

    bool operator==(const AnimationCurve& o) const;

private:
    std::shared_ptr<const std::vector<Keyframe>> keys_;
    CurveWrap preWrap_ = CurveWrap::Clamp;
    CurveWrap postWrap_ = CurveWrap::Clamp;
};

template <>
struct FieldTraits<AnimationCurve> {
    static void Read(const Json& j, AnimationCurve& v, LoadContext& ctx);
    static Json Write(const AnimationCurve& v, SaveContext& ctx);
};

/// A curve kept on its own under assets/Resources: {"type": "CurveAsset", "curve": {...}}.
class CurveAsset : public Asset {
    ENGINE_TYPE(CurveAsset, Asset)
    AnimationCurve curve;
    static void Reflect(engine::TypeBuilder<CurveAsset>& t);
};

}  // namespace engine
