#pragma once
// The typing style of one dialog line, chosen by a tag such as [shout] in the line.

#include "engine/core/Enum.h"

enum class EmotionId : int { Neutral = 0, Slow = 1, Strong = 2, Loud = 3, Shout = 4, Tease = 5, Noise = 6, Shake = 7, Mute = 8, Declaim = 9 };
ENGINE_ENUM_NAMES(EmotionId, Neutral, Slow, Strong, Loud, Shout, Tease, Noise, Shake, Mute, Declaim)
