#include "training/TrainingSettings.h"

ENGINE_REGISTER(TrainingSettings)

float TrainingSettings::getSpecificProgressCoef(MainStats stat) const {
    switch (stat) {
        case MainStats::Melee: return progressMelee * progressGlobalCoef;
        case MainStats::Range: return progressRange * progressGlobalCoef;
        case MainStats::Magic: return progressMagic * progressGlobalCoef;
        case MainStats::Defense: return progressDefense * progressGlobalCoef;
        case MainStats::Agility: return progressAgility * progressGlobalCoef;
        case MainStats::None: break;
    }
    return 0;
}
