#pragma once
// FighterAction: a fighter's action executor, one per fighter. Do(id) picks the action's row, its
// targets and power, shows the right weapons and starts the action's animation, and names the
// fighter whose action is under way (FighterActing). From then on the figure's animation events
// drive the action: "actionInit" aims, "go" moves in, "actionHit" resolves the blow on every
// target (tryHit: dodge, block, hit), "actionShoot" shoots, "actionCast" applies the row's
// statuses and properties, "chainOmni" plays the next step of an Omnivize chain, "back" returns
// and ends the action, "die" ends a self-destroying enemy. The end raises OnEndAction, which the
// turn loop waits for.

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "combat/ActionDataStru.h"
#include "ids/ActionId.h"
#include "combat/FighterState.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/ShortId.h"

class HeroStats;
class ItemState;
class SkillStats;
namespace RUzevivur {
class BoneToTween;
class Projectile;
}  // namespace RUzevivur

namespace Combat {

class ActionData;
class ActionDataHero;
class ActionView;
class CombatManager;
class CombatSettings;
class Fighter;
class FighterHero;
class TargetController;

class FighterAction {
public:
    /// Who an action reaches, in place of the fight's picks (the rules' tests use it): the targets
    /// go into `out` (empty when called), in the order the blow resolves them. Self and Attacker
    /// are always the actor's own.
    using TargetSource = std::function<void(Fighter& actor, const ActionDataStru& row, std::vector<Fighter*>& out)>;

    FighterAction();
    ~FighterAction();
    FighterAction(const FighterAction&) = delete;
    FighterAction& operator=(const FighterAction&) = delete;

    /// Seconds of the bow-aim tweens.
    static constexpr float AimDuration = 0.2f;

    /// Injection: the action table, the hero's copy, the settings, the visuals, the selected
    /// target, the hero's skills, statistics and items (the last four may be empty for NPC tests).
    void Init(std::shared_ptr<ActionData> actionDataNpc, std::shared_ptr<ActionDataHero> actionDataHero,
              engine::Ref<CombatSettings> combatSettings, engine::Ref<ActionView> fx,
              engine::Ref<TargetController> targetControler, std::shared_ptr<SkillStats> skillStats,
              std::shared_ptr<HeroStats> heroStats, std::shared_ptr<ItemState> itemState = nullptr);
    void Set(Fighter& fighter);
    /// The fight whose sides and random picks the targets come from (the manager sets itself).
    void SetCombatManager(CombatManager* manager);
    /// Keeps room for `fighters` targets in the lists an action fills (every fighter of a fight).
    void ReserveTargets(size_t fighters);

    /// Binds the figure's action events to their handlers (a name already bound keeps its first).
    void AddAnimEvent();
    /// Starts an action: state, evolution, weapon special, row, targets, animation, weapons,
    /// power, counter, chain; then this fighter is the acting one. With no target left the action
    /// ends at once.
    void Do(ActionId id);
    /// Back to the origin, then the end of the action.
    void OnBack();
    /// Sends the attacker's shot back at it from this fighter (a deflecting block).
    void deflectBackAtAttacker(Fighter& attacker);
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
    /// Stops the hands' aim.
    void ResetAnim();

    /// The power of an NPC's action from its Power and the action's kind.
    float NpcPower() const;

    bool isHero() const;
    bool isEnemy() const;
    bool isCounter() const { return CurrId == ActionId::AtkMeleeCounter || CurrId == ActionId::AtkBowCounter; }
    bool isCritic() const;
    bool isPotion() const;
    int Direction() const;
    // Where the moves go, in the fighters' own space (their container's, which drifts with the
    // background's ground), and where a shot flies, in the world.
    engine::Vector3 MeleeAtkPos() const;
    engine::Vector3 MeleeAtkCounterPos() const;
    engine::Vector3 ProjDestination() const;
    engine::Vector3 RangedAtkCounterPos() const;
    /// Degrees from the actor's "BonePoint" to the shot's destination, as the facing sees it.
    float angleShot() const;
    /// Steps of an Omnivize chain still to play (a view into the lasting chain order).
    std::span<const std::string> ChainAnim() const { return chainAnim; }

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
    /// The live targets of the action under way (gone ones left out), written into a list the
    /// manager keeps: valid until the next call. Copy it to hold it across code that may act.
    const std::vector<Fighter*>& CurrTargets() const;
    Fighter* CurrMainTarget() const { return currMainTarget_.Get(); }

    TargetSource TargetsFor;
    /// Raised when an action has started (its id, targets and power are set).
    engine::Event<Fighter&> OnStartAction;
    engine::Event<Fighter&> OnEndAction;

    ActionView* Fx() const { return fx_.Get(); }
    Fighter* Owner() const { return fighter_.Get(); }

private:
    std::shared_ptr<const ActionDataStru> row(ActionId id) const;
    void heroRegenRing(FighterHero& hero);
    void heroRingsAfterHit(FighterHero& hero, const ActionDataStru& data, Fighter* main);
    void getTargets(std::vector<Fighter*>& out);
    void playAnimAction(const std::string& anim);
    void onActionInit();
    void onGo();
    void onActionShoot();
    void onActionCast();
    void onChainOmnivize();
    void onProjectileHit(RUzevivur::Projectile& projectile);
    void aim();
    void removeAimCallback();
    /// The last event the figure raised, as a direction word.
    std::string lastEventString() const;
    engine::ShortId aimTweenId() const;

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
    mutable std::vector<Fighter*> liveTargets_;  // what CurrTargets() answers, reused by each call
    engine::Ref<CombatManager> combatManager_;
    std::shared_ptr<ItemState> itemState_;
    std::span<const std::string> chainAnim;  // the rest of AnimId::OmnivizeAnimOrder's steps
    float omnivizeMagicBowPowerMod = 1;
    std::unique_ptr<RUzevivur::BoneToTween> hand1, hand2;
    engine::EventToken aimCallback_;
    /// The action's return has begun (a "back" event, a chain's end or the animation's end).
    bool backStarted_ = false;
    /// The figure lacks the action's animation (the action ends once it has started).
    bool missingAnim_ = false;
    std::string preAttackAnim_;  // an enemy's animation, played when its step forward ends

    static inline engine::RunVar<engine::Ref<Fighter>> fighterActing_;
};

}  // namespace Combat
