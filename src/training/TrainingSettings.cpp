/*
 * Exposes the tuning values to reflection and combines two of them, a discipline's own coefficient
 * and the global one, into a single progress factor.
 */
#include "training/TrainingSettings.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(TrainingSettings)

float TrainingSettings::getSpecificProgressCoef(MainStats stat) const {
    // The global value scales all five disciplines alike: an own coefficient of 0.5 with a global
    // one of 2 gives 1. An own coefficient left at its default of 0 gives 0 whatever the global
    // one is.
    switch (stat) {
        case MainStats::Melee: return progressMelee * progressGlobalCoef;
        case MainStats::Range: return progressRange * progressGlobalCoef;
        case MainStats::Magic: return progressMagic * progressGlobalCoef;
        case MainStats::Defense: return progressDefense * progressGlobalCoef;
        case MainStats::Agility: return progressAgility * progressGlobalCoef;
        case MainStats::None: break;
    }
    // Reached for None and for a value outside the enum.
    return 0;
}

void TrainingSettings::Reflect(engine::TypeBuilder<TrainingSettings>& t) {
    t.Field("comboIncBase", &TrainingSettings::comboIncBase)
        .Field("comboIncStar", &TrainingSettings::comboIncStar)
        .Field("comboLimit", &TrainingSettings::comboLimit)
        .Field("comboProgressCoef", &TrainingSettings::comboProgressCoef)
        .Field("progressIncBase", &TrainingSettings::progressIncBase)
        .Field("progressIncStar", &TrainingSettings::progressIncStar)
        .Field("progressGlobalCoef", &TrainingSettings::progressGlobalCoef)
        .Field("progressMelee", &TrainingSettings::progressMelee)
        .Field("progressRange", &TrainingSettings::progressRange)
        .Field("progressDefense", &TrainingSettings::progressDefense)
        .Field("progressAgility", &TrainingSettings::progressAgility)
        .Field("progressMagic", &TrainingSettings::progressMagic);
}
