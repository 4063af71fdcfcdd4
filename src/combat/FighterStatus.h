#pragma once
// FighterStatus: one fighter's statuses. It puts the generic status manager to work for its
// owner and adds what that manager does not know: the damage of each burn and poison tick, the
// shield's share, strong and weak excluding each other, the end of a stun, the resist roll of
// negative statuses, and where the status particles sit on the fighter.

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "combat/Status.h"
#include "ids/StatusId.h"
#include "engine/core/Ref.h"
#include "library/StatusManager.h"

namespace Combat {

class ActionView;
class Fighter;
class StatusGfx;

class FighterStatus {
public:
    static constexpr float BurnDmgCoef = 0.4f;
    static constexpr float PoisonDmgCoef = 0.25f;
    static constexpr float RegenCoef = 0.08f;
    static inline const std::vector<StatusId> Negative{StatusId::Burn, StatusId::Confused, StatusId::Poison,
                                                       StatusId::Stun, StatusId::Weak};
    static inline const std::vector<StatusId> Positive{StatusId::Regen, StatusId::Shield, StatusId::Strong};

    FighterStatus();
    ~FighterStatus();
    FighterStatus(const FighterStatus&) = delete;
    FighterStatus& operator=(const FighterStatus&) = delete;

    /// Injection: the action visuals (burn, poison and regeneration ticks show there).
    void Init(engine::Ref<ActionView> actionDisplayer);

    /// Binds the holder to its fighter: a new copy of the status particles under the fighter's
    /// object, the manager's table, the tick and end actions. Once, from Fighter::Init.
    void Set(Fighter& fighter);

    void AddStatus(const Status& status, float power);
    void AddStatus(const std::vector<Status>& statuses, float power);
    void CountTurn();
    /// Cure: the negative statuses end (without their end action), burn and poison amounts 0.
    void RemoveNegative();
    /// Dispel: the positive statuses end, the shield's share 0.
    void RemovePositive();
    void Reset();
    void Stop();
    static bool IsPositive(StatusId id);
    void UpdateGfxPos();
    void UpdateSortingOrder(int fighterSortingOrder);

    bool Has(StatusId id) const { return Manager().Has(id); }
    bool Has(const std::vector<StatusId>& ids) const { return Manager().Has(ids); }

    RUzevivur::StatusManager<StatusId>& Manager() { return *manager_; }
    const RUzevivur::StatusManager<StatusId>& Manager() const { return *manager_; }
    float ShieldProtectRatio() const { return shieldProtectRatio_; }
    float BurnDmg() const { return burnDmg_; }
    float PoisonDmg() const { return poisonDmg_; }
    float PoisonStack() const { return poisonStack_; }
    StatusGfx* Gfx() const;

private:
    void burnTick();
    void regenTick();
    void poisonTick();
    void stunEnd();

    float burnDmg_ = 0;
    float poisonDmg_ = 0;
    float poisonStack_ = 0;
    engine::Ref<Fighter> fighter_;
    engine::Ref<StatusGfx> gfx_;
    engine::Ref<ActionView> actionDisplayer_;
    std::unique_ptr<RUzevivur::StatusManager<StatusId>> manager_;
    float shieldProtectRatio_ = 0;
};

}  // namespace Combat
