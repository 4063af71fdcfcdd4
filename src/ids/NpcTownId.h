#pragma once
// The town characters who keep a dialog queue. A value's name is its speaker id, the prefix of its
// queue keys and chooses its dialog sheet. No name is the beginning of another.

#include "engine/core/Enum.h"

enum class NpcTownId : int { Blacksmith = 0, Barman = 1, Historian = 2, Merchant1 = 3, Merchant2 = 4, Sailor = 5, Trainer = 6 };
ENGINE_ENUM_NAMES(NpcTownId, Blacksmith, Barman, Historian, Merchant1, Merchant2, Sailor, Trainer)
