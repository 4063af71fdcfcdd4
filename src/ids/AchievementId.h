#pragma once
// The storefront achievements; an achievement's storefront key is its name. Nineteen of them share
// a trophy's name and are earned with it.

#include "engine/core/Enum.h"

enum class AchievementId : int {
    Boss1, Boss2, Boss3, Boss4, Boss5, Boss6,
    Coin1, Coin2, Coin3,
    Fish1, Fish2, Fish3,
    Friend1, Friend2, Friend3,
    Pet1, Pet2, Pet3,
    TrainingMaster,
    BeatMamaMole, BeatSkullTrio, BeatZazeNaked,
    Endless1, Endless2, Endless3, Endless4, Endless5, Endless6,
    FishingPerfectSerie,
    LostChildrenAllFound,
    Museum100,
    OofRing,
    TrainingAllMedal,
    TrainingCombo1, TrainingCombo2, TrainingCombo3, TrainingCombo4, TrainingCombo5, TrainingCombo6,
};
ENGINE_ENUM_NAMES(AchievementId, Boss1, Boss2, Boss3, Boss4, Boss5, Boss6, Coin1, Coin2, Coin3, Fish1, Fish2,
                  Fish3, Friend1, Friend2, Friend3, Pet1, Pet2, Pet3, TrainingMaster, BeatMamaMole, BeatSkullTrio,
                  BeatZazeNaked, Endless1, Endless2, Endless3, Endless4, Endless5, Endless6, FishingPerfectSerie,
                  LostChildrenAllFound, Museum100, OofRing, TrainingAllMedal, TrainingCombo1, TrainingCombo2,
                  TrainingCombo3, TrainingCombo4, TrainingCombo5, TrainingCombo6)
