/*
 * Maps a linear progress value, normally 0 to 1, onto an eased one. The public functions take an
 * EasingType, answer Step and Linear directly, and pass the rest to the Sine formulas or to Power
 * with an exponent from PowerOf. Ease sits on top and blends between the straight line and a
 * curve. Nothing is clamped, and no state is kept.
 */
#include "library/ZBEasing.h"

#include <cmath>
#include <stdexcept>

namespace RUzevivur::utils {

namespace {
// Float constants widened to double, so the sine results are no more exact than float pi.
constexpr double Pi = MathHelper::Pi;
constexpr double HalfPi = MathHelper::HalfPi;

[[noreturn]] void NotImplemented(EasingType type) {
    throw std::logic_error("Easing type " + std::to_string(static_cast<int>(type)) + " is not implemented");
}
// Step, Linear and Sine must be handled before this call; they would throw here like an unknown
// value.
int PowerOf(EasingType type) {
    switch (type) {
        case EasingType::Quadratic: return 2;
        case EasingType::Cubic: return 3;
        case EasingType::Quartic: return 4;
        case EasingType::Quintic: return 5;
        default: NotImplemented(type);
    }
}
}  // namespace

float ZBEasing::Sine::EaseIn(double s) { return static_cast<float>(std::sin(s * HalfPi - HalfPi) + 1); }
float ZBEasing::Sine::EaseOut(double s) { return static_cast<float>(std::sin(s * HalfPi)); }
float ZBEasing::Sine::EaseInOut(double s) { return static_cast<float>((std::sin(s * Pi - HalfPi) + 1) * 0.5); }

float ZBEasing::Power::EaseIn(double s, int power) { return static_cast<float>(std::pow(s, power)); }
float ZBEasing::Power::EaseOut(double s, int power) {
    // An even power loses the minus sign of s - 1, so the curve has to be flipped. At s = 0.5,
    // power 2 gives -(0.25 - 1) = 0.75 and power 3 gives -0.125 + 1 = 0.875.
    int sign = power % 2 == 0 ? -1 : 1;
    return static_cast<float>(sign * (std::pow(s - 1, power) + sign));
}
float ZBEasing::Power::EaseInOut(double s, int power) {
    // Doubling gives each half its own unit range. With power 2, s = 0.25 becomes 0.5 and yields
    // 0.125, while s = 0.75 becomes 1.5 and yields -0.5 * (0.25 - 2) = 0.875.
    s *= 2;
    if (s < 1) return EaseIn(s, power) * 0.5f;
    int sign = power % 2 == 0 ? -1 : 1;
    return static_cast<float>(sign * 0.5 * (std::pow(s - 2, power) + 2 * sign));
}

float ZBEasing::EaseIn(double linearStep, EasingType type) {
    switch (type) {
        case EasingType::Step: return linearStep < 0.5 ? 0.f : 1.f;
        case EasingType::Linear: return static_cast<float>(linearStep);
        case EasingType::Sine: return Sine::EaseIn(linearStep);
        default: return Power::EaseIn(linearStep, PowerOf(type));
    }
}
float ZBEasing::EaseOut(double linearStep, EasingType type) {
    switch (type) {
        case EasingType::Step: return linearStep < 0.5 ? 0.f : 1.f;
        case EasingType::Linear: return static_cast<float>(linearStep);
        case EasingType::Sine: return Sine::EaseOut(linearStep);
        default: return Power::EaseOut(linearStep, PowerOf(type));
    }
}
float ZBEasing::EaseInOut(double linearStep, EasingType type) {
    switch (type) {
        case EasingType::Step: return linearStep < 0.5 ? 0.f : 1.f;
        case EasingType::Linear: return static_cast<float>(linearStep);
        case EasingType::Sine: return Sine::EaseInOut(linearStep);
        default: return Power::EaseInOut(linearStep, PowerOf(type));
    }
}
float ZBEasing::EaseInOut(double linearStep, EasingType easeInType, EasingType easeOutType) {
    // Each side uses its type's full in-out curve, not a curve squeezed into half the range.
    return linearStep < 0.5 ? EaseInOut(linearStep, easeInType) : EaseInOut(linearStep, easeOutType);
}
float ZBEasing::Ease(double linearStep, float acceleration, EasingType type) {
    // The sign picks the curve and the size sets its weight: Quadratic at 0.5 with acceleration
    // 0.5 goes halfway from 0.5 to 0.25, giving 0.375. At zero the type is never examined, so it
    // cannot throw.
    double e = acceleration > 0 ? EaseIn(linearStep, type) : acceleration < 0 ? EaseOut(linearStep, type) : linearStep;
    return static_cast<float>(linearStep + (e - linearStep) * std::fabs(acceleration));
}

}  // namespace RUzevivur::utils
