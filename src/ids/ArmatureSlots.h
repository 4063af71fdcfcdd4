#pragma once
// Two slot names shared by every character's skeleton, and the tint of the shadow slot.

#include "engine/core/Math.h"

class ArmatureSlots {
public:
    static constexpr const char* Crown = "Crown";
    static constexpr const char* Shadow = "Shadow";
    static constexpr engine::Color ShadowColor{1, 1, 1, 0.7f};
};
