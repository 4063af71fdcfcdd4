/*
 * Turns skill levels into the numbers used for charges, cooldowns, damage and chances, with ring
 * effects added or multiplied in. Levels are read from the skill state at each call, and damage
 * also needs the hero's statistics, fetched as a project service each time. Init connects the
 * skill state and the ring statistics; without them a level reads as 0 and no ring effect counts.
 * The getters can also be reached by name, which GetCooldown and GetIncreaseValue depend on.
 * TrySuperMega decides whether a use comes out Normal, Super or Mega.
 */
#include "state/SkillStats.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "state/HeroStats.h"
#include "state/RingStats.h"
#include "state/SkillData.h"
#include "state/SkillState.h"
#include "state/StatsHelper.h"
#include "library/Maths.h"
#include "library/ProjectService.h"

namespace {
// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float R(float x) { return engine::format::RoundHalfEven(x); }

// The state keys of the skills, made once so that a level lookup builds no text.
const std::string& SkillKey(SkillId id) {
    static const auto keys = [] {
        // Indexed by the enum's number, so the size must stay above the highest SkillId when
        // skills are added.
        std::array<std::string, 26> k;
        for (SkillId s : engine::EnumValues<SkillId>()) k[static_cast<size_t>(s)] = engine::Str(s);
        return k;
    }();
    return keys[static_cast<size_t>(id)];
}

// Logs and returns null while the service does not exist; the damage getters then give 0.
HeroStats* Hub() {
    HeroStats* hub = RUzevivur::ProjectService<HeroStats>();
    if (!hub) engine::Log::Error("SkillStats: a skill power was asked for before the hero's statistics exist");
    return hub;
}
}  // namespace

// Returns a pointer into the live state, not a copy, and GetIncreaseValue writes through it. Null
// means that no state is connected or that it has no entry for the skill.
SkillStateStru* SkillStats::stateOf(SkillId id) const {
    return state_ ? state_->State().Find(SkillKey(id)) : nullptr;
}

int SkillStats::Level(SkillId id) const {
    const SkillStateStru* s = stateOf(id);
    return s ? s->level : 0;
}

bool SkillStats::Maxed(SkillId id) const { return Level(id) >= SkillData::Get(id).LevelMax; }

bool SkillStats::ringHas(RingEffect effect) const { return ringStats_ && ringStats_->Has(effect); }

// Level 2 with the ring gives 2 + 2 + 1 = 5 charges.
int SkillStats::RangeStack() const {
    return Level(SkillId::RangeStack) + 2 + (ringHas(RingEffect::RangeStack) ? 1 : 0);
}

int SkillStats::BlockStack() const {
    return Level(SkillId::BlockStack) + 2 + (ringHas(RingEffect::BlockStack) ? 1 : 0);
}

// The base is 1 here, not 2 as for range and block, so level 2 with the ring gives 4.
int SkillStats::DodgeStack() const {
    return Level(SkillId::DodgeStack) + 1 + (ringHas(RingEffect::DodgeStack) ? 1 : 0);
}

float SkillStats::RangeCooldown() const {
    // The ring multiplies what the skill has already reduced: 20 left becomes 17.
    return (22 - 0.8f * L(SkillId::RangeCooldown)) * (ringHas(RingEffect::RangeCooldownCoef) ? 0.85f : 1.f);
}

// Asks for the service directly instead of through Hub, so a missing one gives the neutral speed 1
// and logs nothing.
float SkillStats::SpellChargeSpeed() const {
    HeroStats* hub = RUzevivur::ProjectService<HeroStats>();
    return hub ? hub->SpellChargeSpeed() : 1.f;
}

int SkillStats::FireballCooldown() const {
    // Rounding up comes before the ring's 2 is taken off: at speed 1.2, 10 / 1.2 = 8.33 becomes 9,
    // then 7 with the ring.
    return static_cast<int>(std::ceil(10 / SpellChargeSpeed())) -
           (ringHas(RingEffect::SpellCooldownReduction) ? 2 : 0);
}

int SkillStats::ThunderCooldown() const {
    return static_cast<int>(std::ceil(20 / SpellChargeSpeed())) -
           (ringHas(RingEffect::SpellCooldownReduction) ? 2 : 0);
}

int SkillStats::OmnivizeCooldown() const {
    // At level 5 this gives 25 - 10 = 15, or 10 with the ring.
    return (ringHas(RingEffect::OmnivizeCooldownReduction) ? 20 : 25) - 2 * Level(SkillId::Omnivize);
}

float SkillStats::DaggersSpecialDmg() const {
    HeroStats* hub = Hub();
    return hub ? 2 * hub->MeleeDmg() : 0;
}

float SkillStats::BashDmg() const {
    HeroStats* hub = Hub();
    // The added 1 keeps the result from rounding to 0 when melee damage is small: 40 gives 5, and
    // 0 still gives 1.
    return hub ? R(hub->MeleeDmg() * 0.1f + 1) : 0;
}

float SkillStats::PoisonDmg() const {
    HeroStats* hub = Hub();
    // The mean of the three damages plus 1: 10, 20 and 30 give 21.
    return hub ? R((hub->MeleeDmg() + hub->RangeDmg() + hub->MagicDmg()) / 3 + 1) : 0;
}

float SkillStats::FireballDmg() const {
    HeroStats* hub = Hub();
    return hub ? R(hub->MagicDmg() * (1 + 0.2f * L(SkillId::Fireball))) : 0;
}

float SkillStats::ThunderDmg() const {
    HeroStats* hub = Hub();
    return hub ? R(hub->MagicDmg() * ThunderDmgCoef()) : 0;
}

float SkillStats::ThunderSuperDmg() const {
    HeroStats* hub = Hub();
    // The bonus is added to the coefficient, not to the damage: with magic damage 10 and a
    // coefficient of 1.5, the normal, Super and Mega hits are 15, 25 and 35.
    return hub ? R(hub->MagicDmg() * (ThunderDmgCoef() + 1)) : 0;
}

float SkillStats::ThunderMegaDmg() const {
    HeroStats* hub = Hub();
    return hub ? R(hub->MagicDmg() * (ThunderDmgCoef() + 2)) : 0;
}

// The getter's name is made from the skill's, so Bash asks for "BashCooldown". Only a result of
// kind Int is accepted and the rest give 0, so a cooldown getter meant for this lookup must return
// an integer.
int SkillStats::GetCooldown(SkillId id) {
    RUzevivur::ResultKind kind;
    float value = RUzevivur::ZBUtils::CallNumberNamed(*this, engine::Str(id) + "Cooldown", &kind);
    return kind == RUzevivur::ResultKind::Int ? static_cast<int>(value) : 0;
}

// For a statistic that bears its skill's name: "RangeStack" is both the skill to raise and the
// value to measure.
float SkillStats::GetIncreaseValue(std::string_view id) {
    const std::optional<SkillId> skill = engine::TryToEnum<SkillId>(id);
    if (!skill) {
        engine::Log::Error("SkillStats: no skill " + std::string(id) + " to raise");
        return 0;
    }
    return GetIncreaseValue(*skill, id);
}

// Measures the gain of one more level by trying it, so no formula is repeated here. The result can
// be negative: Omnivize's cooldown falls by 2 a level and gives -2. The skill's maximum is not
// tested.
float SkillStats::GetIncreaseValue(SkillId id, std::string_view statsName) {
    SkillStateStru* skill = stateOf(id);
    if (!skill) {
        engine::Log::Error("SkillStats: the skill state has no skill " + engine::Str(id));
        return 0;
    }
    const float before = StatsHelper::GetValueFromString(*this, statsName);
    const int level = skill->level;
    // The getters read the level from the shared state, so the trial has to change it there, and
    // it must be put back before returning.
    skill->level = level + 1;
    const float after = StatsHelper::GetValueFromString(*this, statsName);
    skill->level = level;
    return after - before;
}

// A factor on both base chances: 1.5 turns 30 percent for Super into 45, and 10 for Mega into 15.
// Skills not listed, such as Poison and Omnivize, keep the base chances.
float SkillStats::SuperMegaChanceCoef(SkillId id) const {
    switch (id) {
        case SkillId::WeaponSpecial:
        case SkillId::Bash: return ringHas(RingEffect::SuperMegaMeleeCoef) ? 1.5f : 1.f;
        case SkillId::Heal:
        case SkillId::Shield: return ringHas(RingEffect::SuperMegaEvasionCoef) ? 1.5f : 1.f;
        case SkillId::Fireball:
        case SkillId::Thunder: return 1 + 0.2f * L(SkillId::MagicSuperMegaChanceCoef);
        default: return 1;
    }
}

SkillEvolution SkillStats::TrySuperMega(SkillId id, int level) const {
    return TrySuperMega(id, level, [] { return RUzevivur::Maths::Rand(); });
}

// The draw is scaled to percent, so it is expected to lie between 0 and 1. Passing it in lets a
// caller control the outcome.
SkillEvolution SkillStats::TrySuperMega(SkillId id, int level, const std::function<float()>& draw) const {
    const float coef = SuperMegaChanceCoef(id);
    // The level is tested first, so no draw is spent on Mega below level 5. Super has a draw of
    // its own: with a coefficient of 1, level 5 gives Mega 10 percent of the time, Super 0.9 x 30
    // = 27 and Normal 63.
    if (level >= SkillData::MegaLevel && draw() * 100 <= coef * SkillData::MegaChance) return SkillEvolution::Mega;
    // A level-5 use whose Mega draw failed still tries for Super.
    if (level >= SkillData::SuperLevel)
        return draw() * 100 <= coef * SkillData::SuperChance ? SkillEvolution::Super : SkillEvolution::Normal;
    return SkillEvolution::Normal;
}

// Only the addresses are kept, so both objects must outlive their use here.
void SkillStats::Init(SkillState& state, RingStats& ringStats) {
    state_ = &state;
    ringStats_ = &ringStats;
}

// The texts are a contract: the statistic names that SkillData assigns to active skills, such as
// "BashSuperDuration", each have an entry here, as do the names GetCooldown builds for those
// skills. Rename a getter's text together with those uses.
const RUzevivur::NamedMembers<SkillStats>& SkillStats::Members() {
    using S = SkillStats;
    static const auto table =
        RUzevivur::NamedMembers<S>()
            .Method("PickpocketChance", [](S& s) { return s.PickpocketChance(); })
            .Method("QuickAttackChance", [](S& s) { return s.QuickAttackChance(); })
            .Method("StrongChance", [](S& s) { return s.StrongChance(); })
            .Method("RangeStack", [](S& s) { return s.RangeStack(); })
            .Method("RangePoisonChance", [](S& s) { return s.RangePoisonChance(); })
            .Method("RangeCooldown", [](S& s) { return s.RangeCooldown(); })
            .Method("RangeSpeChance", [](S& s) { return s.RangeSpeChance(); })
            .Method("MagicMeleeRatio", [](S& s) { return s.MagicMeleeRatio(); })
            .Method("MagicSuperMegaChanceCoef", [](S& s) { return s.MagicSuperMegaChanceCoef(); })
            .Method("MagicCritResetChance", [](S& s) { return s.MagicCritResetChance(); })
            .Method("BlockStack", [](S& s) { return s.BlockStack(); })
            .Method("BlockCounterDmgCoef", [](S& s) { return s.BlockCounterDmgCoef(); })
            .Method("BlockDeflectChance", [](S& s) { return s.BlockDeflectChance(); })
            .Method("HelpAllyChance", [](S& s) { return s.HelpAllyChance(); })
            .Method("DodgeStack", [](S& s) { return s.DodgeStack(); })
            .Method("DodgeCounterDmgCoef", [](S& s) { return s.DodgeCounterDmgCoef(); })
            .Method("SuperCritDmgCoef", [](S& s) { return s.SuperCritDmgCoef(); })
            .Method("DodgeFreeChance", [](S& s) { return s.DodgeFreeChance(); })
            .Method("WeaponSpecialCooldown", [](S& s) { return s.WeaponSpecialCooldown(); })
            .Method("BashCooldown", [](S& s) { return s.BashCooldown(); })
            .Method("PoisonCooldown", [](S& s) { return s.PoisonCooldown(); })
            .Method("FireballCooldown", [](S& s) { return s.FireballCooldown(); })
            .Method("ThunderCooldown", [](S& s) { return s.ThunderCooldown(); })
            .Method("ShieldCooldown", [](S& s) { return s.ShieldCooldown(); })
            .Method("HealCooldown", [](S& s) { return s.HealCooldown(); })
            .Method("OmnivizeCooldown", [](S& s) { return s.OmnivizeCooldown(); })
            .Method("WeaponSpecialSuperDmgCoef", [](S& s) { return s.WeaponSpecialSuperDmgCoef(); })
            .Method("WeaponSpecialMegaDmgCoef", [](S& s) { return s.WeaponSpecialMegaDmgCoef(); })
            .Method("BashSuperDuration", [](S& s) { return s.BashSuperDuration(); })
            .Method("BashMegaDuration", [](S& s) { return s.BashMegaDuration(); })
            .Method("PoisonSuperCoef", [](S& s) { return s.PoisonSuperCoef(); })
            .Method("PoisonMegaCoef", [](S& s) { return s.PoisonMegaCoef(); })
            .Method("FireballDmgCoef", [](S& s) { return s.FireballDmgCoef(); })
            .Method("FireballSuperBurn", [](S& s) { return s.FireballSuperBurn(); })
            .Method("FireballMegaSplash", [](S& s) { return s.FireballMegaSplash(); })
            .Method("ThunderDmgCoef", [](S& s) { return s.ThunderDmgCoef(); })
            .Method("ThunderSuperDmgCoef", [](S& s) { return s.ThunderSuperDmgCoef(); })
            .Method("ThunderMegaDmgCoef", [](S& s) { return s.ThunderMegaDmgCoef(); })
            .Method("ShieldRatio", [](S& s) { return s.ShieldRatio(); })
            .Method("ShieldSuperDuration", [](S& s) { return s.ShieldSuperDuration(); })
            .Method("ShieldMegaDuration", [](S& s) { return s.ShieldMegaDuration(); })
            .Method("HealRatio", [](S& s) { return s.HealRatio(); })
            .Method("HealSuperRatio", [](S& s) { return s.HealSuperRatio(); })
            .Method("HealMegaRatio", [](S& s) { return s.HealMegaRatio(); })
            .Method("OmnivizeSuperNb", [](S& s) { return s.OmnivizeSuperNb(); })
            .Method("OmnivizeMegaNb", [](S& s) { return s.OmnivizeMegaNb(); })
            .Method("DaggersSpecialDmg", [](S& s) { return s.DaggersSpecialDmg(); })
            .Method("BashDmg", [](S& s) { return s.BashDmg(); })
            .Method("PoisonDmg", [](S& s) { return s.PoisonDmg(); })
            .Method("FireballDmg", [](S& s) { return s.FireballDmg(); })
            .Method("ThunderDmg", [](S& s) { return s.ThunderDmg(); })
            .Method("ThunderSuperDmg", [](S& s) { return s.ThunderSuperDmg(); })
            .Method("ThunderMegaDmg", [](S& s) { return s.ThunderMegaDmg(); })
            .Method("SpellChargeSpeed", [](S& s) { return s.SpellChargeSpeed(); });
    return table;
}
