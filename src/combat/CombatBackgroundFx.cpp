/*
 * Switches on and starts a background's listed particle systems on request, skipping empty
 * references.
 */
#include "combat/CombatBackgroundFx.h"

#include "engine/core/Reflect.h"
#include "engine/particles/ParticleSystem.h"

ENGINE_REGISTER(Combat::CombatBackgroundFx)

namespace Combat {

void CombatBackgroundFx::Reflect(engine::TypeBuilder<CombatBackgroundFx>& t) {
    t.Field("particles", &CombatBackgroundFx::particles);
}

void CombatBackgroundFx::PlayParticles() {
    for (auto& p : particles)
        if (engine::ParticleSystem* system = p.Get()) {
            // Activation comes before Play, so a system kept inactive until then can show.
            system->Owner().SetActive(true);
            system->Play();
        }
}

}  // namespace Combat
