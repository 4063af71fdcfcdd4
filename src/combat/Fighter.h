#pragma once
// Fighter: the base of every combatant (the hero, enemies, the hired mercenary, the equipped
// pet). It owns what all of them share: level, health, race, the skeleton figure and its skin,
// the state flags, the statuses, the action executor, the shared combat texts and the panel on
// the combat screen. The turn loop asks it to try its turn; actions make it take hits, damage and
// heals; it dies, fades away and raises OnDie and Disappeared.

#include <memory>
#include <string>

#include "ids/DmgText.h"
#include "combat/FighterState.h"
#include "ids/StatusId.h"
#include "ids/Race.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ShortId.h"
#include "library/ResourcePool.h"
#include "library/ZBBehaviour.h"
#include "ids/SfxAtk.h"

namespace RUzevivur {
class ZBAnimation;
namespace Animation {
class ZBSkin;
}
}  // namespace RUzevivur

namespace Combat {

class ActionView;
class CombatSettings;
class FighterAction;
class FighterStatus;
class FighterUI;
class Resistance;
class TextDisplayer;

class Fighter : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(Fighter, RUzevivur::ZBBehaviour)
public:
    /// The uniform scale of a fighter on the field.
    static constexpr float Scale = 0.42f;

    Fighter();
    ~Fighter() override;

    /// Injection: stores the collaborators, binds the statuses and the action executor to this
    /// fighter, makes a new state and health pool, and disables the component until Spawn.
    void Init(engine::Ref<CombatSettings> combatSettings, engine::Ref<ActionView> actionFx,
              std::shared_ptr<FighterStatus> status, std::shared_ptr<FighterAction> action,
              std::shared_ptr<Combat::TextDisplayer> textDisplayer);
    void SetFighterUI(FighterUI* ui);

    virtual void SetFighter(engine::Vector3 pos);
    virtual void Spawn();
    TurnInfo TryExecuteTurn();

    /// A blow of the attacker's current action lands; false when this fighter was already dead.
    bool GetHit(Fighter& attacker);
    void GetBlocked(bool countered);
    void GetDamage(float value, DmgText type);
    void GetHeal(float ratio);
    /// (power x the attacker's status modifier - blockedDmg) x (1 - resistance to the action's
    /// element) x this fighter's damage reduction; not rounded.
    float computeDamageTaken(Fighter& attacker, float blockedDmg);

    virtual const Combat::Resistance* Resistance() const { return nullptr; }
    virtual float DmgReductionRatio() const;
    virtual bool CanDoTurn() const;
    virtual void Deactivate();
    virtual void Die();
    virtual void Disappear();
    virtual EvadeResult TryBlock(Fighter& attacker) { return {false, false}; }
    virtual bool TryCritic() { return false; }
    virtual EvadeResult TryDodge(Fighter& attacker) { return {false, false}; }
    virtual bool TryResistStatus(StatusId id);
    virtual void Win();
    /// False for a boss enemy and an enemy mercenary: Death never takes them at once.
    virtual bool OneShotable() const { return true; }
    /// The hero's own fighter answers true.
    virtual bool IsHero() const { return false; }

    void Idle();
    void idleCheckGone();
    void ResetState();
    void ResetAnim();
    void initState();
    void addComAnimEvent();
    void SetSortingOrder(int order);
    /// The fighter's own name for an animation (its weapon or phase variant when the skeleton has it).
    /// The figure's variant of `id` (see AnimHelper::TrySuffix: copy it to keep it).
    const std::string& GetAnim(const std::string& id) const;
    void WalkAway(int direction);

    // Derived values.
    engine::ShortId DelayedCall() const { return engine::ShortId("FighterDelayedCall", Owner().InstanceId()); }
    float StatusDamageMod() const;
    std::string CurrMeleePart() const;
    bool IsVize() const { return race_ == ::Race::Vize; }
    engine::Vector3 AbovePos() const;
    engine::Vector3 CorePos() const;
    engine::Vector3 AbovePosOffset(float offsetUp) const;

    // Fields.
    bool escapedDeathOnce = false;
    float IdleTimeScale = 1;
    bool IsGone = false;
    SfxAtk MeleeAtkSfx{};

    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }
    void SetAnim(RUzevivur::ZBAnimation* anim);
    RUzevivur::Animation::ZBSkin* Skin() const { return skin_.Get(); }
    void SetSkin(RUzevivur::Animation::ZBSkin* skin);
    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    RUzevivur::ResourcePool& HealthPool() { return *healthPool_; }
    const RUzevivur::ResourcePool& HealthPool() const { return *healthPool_; }
    ::Race Race() const { return race_; }
    void SetRace(::Race race) { race_ = race; }
    FighterState& State() { return state_; }
    const FighterState& State() const { return state_; }
    Fighter* EvadedAttacker() const { return evadedAttacker_.Get(); }
    void SetEvadedAttacker(Fighter* f) { evadedAttacker_ = f; }
    FighterUI* UI() const { return ui_.Get(); }
    Combat::TextDisplayer& TextDisplayer() const { return *textDisplayer_; }
    FighterStatus& Status() const { return *status_; }
    FighterAction& ActionManager() const { return *actionManager_; }
    CombatSettings* Settings() const { return combatSettings_.Get(); }
    ActionView* ActionFx() const { return actionFx_.Get(); }

    engine::Event<Fighter&> OnDie;
    engine::Event<> Disappeared;

    std::string ToString() const;

protected:
    /// Does nothing; returns a turn that counts and is not skipped.
    virtual TurnInfo executeTurn() { return {}; }
    /// The variant of the animation names this fighter plays (its weapon, or a phase).
    virtual std::string AnimSuffix() const;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<CombatSettings> combatSettings_;
    engine::Ref<ActionView> actionFx_;
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    engine::ServiceRef<RUzevivur::Animation::ZBSkin> skin_;  // an entry of a whole-run skin table, or the hero's skin
    int level_ = 0;
    std::unique_ptr<RUzevivur::ResourcePool> healthPool_;
    ::Race race_ = ::Race::Other;
    FighterState state_;
    engine::Ref<Fighter> evadedAttacker_;
    engine::Ref<FighterUI> ui_;
    std::shared_ptr<Combat::TextDisplayer> textDisplayer_;
    std::shared_ptr<FighterStatus> status_;
    std::shared_ptr<FighterAction> actionManager_;
};

}  // namespace Combat
