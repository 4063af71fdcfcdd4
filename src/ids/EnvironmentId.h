#pragma once
// The background and sound of a stage: the combat background named after it and its ambient
// sound; for a fishing spot its lake, ambient sound and reverb.

#include "engine/core/Enum.h"

namespace Map {

enum class EnvironmentId : int {
    None = 0,
    Plain = 1,
    Hill = 2,
    HillTop = 3,
    Forest = 4,
    ForestMagic = 5,
    Swamp = 6,
    Cave = 7,
    Grotto = 8,
    Beach = 9,
    Cliff = 10,
    Ship = 11,
    MountainHigh = 12,
    MountainLow = 13,
    MountainTop = 14,
    PlainMeteor = 15,
    Tower = 16,
};
ENGINE_ENUM_NAMES(EnvironmentId, None, Plain, Hill, HillTop, Forest, ForestMagic, Swamp, Cave, Grotto, Beach, Cliff,
                  Ship, MountainHigh, MountainLow, MountainTop, PlainMeteor, Tower)

}  // namespace Map
