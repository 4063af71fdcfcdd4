#pragma once
// ProjectileData: how each training projectile behaves when it is hit and turns in flight, the
// particle effect of its impact and the sounds it makes. ProjMeleeDataStru: the melee drill's own
// flight tuning of a kind.

#include <map>
#include <string>
#include <vector>

#include "library/Projectile.h"
#include "ids/ParticleId.h"
#include "ids/ProjId.h"

namespace Training {

class ProjDataStru {
public:
    ProjDataStru(ProjId type, ParticleId impactparticles, float particlesScale, RUzevivur::Projectile::Impact impact,
                 RUzevivur::Projectile::Animation anim)
        : Type(type), Impactparticles(impactparticles), ParticlesScale(particlesScale), Impact(impact), Anim(anim) {}
    ProjDataStru& AddSounds(std::vector<std::string> sfx) {
        SoundIds = std::move(sfx);
        return *this;
    }

    ProjId Type;
    ParticleId Impactparticles;
    float ParticlesScale;
    RUzevivur::Projectile::Impact Impact;
    RUzevivur::Projectile::Animation Anim;
    std::vector<std::string> SoundIds;
};

class ProjMeleeDataStru {
public:
    ProjMeleeDataStru(float speed, float hitableDistance, float starTolerance)
        : Speed(speed), HitableDistance(hitableDistance), StarTolerance(starTolerance) {}
    float Speed;
    float HitableDistance;
    float StarTolerance;
};

class ProjectileData {
public:
    /// The entry of a kind; a kind without an entry throws std::out_of_range.
    static const ProjDataStru& Get(ProjId id);
    static bool Has(ProjId id);
    /// Every sound of the kind at once, full volume, default pitch, no delay.
    static void PlaySounds(ProjId id);

private:
    static const std::map<ProjId, ProjDataStru>& projectiles();
};

}  // namespace Training
