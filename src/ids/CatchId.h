#pragma once
// The fish ids; their names are the fish sprite names and form the catch statistics.

#include "engine/core/Enum.h"

namespace Fishing {

enum class CatchId { Ball = 0, Blue = 1, Brown = 2, Cyan = 3, Dolphin = 4, Fire = 5, Golden = 6, Green = 7, Purple = 8, Red = 9, Yellow = 10 };
ENGINE_ENUM_NAMES(CatchId, Ball, Blue, Brown, Cyan, Dolphin, Fire, Golden, Green, Purple, Red, Yellow)

}  // namespace Fishing
