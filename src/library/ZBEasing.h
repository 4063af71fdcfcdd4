#pragma once
// Easing functions of the library (double arithmetic, float results): MathHelper, ZBEasing with
// its Sine and Power families, and EasingType.

#include <cstdint>

#include "engine/core/Enum.h"

namespace RUzevivur::utils {

enum class EasingType : int32_t { Step = 0, Linear = 1, Sine = 2, Quadratic = 3, Cubic = 4, Quartic = 5, Quintic = 6 };
ENGINE_ENUM_NAMES(EasingType, Step, Linear, Sine, Quadratic, Cubic, Quartic, Quintic)

class MathHelper {
public:
    static constexpr float Pi = 3.1415927f;
    static constexpr float HalfPi = 1.5707964f;
    /// (to - from) * step + from, step not clamped.
    static float Lerp(double from, double to, double step) { return static_cast<float>((to - from) * step + from); }
};

class ZBEasing {
public:
    class Sine {
    public:
        static float EaseIn(double s);
        static float EaseOut(double s);
        static float EaseInOut(double s);
    };
    class Power {
    public:
        static float EaseIn(double s, int power);
        static float EaseOut(double s, int power);
        static float EaseInOut(double s, int power);
    };

    /// Throw std::logic_error (not implemented) for a value outside EasingType.
    static float EaseIn(double linearStep, EasingType type);
    static float EaseOut(double linearStep, EasingType type);
    static float EaseInOut(double linearStep, EasingType type);
    static float EaseInOut(double linearStep, EasingType easeInType, EasingType easeOutType);
    static float Ease(double linearStep, float acceleration, EasingType type);
};

}  // namespace RUzevivur::utils
