#pragma once
// The hero's gender as the face suggests it; it picks the pool of random names.

#include "engine/core/Enum.h"

enum class Gender { Male = 0, Female = 1, Other = 2 };
ENGINE_ENUM_NAMES(Gender, Male, Female, Other)
