#pragma once
// FighterHero: the player's hero on the battlefield. Its body, skin, statistics, level and name
// come from the hero model; its turn is decided by the hero controller. It adds what only the hero
// has: the real-time block and dodge with their counter windows, the bow shots the player pays for,
// the chance rolls of skills and rings used all through a fight, the critical strike with its
// super-critical prompt, the enrage at low health and the pickpocket.

#include <memory>

#include "ids/ActionId.h"
#include "combat/Fighter.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ids/RingEffect.h"
#include "ids/SkillId.h"

class HeroStats;
class SkillStats;
class RingStats;
namespace Hero {
class HeroBase;
}
namespace RUzevivur {
class Prompt;
}

namespace Combat {

class FluteController;
class HeroController;
class HeroUI;

class FighterHero : public Fighter {
    ENGINE_TYPE(FighterHero, Fighter)
public:
    /// The hero's skeleton data.
    static constexpr const char* SkeletonPath = "Animation/Character/Vize/Vize_SkeletonData";
    /// The hero's enrage threshold: below this share of health each hero turn rolls it.
    static constexpr float EnragedThreshold = 0.25f;

    FighterHero();
    ~FighterHero() override;

    /// Injection: the hero model, the shared quick-time prompt, the controller, the skill values
    /// and the worn rings. Makes this hero's flute player.
    void Init(engine::Ref<Hero::HeroBase> hero, engine::Ref<RUzevivur::Prompt> prompt,
              engine::Ref<HeroController> heroControler, SkillStats& skillStats, RingStats& ringStats);

    void SetFighter(engine::Vector3 pos) override;

    // Chance rolls, each drawn anew (percent chances; daggers halve the ability and ring rolls).
    bool TryAbility(SkillId id);
    bool TryRing(RingEffect effect, float chance);
    bool TryThrow();
    void TryEnraged();
    /// AtkThrow and AtkBow may come out as a special shot; every other id comes back unchanged.
    ActionId TryRangeSpecial(ActionId id);
    bool TryPickpocket(Fighter& target);
    bool TryCritic() override;
    void PromptSuperCritical();

    // Real-time defence and the bow.
    void AddAtkBowInQueue();
    void BlockIn();
    void BlockOut();
    void Dodge();
    EvadeResult TryDodge(Fighter& attacker) override;
    EvadeResult TryBlock(Fighter& attacker) override;

    const Combat::Resistance* Resistance() const override { return resistance_.get(); }
    float DmgReductionRatio() const override;
    void Die() override;
    void Disappear() override;
    bool IsHero() const override { return true; }

    /// Can act (alive, not stunned), the current animation may be cut and it is not the hero's
    /// own action that is under way.
    bool CanDoRealtime() const;
    HeroStats* Stats() const;
    /// 0.5 with daggers in hand, else 1.
    float WeaponChanceMod() const;

    float BlockingTime() const { return blockingTimeCnt; }
    bool FirstSpellMegaUsed = false;
    int AtkBowQueued = 0;

    HeroUI* GetHeroUI() const;
    /// The hero panel (the fight sets it).
    void SetHeroUI(HeroUI* ui);
    HeroController* Controller() const;
    FluteController& Flute() const { return *fluteController_; }
    Hero::HeroBase* HeroModel() const;
    SkillStats* GetSkillStats() const { return skillStats_.Get(); }
    /// The rings the hero wears (nullptr before the injection).
    RingStats* Rings() const { return ringStats_.Get(); }

    /// Raised with the target when a pickpocket succeeds.
    engine::Event<Fighter&> Pickpocket;

protected:
    void Start() override;
    TurnInfo executeTurn() override;

private:
    void firstRun();
    void BlockIdle();
    void doSuperCritical();
    engine::Vector3 GetPromptPos() const;
    /// The weapons in hand again after a block or before a dodge.
    void showMainWeapons();

    float blockingTimeCnt = 0;
    bool firstRunDone_ = false;
    engine::Ref<RUzevivur::Prompt> prompt_;
    engine::Ref<HeroController> heroControler_;
    engine::ServiceRef<SkillStats> skillStats_;  // a whole-run model object of the container
    engine::ServiceRef<RingStats> ringStats_;
    engine::Ref<HeroUI> heroUI_;
    std::unique_ptr<FluteController> fluteController_;
    engine::Ref<Hero::HeroBase> hero_;
    std::unique_ptr<Combat::Resistance> resistance_;
};

}  // namespace Combat
