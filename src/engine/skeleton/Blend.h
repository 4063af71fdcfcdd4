#pragma once
// How a timeline's value is mixed into the pose: moved from the current value toward the
// animation's by the mix weight (a weight of 1 or more sets it).

#include <cmath>

namespace engine::blend {

inline float Toward(float current, float target, float weight) {
    return weight >= 1 ? target : current + (target - current) * weight;
}

/// The same for a rotation in degrees, along the shorter way round.
inline float TowardAngle(float current, float target, float weight) {
    if (weight >= 1) return target;
    float d = target - current;
    d -= std::floor((d + 180.f) / 360.f) * 360.f;
    return current + d * weight;
}

}  // namespace engine::blend
