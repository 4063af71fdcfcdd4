#pragma once
// The two kinds of shells of the endless view, filled in turn five stages at a time.

#include "engine/core/Enum.h"

enum class ShellType : int { A = 0, B = 1 };
ENGINE_ENUM_NAMES(ShellType, A, B)
