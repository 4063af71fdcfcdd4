#pragma once
// ActionViewData: how every combat action looks and sounds. One row per action: the strength of
// its hit feedback, its wind-up and landing particles and sounds, whether its landing shows on a
// miss, and for actions that fly something, the projectile's speed, launch effects and impact.
// Also the flash colour of the statuses that act each turn and the extra hit particles of each
// race. Built once per run from code (a single of the root container); nothing of it is saved.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ids/ActionId.h"
#include "state/ActionSettings.h"
#include "ids/Race.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/Projectile.h"
#include "ids/ParticleId.h"

namespace Combat {

class CombatSettings;

/// The index of an action's hit feedback record in the action settings.
enum class HitPower : int { P0 = 0, P1 = 1, P2 = 2, P3 = 3, P4 = 4, P5 = 5, P6 = 6 };
ENGINE_ENUM_NAMES(HitPower, P0, P1, P2, P3, P4, P5, P6)

/// The look of a flying projectile.
struct ProjFxDataStru {
    float speed = 0;
    bool fromScale = false;  // grows in from small when launched
    RUzevivur::Projectile::Impact impact;
    ParticleId shootParticle = ParticleId::None;
    std::string sfxShoot;

    ProjFxDataStru(float pSpeed, ParticleId pShootParticle, std::string pSfxShoot,
                   const RUzevivur::Projectile::Impact& pImpact, bool pFromScale)
        : speed(pSpeed), fromScale(pFromScale), impact(pImpact), shootParticle(pShootParticle),
          sfxShoot(std::move(pSfxShoot)) {}
};

/// One action's row.
struct ActionFxDataStru {
    HitPower hitPower = HitPower::P0;
    ParticleId particleInit = ParticleId::None;    // at the attacker's bone point at the wind-up
    ParticleId particleHappen = ParticleId::None;  // at the cast and at the landing
    std::string sfxHappen;                         // "" is silent
    std::string sfxInit;
    bool alwaysShowImpact = false;                 // the landing plays even on a miss
    std::shared_ptr<const ProjFxDataStru> projData;  // null: nothing flies

    ActionFxDataStru(HitPower pHitPower, ParticleId pParticleInit, ParticleId pParticleHappen, std::string pSfxInit,
                     std::string pSfxHappen, bool pAlwaysShowImpact, std::shared_ptr<const ProjFxDataStru> pProjData)
        : hitPower(pHitPower), particleInit(pParticleInit), particleHappen(pParticleHappen),
          sfxHappen(std::move(pSfxHappen)), sfxInit(std::move(pSfxInit)), alwaysShowImpact(pAlwaysShowImpact),
          projData(std::move(pProjData)) {}
};

class ActionViewData : public engine::Service {
public:
    /// Sets the race particles.
    ActionViewData();

    /// Injection: every row, then the status flash colours (from the settings' action colours;
    /// white without settings). The table is built once: a second call is refused.
    void Init(engine::Ref<CombatSettings> setting);

    /// Adds a row; an id already present throws std::invalid_argument.
    void add(ActionId id, HitPower hitPower, ParticleId init, ParticleId hit, std::string sfxInit,
             std::string sfxHappen, bool alwaysShowImpact, std::shared_ptr<const ProjFxDataStru> projData);
    /// A projectile record for the next add.
    static std::shared_ptr<const ProjFxDataStru> addProj(float speed, ParticleId shootParticle, std::string sfxShoot,
                                                         const RUzevivur::Projectile::Impact& impact, bool fromScale);

    /// The row of id; an id without a row throws std::out_of_range.
    const ActionFxDataStru& Get(ActionId id) const;
    /// The row of id, or nullptr.
    const ActionFxDataStru* Find(ActionId id) const;
    bool Has(ActionId id) const { return Find(id) != nullptr; }

    /// The flash colour kept under the name of id (Regen, Poison, Burn); another throws std::out_of_range.
    template <typename T>
    const FlashColorDataStru& GetHitColor(T id) const {
        return hitColor(engine::Str(id));
    }
    /// The same, or nullptr (logged) for a name without a colour.
    template <typename T>
    const FlashColorDataStru* FindHitColor(T id) const {
        return findHitColor(engine::Str(id));
    }
    /// The extra particles of a landing on a fighter of this race.
    const std::vector<ParticleId>& GetRaceParticles(::Race race) const;

    const std::map<ActionId, ActionFxDataStru>& Data() const { return data_; }
    const std::map<std::string, FlashColorDataStru, std::less<>>& HitColors() const { return hitColors_; }

private:
    const FlashColorDataStru& hitColor(std::string_view name) const;
    const FlashColorDataStru* findHitColor(std::string_view name) const;

    std::map<ActionId, ActionFxDataStru> data_;
    std::map<std::string, FlashColorDataStru, std::less<>> hitColors_;
    std::map<::Race, std::vector<ParticleId>> raceHitParticles_;
    bool built_ = false;
};

}  // namespace Combat
