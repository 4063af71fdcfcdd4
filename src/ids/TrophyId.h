/*
 * Numbers the trophies from 0 to 34 without gaps, in groups that start at a written number and
 * count on from there.
 */
#pragma once
// The trophies; their names are the trophy sprite names and form the trophy statistics.

#include "engine/core/Enum.h"

// A group has no room to grow in place: a seventh Boss would get 6, the value of Coin1, and C++
// accepts such duplicates silently.
enum class TrophyId {
    Boss1 = 0, Boss2, Boss3, Boss4, Boss5, Boss6,
    Coin1 = 6, Coin2, Coin3,
    Fish1 = 9, Fish2, Fish3,
    Pet1 = 12, Pet2, Pet3,
    LostChild1 = 15, LostChild2, LostChild3, LostChild4, LostChild5, LostChild6, LostChild7, LostChild8,
    LostChild9, LostChild10, LostChild11, LostChild12, LostChild13, LostChild14, LostChild15, LostChild16,
    TrainingMaster = 31,
    Friend1 = 32, Friend2, Friend3,
};
ENGINE_ENUM_NAMES(TrophyId, Boss1, Boss2, Boss3, Boss4, Boss5, Boss6, Coin1, Coin2, Coin3, Fish1, Fish2, Fish3, Pet1,
                  Pet2, Pet3, LostChild1, LostChild2, LostChild3, LostChild4, LostChild5, LostChild6, LostChild7,
                  LostChild8, LostChild9, LostChild10, LostChild11, LostChild12, LostChild13, LostChild14,
                  LostChild15, LostChild16, TrainingMaster, Friend1, Friend2, Friend3)
