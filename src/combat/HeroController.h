#pragma once

#include <optional>
// HeroController: turns the player's input into the hero's actions during a fight. It owns the
// action queue that the skill and item buttons (or their keys) fill, the cooldowns of the eight
// active skills counted in the hero's counted turns, and the refill timers in seconds of the bow,
// block and dodge. When the turn loop gives the hero its turn it decides what the hero does; it
// offers the loop priority actions (queued bow shots, a spear's weapon special) before any
// regular turn step; every frame it reads the keys and the held block button and drives the
// hero's real-time defence.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ids/ActionId.h"
#include "combat/FighterState.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/Timer.h"
#include "library/ZBBehaviour.h"

class HeroStats;
class ItemState;
class SkillState;
class SkillStats;
namespace resources {
class XpHero;
}
namespace Training {
class TrainingState;
}
namespace RUzevivur {
class Counter;
namespace UI {
class ZBButton;
}
}  // namespace RUzevivur

namespace Combat {

class FighterHero;
class HeroUI;

class HeroController : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(HeroController, RUzevivur::ZBBehaviour)
public:
    HeroController();
    ~HeroController() override;

    /// Injection: the hero fighter and the hero's model objects.
    void Init(engine::Ref<FighterHero> hero, SkillState& skillState, SkillStats& skillStats, resources::XpHero& xp,
              Training::TrainingState& trainingState, std::shared_ptr<RUzevivur::Timer::Factory> timerFactory,
              HeroStats& heroStats, ItemState& itemState);

    /// Builds this fight's cooldowns, refill timers and button bindings.
    void Set(HeroUI* heroUI);
    /// Per-frame work on; every skill ready.
    void start();
    /// Per-frame work off; every cooldown and timer stopped.
    void stop();
    void Pause() { SetEnabled(false); }
    void Resume() { SetEnabled(true); }

    /// Chooses and starts the hero's action for this turn step.
    TurnInfo ExecuteTurn();
    /// Plays one priority action; true when the regular turn step must not run now.
    bool CheckTotalPriority();
    /// One counted hero turn: every running cooldown advances by one.
    void CountTurn();
    /// Before each enemy turn: a new quick attack and a new free throw may come.
    void ResetProcs();
    /// One more charge on the block, dodge and bow buttons.
    void IncreaseActionCharge();
    /// Ends one random spell cooldown at once.
    void ResetOneWispcraftSkill();

    // The real-time buttons' pointer routes.
    void OnAttackBow();
    void OnAttackBlock(bool atk);
    void OnAtackDoge();

    const std::vector<ActionId>& Queue() const { return queue_; }
    /// The cooldown of an active skill's base action, or nullptr.
    RUzevivur::Counter* CounterOf(ActionId id) const;
    /// The refill timer of AtkBow, Block or Dodge, or nullptr.
    RUzevivur::Timer* TimerOf(ActionId id) const;
    bool HasJustThrown() const { return hasJustThrown; }
    bool HasJustQuickAttack() const { return hasJustQuickAttack; }
    HeroUI* GetHeroUI() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void doAction(ActionId id);
    void tryCritic(ActionId normal, ActionId critic);
    void checkFreeSpecialRing();
    bool isQueueable(ActionId id) const;
    bool tryQueue(ActionId id);
    void onClickAction(RUzevivur::UI::ZBButton* b);
    void onClickItem(RUzevivur::UI::ZBButton* b);
    void onLevelUp();
    std::shared_ptr<RUzevivur::Counter> newCounter(int duration);
    RUzevivur::Timer* newTimer(float duration);
    bool queued(ActionId id) const;
    /// A button guard asking isQueueable; it answers false once the controller is gone.
    std::function<bool()> guard(ActionId id);
    void unhook();

    std::map<ActionId, std::shared_ptr<RUzevivur::Counter>> counters_;
    std::map<ActionId, engine::Ref<RUzevivur::Timer>> timers_;
    std::vector<ActionId> queue_;
    /// The potion taken from the queue this turn: its bottle is counted off only when the drink
    /// begins, so until the next turn it is not offered again on the strength of that bottle.
    std::optional<ActionId> drinking_;
    engine::Ref<HeroUI> heroUI_;
    bool hasJustThrown = false;
    bool hasJustQuickAttack = false;
    engine::Ref<FighterHero> hero_;
    std::shared_ptr<RUzevivur::Timer::Factory> timerFactory_;
    // Whole-run model objects of the container.
    engine::ServiceRef<HeroStats> heroStats_;
    engine::ServiceRef<SkillState> skillState_;
    engine::ServiceRef<SkillStats> skillStats_;
    engine::ServiceRef<ItemState> itemState_;
    engine::ServiceRef<resources::XpHero> xp_;
    engine::ServiceRef<Training::TrainingState> trainingState_;
    bool _isBlock = false;
    bool levelUpHooked_ = false;
};

}  // namespace Combat
