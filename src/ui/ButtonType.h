#pragma once
// The kind of a button; its name is the suffix of the button's sound groups.

#include "engine/core/Enum.h"

namespace RUzevivur::UI {

enum class ButtonType { Base = 0, Card = 1 };
ENGINE_ENUM_NAMES(ButtonType, Base, Card)

}  // namespace RUzevivur::UI
