#pragma once
// The kinds of loot piece and the sources that make them.

#include "engine/core/Enum.h"

namespace resources {

enum class LootType : int { Money = 0, Xp = 1, Item = 2, Equipment = 3 };
ENGINE_ENUM_NAMES(LootType, Money, Xp, Item, Equipment)

enum class LootSource : int { Catch = 0, Chest = 1, Enemy = 2, Dialog = 3, Mushy = 4, Purse = 5 };
ENGINE_ENUM_NAMES(LootSource, Catch, Chest, Enemy, Dialog, Mushy, Purse)

}  // namespace resources
