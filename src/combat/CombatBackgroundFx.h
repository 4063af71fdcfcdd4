#pragma once
// CombatBackgroundFx: the particle systems of a combat background that play when a boss enters
// its second phase (the background's own storm, embers, ...).

#include <vector>

#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

namespace engine {
class ParticleSystem;
}

namespace Combat {

class CombatBackgroundFx : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(CombatBackgroundFx, RUzevivur::ZBBehaviour)
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    static void Reflect(engine::TypeBuilder<CombatBackgroundFx>& t);

    /// Plays each of them.
    void PlayParticles();
};

}  // namespace Combat
