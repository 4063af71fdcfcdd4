/*
 * Eased progress is computed from the arguments alone, with no state kept between calls. Evaluate
 * settles the default ease and the meaning of overshoot and period, then picks a formula in one
 * switch; the longer shapes are helpers above it. Progress is not clamped in general, so a t
 * outside 0-1 runs on along most of the curves. Results may also leave 0-1, as Back and Elastic do
 * by design.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kHalfPi = kPi / 2;

// Four arcs of one parabola. The first climbs to 1 at t = 1 / 2.75; each later one is shifted to
// its own centre and raised so that it starts and ends at 1, dipping to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// Penner's elastic with amplitude a (>= 1) and period p, on the whole 0-1 range.
float ElasticShift(float a, float p) { return p / (2 * kPi) * std::asin(1 / a); }

// The shift s makes the sine term equal -1 / a at t = 1, so the result meets 1 there. It needs a
// >= 1, since asin(1 / a) is not a number below that.
float InElastic(float t, float a, float p) {
    // The decaying factor is still 2^-10 at this end, so the formula alone would not give an exact
    // 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = ElasticShift(a, p);
    return -(a * std::pow(2.f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = ElasticShift(a, p);
    return a * std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = ElasticShift(a, p);
    // u runs from -1 to 1, and both halves give 0.5 at u = 0, where they join.
    float u = 2 * t - 1;
    if (u < 0) return -0.5f * a * std::pow(2.f, 10 * u) * std::sin((u - s) * 2 * kPi / p);
    return 0.5f * a * std::pow(2.f, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}

// Splits the progress into equal segments and runs every second one backwards. With InFlash, 3
// flashes and t = 0.5, scaled is 1.5, so segment 1 is at u = 0.5; shaped is 0.25 and the result
// 0.75.
float FlashShape(Ease ease, float t, float overshoot) {
    int flashes = static_cast<int>(std::lround(overshoot));
    if (flashes < 1) flashes = 1;
    float scaled = t * static_cast<float>(flashes);
    int segment = static_cast<int>(scaled);
    // Keeps t = 1 at the end of the last flash (u = 1) instead of opening another one.
    if (segment >= flashes) segment = flashes - 1;
    float u = scaled - static_cast<float>(segment);
    float shaped;
    switch (ease) {
        case Ease::InFlash: shaped = u * u; break;
        case Ease::OutFlash: shaped = u * (2 - u); break;
        case Ease::InOutFlash: shaped = u < 0.5f ? 2 * u * u : 1 - std::pow(-2 * u + 2, 2.f) / 2; break;
        default: shaped = u; break;
    }
    return segment % 2 == 0 ? shaped : 1 - shaped;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    if (ease == Ease::Unset) ease = kDefaultEase;
    const float back = overshoot != 0 ? overshoot : kBackOvershoot;
    // Anything below 1, including the default 0, becomes 1, as the elastic helpers require.
    const float amplitude = overshoot >= 1 ? overshoot : 1.f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // The InOut power eases scale the In curve into the first half and mirror it in the
        // second: t = 0.75 gives 1 - 0.25 / 2 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.f) / 2;
        // Without the check, t = 0 would give 2^-10, about 0.001, and the tween would start with a
        // small jump.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        // The max keeps a t slightly past 1 from putting a negative number under the root.
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.f, 1 - std::pow(-2 * t + 2, 2.f))) + 1) / 2;
        // The squared term wins early on, so the value first dips below 0: about -0.088 at t = 0.5
        // with the standard overshoot.
        case Ease::InBack: return (back + 1) * t * t * t - back * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (back + 1) * u * u * u + back * u * u;
        }
        case Ease::InOutBack: {
            float c = back * 1.525f;
            // Both halves give 0.5 at t = 0.5 whatever c is, so a custom overshoot leaves no gap.
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic: return InElastic(t, amplitude, period > 0 ? period : 0.3f);
        case Ease::OutElastic: return OutElastic(t, amplitude, period > 0 ? period : 0.3f);
        case Ease::InOutElastic: return InOutElastic(t, amplitude, period > 0 ? period : 0.45f);
        // The other bounces are built from OutBounce by mirroring time and value.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return FlashShape(ease, t, overshoot);
    }
    // Reached only by a value that is none of the enumerators; it is treated as linear.
    return t;
}

}  // namespace engine
