/*
 * Registers the settings type and exposes its two curves as named fields for reflection.
 */
#include "state/HeroSettings.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(HeroSettings)

void HeroSettings::Reflect(engine::TypeBuilder<HeroSettings>& t) {
    t.Field("statsEvolution", &HeroSettings::statsEvolution)
        .Field("magicCoefStatsEvolutionCurve", &HeroSettings::magicCoefStatsEvolutionCurve);
}
