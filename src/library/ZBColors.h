/*
 * Keeps fixed colours as compile-time constants that callers read without an instance, beside
 * helpers that derive a new colour from an existing one. Components come in the order red, green,
 * blue, alpha, and the constants stay between 0 and 1. Both SetAlpha helpers give the same result
 * for the same arguments.
 */
#pragma once
// ZBColors: the shared palette of named colours. ZBExtColor: alpha changes on colours.

#include "engine/core/Math.h"

namespace RUzevivur {

class ZBColors {
public:
    // White at falling opacity; the number in the name is the alpha in percent, so Alpha70 has
    // alpha 0.7.
    static constexpr engine::Color Alpha70{1, 1, 1, 0.7f};
    static constexpr engine::Color Alpha50{1, 1, 1, 0.5f};
    static constexpr engine::Color Alpha40{1, 1, 1, 0.4f};
    static constexpr engine::Color Alpha30{1, 1, 1, 0.3f};
    static constexpr engine::Color Alpha10{1, 1, 1, 0.1f};
    static constexpr engine::Color Alpha0{1, 1, 1, 0};
    // Black under the same percent naming: BlackAlpha75 has alpha 0.75.
    static constexpr engine::Color BlackAlpha75{0, 0, 0, 0.75f};
    static constexpr engine::Color BlackAlpha50{0, 0, 0, 0.5f};
    static constexpr engine::Color BlackAlpha30{0, 0, 0, 0.3f};
    static constexpr engine::Color BlackAlpha0{0, 0, 0, 0};
    static constexpr engine::Color Blue{0.1f, 0.1f, 0.75f, 1};
    static constexpr engine::Color BlueFlash{0, 0.24f, 0.94f, 1};
    static constexpr engine::Color BlueLight{0.63f, 0.75f, 0.8f, 1};
    static constexpr engine::Color Gold{0.84f, 0.76f, 0.14f, 1};
    static constexpr engine::Color GoldPale{1, 0.9f, 0.42f, 1};
    static constexpr engine::Color GreyLight{0.8f, 0.8f, 0.8f, 1};
    static constexpr engine::Color GreySoft{0.65f, 0.65f, 0.65f, 1};
    static constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color GreyDark{0.3f, 0.3f, 0.3f, 1};
    static constexpr engine::Color GreyBlack{0.1f, 0.1f, 0.1f, 1};
    static constexpr engine::Color Purple{0.75f, 0.45f, 0.78f, 1};
    static constexpr engine::Color RedDark{0.8f, 0.1f, 0.1f, 1};
    static constexpr engine::Color Feskarn{1, 0.27f, 0.05f, 1};

    // The colour comes in by value, so passing a palette constant such as Gold leaves that
    // constant unchanged.
    static constexpr engine::Color SetAlpha(engine::Color pColor, float pAlpha) { return pColor.WithAlpha(pAlpha); }
    /// (r, g, b, 1), each channel a draw of Maths::Rand, red first.
    static engine::Color Random();
};

class ZBExtColor {
public:
    static constexpr engine::Color SetAlpha(engine::Color color, float alpha) { return color.WithAlpha(alpha); }
};

}  // namespace RUzevivur
