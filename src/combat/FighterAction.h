#pragma once
// FighterAction: a fighter's action executor, one per fighter. Do(id) picks the action's row and
// power and names the fighter whose action is under way (FighterActing); tryHit resolves a blow on
// every target (dodge, block, hit); ApplyStatusAndProperty puts a row's statuses and properties on
// fighters. The action's targets come from the caller (the turn loop picks them), through
// TargetsFor, except Self and Attacker, which the actor knows itself.

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "combat/ActionDataStru.h"
#include "combat/ActionId.h"
#include "combat/FighterState.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class HeroStats;
class SkillStats;

namespace Combat {

class ActionData;
class ActionDataHero;
class ActionView;
class CombatSettings;
class Fighter;
class FighterHero;
class TargetController;

class FighterAction {
public:
    /// Who an action reaches, asked of the fight for every target type but Self and Attacker: the
    /// targets go into `out` (empty when called), in the order the blow resolves them.
    using TargetSource = std::function<void(Fighter& actor, const ActionDataStru& row, std::vector<Fighter*>& out)>;

    FighterAction();
    ~FighterAction();
    FighterAction(const FighterAction&) = delete;
    FighterAction& operator=(const FighterAction&) = delete;

    /// Injection: the action table, the hero's copy, the settings, the visuals, the selected
    /// target and the hero's skills and statistics (the last four may be empty for NPC tests).
    void Init(std::shared_ptr<ActionData> actionDataNpc, std::shared_ptr<ActionDataHero> actionDataHero,
              engine::Ref<CombatSettings> combatSettings, engine::Ref<ActionView> fx,
              engine::Ref<TargetController> targetControler, std::shared_ptr<SkillStats> skillStats,
              std::shared_ptr<HeroStats> heroStats);
    void Set(Fighter& fighter);

    /// Starts an action: state, evolution, weapon special, row, targets and power; then this
    /// fighter is the acting one.
    void Do(ActionId id);
    /// When this fighter is the acting one: no fighter acts any more and OnEndAction is raised.
    void EndActionIfActing();
    /// Resolves the blow on every target in order; the outcome on the main target.
    HitResult tryHit();
    /// Statuses, then properties of the row, on each target in order (power sizes the statuses).
    void ApplyStatusAndProperty(std::span<Fighter* const> targets, const ActionDataStru& data, float power);
    void ApplyStatusAndProperty(std::initializer_list<Fighter*> targets, const ActionDataStru& data, float power) {
        ApplyStatusAndProperty(std::span<Fighter* const>(targets.begin(), targets.size()), data, power);
    }
    bool IsTargeting(const Fighter& fighter) const;
    void ResetAnim() {}

    /// The power of an NPC's action from its Power and the action's kind.
    float NpcPower() const;

    bool isHero() const;
    bool isEnemy() const;
    bool isCounter() const { return CurrId == ActionId::AtkMeleeCounter || CurrId == ActionId::AtkBowCounter; }
    bool isCritic() const;
    bool isPotion() const;
    int Direction() const;

    /// The one fighter, across all executors, whose action is under way. A weak handle: it reads
    /// empty once that fighter's object is gone.
    static Fighter* FighterActing();
    static void SetFighterActing(Fighter* fighter);

    // The action under way.
    const ActionDataStru* CurrData() const { return currData_.get(); }
    std::string CurrDirection;
    ActionId CurrId{};
    float CurrPower = 0;
    bool SuperCritical = false;
    std::vector<Fighter*> CurrTargets() const;
    Fighter* CurrMainTarget() const { return currMainTarget_.Get(); }

    TargetSource TargetsFor;
    engine::Event<Fighter&> OnEndAction;

    ActionView* Fx() const { return fx_.Get(); }
    Fighter* Owner() const { return fighter_.Get(); }

private:
    std::shared_ptr<const ActionDataStru> row(ActionId id) const;
    void heroRegenRing(FighterHero& hero);
    void heroRingsAfterHit(FighterHero& hero, const ActionDataStru& data, Fighter* main);
    void getTargets(std::vector<Fighter*>& out);

    std::vector<engine::Ref<Fighter>> currTargets_;
    engine::Ref<Fighter> currMainTarget_;
    engine::Ref<Fighter> fighter_;
    std::shared_ptr<ActionData> actionDataNpc_;
    std::shared_ptr<ActionDataHero> actionDataHero_;
    engine::Ref<CombatSettings> combatSettings_;
    engine::Ref<TargetController> targetControler_;
    std::shared_ptr<SkillStats> skillStats_;
    std::shared_ptr<HeroStats> heroStats_;
    engine::Ref<ActionView> fx_;
    std::shared_ptr<const ActionDataStru> currData_;
    std::vector<Fighter*> picked_;  // reused by every Do

    static inline engine::Ref<Fighter> fighterActing_;
};

}  // namespace Combat
