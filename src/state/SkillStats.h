#pragma once
// SkillStats: the numbers combat and the menus read from the hero's skill levels and rings: the
// chances of the passive abilities, the charges of the bow, block and dodge buttons, the bow
// timer, the cooldown of each active skill in turns, the powers and the Super and Mega variants of
// the active skills, and the draw that decides the form of one use. Every statistic is computed
// from the current levels when it is read, and each is reached by its name.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "ids/RingEffect.h"
#include "ids/SkillEvolution.h"
#include "ids/SkillId.h"
#include "library/ZBUtils.h"

class SkillState;
class SkillStateStru;
class RingStats;

class SkillStats : public engine::Service {
public:
    SkillStats() = default;
    SkillStats(const SkillStats&) = delete;
    SkillStats& operator=(const SkillStats&) = delete;

    void Init(SkillState& state, RingStats& ringStats);

    // Durations and chances of combat's weapon and skill actions.
    int BashDuration = 3;
    int BluntStunDuration = 2;
    int FireballBurnDuration = 3;
    int RangeSpeBurnDuration = 3;
    int ShieldDuration = 4;
    float DaggersDeathChance = 25;

    /// The skill's level in the skill state (0 before the state is given).
    int Level(SkillId id) const;
    bool Super(SkillId id) const { return Level(id) > 2; }
    bool Mega(SkillId id) const { return Level(id) > 4; }
    bool Maxed(SkillId id) const;

    // Passive statistics, each named after its skill (percent chances, charges, seconds, factors).
    float PickpocketChance() const { return 4.f * L(SkillId::PickpocketChance); }
    float QuickAttackChance() const { return 3.f * L(SkillId::QuickAttackChance); }
    float StrongChance() const { return 3.f * L(SkillId::StrongChance); }
    int RangeStack() const;
    float RangePoisonChance() const { return 6.f * L(SkillId::RangePoisonChance); }
    float RangeCooldown() const;
    float RangeSpeChance() const { return 4.f * L(SkillId::RangeSpeChance); }
    float MagicMeleeRatio() const { return 0.05f * L(SkillId::MagicMeleeRatio); }
    float MagicSuperMegaChanceCoef() const { return 1 + 0.2f * L(SkillId::MagicSuperMegaChanceCoef); }
    int MagicCritResetChance() const { return 6 * Level(SkillId::MagicCritResetChance); }
    int BlockStack() const;
    float BlockCounterDmgCoef() const { return 1 + 0.2f * L(SkillId::BlockCounterDmgCoef); }
    float BlockDeflectChance() const { return 20.f * L(SkillId::BlockDeflectChance); }
    float HelpAllyChance() const { return 10.f * L(SkillId::HelpAllyChance); }
    int DodgeStack() const;
    float DodgeCounterDmgCoef() const { return 1 + 0.2f * L(SkillId::DodgeCounterDmgCoef); }
    float SuperCritDmgCoef() const { return 2 + 0.3f * L(SkillId::SuperCritDmgCoef); }
    float DodgeFreeChance() const { return 4.f * L(SkillId::DodgeFreeChance); }

    // Cooldowns of the active skills, in combat turns.
    int WeaponSpecialCooldown() const { return 9 - Level(SkillId::WeaponSpecial); }
    int BashCooldown() const { return 13 - Level(SkillId::Bash); }
    int PoisonCooldown() const { return 10 - Level(SkillId::Poison); }
    int FireballCooldown() const;
    int ThunderCooldown() const;
    int ShieldCooldown() const { return 12; }
    int HealCooldown() const { return 12; }
    int OmnivizeCooldown() const;

    // The Super and Mega statistics of the active skills.
    int WeaponSpecialSuperDmgCoef() const { return 2; }
    float WeaponSpecialMegaDmgCoef() const { return 3; }
    int BashSuperDuration() const { return 4; }
    int BashMegaDuration() const { return 5; }
    float PoisonSuperCoef() const { return 2; }
    float PoisonMegaCoef() const { return 3; }
    float FireballDmgCoef() const { return 1 + 0.2f * L(SkillId::Fireball); }
    bool FireballSuperBurn() const { return Level(SkillId::Fireball) > 2; }
    bool FireballMegaSplash() const { return Level(SkillId::Fireball) > 4; }
    float ThunderDmgCoef() const { return 1 + 0.4f * L(SkillId::Thunder); }
    float ThunderSuperDmgCoef() const { return ThunderDmgCoef() + 1; }
    float ThunderMegaDmgCoef() const { return ThunderDmgCoef() + 2; }
    float ShieldRatio() const { return 0.25f + 0.05f * L(SkillId::Shield); }
    int ShieldSuperDuration() const { return 6; }
    int ShieldMegaDuration() const { return 8; }
    float HealRatio() const { return 0.25f + 0.05f * L(SkillId::Heal); }
    float HealSuperRatio() const { return HealRatio() + 0.25f; }
    float HealMegaRatio() const { return 1; }
    int OmnivizeSuperNb() const { return 8; }
    int OmnivizeMegaNb() const { return 10; }

    // Powers of the active skills, from the hero's statistics hub (0, logged, without one).
    float DaggersSpecialDmg() const;
    float BashDmg() const;
    float PoisonDmg() const;
    float FireballDmg() const;
    float ThunderDmg() const;
    float ThunderSuperDmg() const;
    float ThunderMegaDmg() const;

    /// The divisor of the spell cooldowns, from the hero's statistics hub (1, the value at no
    /// magic, while there is no hub).
    float SpellChargeSpeed() const;

    /// The operation named after the skill followed by "Cooldown"; 0 (logged) for a skill that has none.
    int GetCooldown(SkillId id);
    /// The gain of a passive statistic (named after its skill) at the next level.
    float GetIncreaseValue(std::string_view id);
    /// The gain of statistic statsName when skill id gains a level. The level is put back.
    float GetIncreaseValue(SkillId id, std::string_view statsName);

    /// The factor of the Super and Mega chances of the skill.
    float SuperMegaChanceCoef(SkillId id) const;
    /// The form in which one use comes out, drawn with the library's random source.
    SkillEvolution TrySuperMega(SkillId id, int level) const;
    /// The same with the draws taken from draw (uniform in 0..1).
    SkillEvolution TrySuperMega(SkillId id, int level, const std::function<float()>& draw) const;

    static const RUzevivur::NamedMembers<SkillStats>& Members();
    std::string ToString() const { return "SkillStats"; }

private:
    float L(SkillId id) const { return static_cast<float>(Level(id)); }
    bool ringHas(RingEffect effect) const;
    SkillStateStru* stateOf(SkillId id) const;

    engine::ServiceRef<SkillState> state_;
    engine::ServiceRef<RingStats> ringStats_;
};
