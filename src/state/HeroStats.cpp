/*
 * Computes the hero's numbers on demand by combining main stats with equipment, skill and ring
 * factors. Six statistics run along a designer curve between two limits through computeStats; the
 * others are products of a main stat and coefficients, or come straight from the equipment.
 * Critical and counter damage build on the plain damage, so a change there carries through to
 * them. The menus reach the same methods by name through the Members table, which also lets
 * GetValueIncrease try out a raised stat and compare the results.
 */
#include "state/HeroStats.h"

#include <algorithm>

#include "state/XpHero.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentIds.h"
#include "state/EquipmentState.h"
#include "state/EquipmentStats.h"
#include "state/HeroSettings.h"
#include "state/HeroState.h"
#include "ids/MainStatsId.h"
#include "state/RingStats.h"
#include "state/SetPart.h"
#include "state/SkillStats.h"
#include "library/ZBExtAnimationCurve.h"
#include "library/ZBExtCollection.h"
#include "state/HeroSkinDefault.h"
#include "state/VizeSkin.h"

namespace {
// Rounds to a whole number, halves to even: 2.5 gives 2 and 3.5 gives 4.
float R(float x) { return engine::format::RoundHalfEven(x); }

// The curve-driven statistics' keys, made once: a statistic read at every blow builds no text.
const std::string kCriticalChance = DerivedId::CriticalChance;
const std::string kBlockCooldown = DerivedId::BlockCooldown;
const std::string kDodgeCooldown = DerivedId::DodgeCooldown;
const std::string kThrowChance = DerivedId::ThrowChance;
const std::string kSpellChargeSpeed = DerivedId::SpellChargeSpeed;
const std::string kMagicDmgStatsCoef = DerivedId::MagicDmgStatsCoef;
}  // namespace

HeroStats::HeroStats(HeroState& heroState, EquipmentStats& equipStats, EquipmentState& equipState,
                     SkillStats& skillStats, resources::XpHero& xp, engine::Ref<HeroSettings> heroSettings,
                     AnimationArmature::VizeSkin& skin, RingStats& ringStats)
    : heroState_(heroState),
      equipStats_(equipStats),
      equipState_(equipState),
      skillStats_(skillStats),
      xp_(xp),
      heroSettings_(std::move(heroSettings)),
      skin_(skin),
      ringStats_(ringStats) {
    // Each pair holds the value at the start of the curve and the value at its end, not a smaller
    // and a larger number: the cooldowns run down from 30 to 20 as the stat grows. A statistic
    // passed to computeStats needs an entry here, otherwise it is logged and comes out as 0.
    derivedStatsLimits_.Set(DerivedId::CriticalChance, {5, 30});
    derivedStatsLimits_.Set(DerivedId::BlockCooldown, {30, 20});
    derivedStatsLimits_.Set(DerivedId::DodgeCooldown, {30, 20});
    derivedStatsLimits_.Set(DerivedId::ThrowChance, {0, 40});
    derivedStatsLimits_.Set(DerivedId::SpellChargeSpeed, {1, 2});
    derivedStatsLimits_.Set(DerivedId::MagicDmgStatsCoef, {1, 12});
    // Health is listed under both Defense and Agility because its formula adds the two.
    // GetDerivedFrom and GetMain read these lists, so they must follow the formulas below when
    // those change.
    statsInfluence_.Set(MainStatsId::Melee, {DerivedId::MeleeDmg});
    statsInfluence_.Set(MainStatsId::Range, {DerivedId::RangeDmg, DerivedId::ThrowChance});
    statsInfluence_.Set(MainStatsId::Magic, {DerivedId::MagicDmg, DerivedId::SpellChargeSpeed});
    statsInfluence_.Set(MainStatsId::Defense, {DerivedId::Health, DerivedId::BlockCooldown, DerivedId::BlockedDmg});
    statsInfluence_.Set(MainStatsId::Agility, {DerivedId::Health, DerivedId::DodgeCooldown, DerivedId::CriticalChance});
    // For the whole run: every level-up grants its stat points. The container tears its objects
    // down in no fixed order: the handler is tied to this service and is skipped once it is gone.
    xp_->LevelUp.Add(this, [this] { increaseStatsPoints(); });
}

HeroStats::~HeroStats() {}

float HeroStats::Melee() const { return R(heroState_->GetStats(MainStats::Melee)); }
float HeroStats::Range() const { return R(heroState_->GetStats(MainStats::Range)); }
float HeroStats::Magic() const { return R(heroState_->GetStats(MainStats::Magic)); }
float HeroStats::Defense() const { return R(heroState_->GetStats(MainStats::Defense)); }
float HeroStats::Agility() const { return R(heroState_->GetStats(MainStats::Agility)); }

// Interpolates between the two limits by the curve's value at stat / 40000. With a linear curve
// and a stat of 20000 the curve gives 0.5, so CriticalChance is 5 + 25 * 0.5 = 17.5 and
// BlockCooldown is 30 - 10 * 0.5 = 25.
float HeroStats::computeStats(const std::string& id, float value) const {
    const RUzevivur::Couple* limits = derivedStatsLimits_.Find(id);
    if (!limits) {
        engine::Log::Error("HeroStats: DerivedStatsLimits has no statistic " + id);
        return 0;
    }
    const HeroSettings* settings = heroSettings_.Get();
    if (!settings) {
        engine::Log::Error("HeroStats: no HeroSettings to read the statistic curves from");
        // Without the curves the statistic stays at its starting value.
        return limits->min;
    }
    const engine::AnimationCurve& curve = id == DerivedId::MagicDmgStatsCoef
                                              ? settings->MagicCoefStatsEvolutionCurve()
                                              : settings->StatsEvolutionCurve();
    return limits->min + (limits->max - limits->min) * curve.Evaluate(value / MaxStats);
}

// Agility 10 and Defense 4 give 14 * 15 + 20 = 230, or 276 with the ring, whose factor covers the
// base amount too.
float HeroStats::Health() const {
    return R((Agility() + Defense()) * 15 + HealthBase) * ring(1.2f, ringStats_->Has(RingEffect::HealthCoef));
}

// A staff adds 5% of its magic damage to melee blows for each level of the skill: magic damage 200
// at level 3 adds 30. Other weapons get nothing. An empty part is replaced by the worn one first,
// so the staff test also works for the current weapon.
float HeroStats::meleeMagicSkillBonus(const std::string& weaponPart) const {
    const std::string part = weaponPart.empty() ? skin_->CurrMeleePart() : weaponPart;
    if (part != SetPart::Staff) return 0;
    return MagicDmgIfEquip(part) * 0.05f * static_cast<float>(skillStats_->Level(SkillId::MagicMeleeRatio));
}

// The staff bonus is added after the rounding, so the result can have a fraction; the critical and
// counter variants round again.
float HeroStats::MeleeDmgIfEquip(int weaponLevel, const std::string& weaponPart) const {
    return R(Melee() * equipStats_->MeleeDmgWeaponCoef(weaponLevel, weaponPart) *
             ring(1.2f, ringStats_->Has(RingEffect::MeleeDmgCoef))) +
           meleeMagicSkillBonus(weaponPart);
}

float HeroStats::MeleeCritDmg() const { return R(MeleeDmg() * CritDmgCoef); }

// Multiplies the plain damage, not the critical damage. At skill level 2 the factor is 2 + 0.6 =
// 2.6, so 100 becomes 260.
float HeroStats::MeleeSuperCritDmg() const {
    return R(MeleeDmg() *
             (SuperCritDmgCoefBase + 0.3f * static_cast<float>(skillStats_->Level(SkillId::SuperCritDmgCoef))));
}

// At skill level 2 damage of 100 becomes 140, and the ring raises that to 175. Rounding happens
// once, after both factors.
float HeroStats::MeleeCounterDmg() const {
    return R(MeleeDmg() * (1 + 0.2f * static_cast<float>(skillStats_->Level(SkillId::BlockCounterDmgCoef))) *
             ring(1.25f, ringStats_->Has(RingEffect::CounterDamageCoef)));
}

float HeroStats::RangeDmgIfEquip(int bowLevel) const {
    return R(Range() * equipStats_->BowDmgCoef(bowLevel) * ring(1.2f, ringStats_->Has(RingEffect::RangeDmgCoef)));
}

float HeroStats::RangeCritDmg() const { return R(RangeDmg() * CritDmgCoef); }

// Shares its skill with the melee version, so one level raises both.
float HeroStats::RangeSuperCritDmg() const {
    return R(RangeDmg() *
             (SuperCritDmgCoefBase + 0.3f * static_cast<float>(skillStats_->Level(SkillId::SuperCritDmgCoef))));
}

// Ranged counters grow with the dodge skill, melee counters with the block skill; the ring serves
// both.
float HeroStats::RangeCounterDmg() const {
    return R(RangeDmg() * (1 + 0.2f * static_cast<float>(skillStats_->Level(SkillId::DodgeCounterDmgCoef))) *
             ring(1.25f, ringStats_->Has(RingEffect::CounterDamageCoef)));
}

float HeroStats::ThrowChance() const { return computeStats(kThrowChance, Range()); }

// Magic counts twice, once as the base and once through MagicDmgStatsCoef, so damage grows faster
// than the stat. With a linear curve, Magic 20000 gives a coefficient of 1 + 11 * 0.5 = 6.5.
float HeroStats::MagicDmgIfEquip(const std::string& weaponPart) const {
    return R(Magic() * equipStats_->MagicDmgWeaponCoef(weaponPart) * MagicDmgStatsCoef() *
             ring(1.2f, ringStats_->Has(RingEffect::MagicDmgCoef)));
}

float HeroStats::MagicDmgStatsCoef() const { return computeStats(kMagicDmgStatsCoef, Magic()); }
float HeroStats::SpellChargeSpeed() const { return computeStats(kSpellChargeSpeed, Magic()); }

// The ring factor comes after the curve, so it can take the cooldown past the end of its range: 20
// becomes 17.
float HeroStats::BlockCooldown() const {
    return computeStats(kBlockCooldown, Defense()) *
           ring(0.85f, ringStats_->Has(RingEffect::BlockCooldownCoef));
}

// Left unrounded, as are the two what-if versions below.
float HeroStats::BlockedDmg() const { return Defense() * equipStats_->BlockedDmgCoef(-1); }

float HeroStats::DodgeCooldown() const {
    return computeStats(kDodgeCooldown, Agility()) *
           ring(0.85f, ringStats_->Has(RingEffect::DodgeCooldownCoef));
}

float HeroStats::CriticalChance() const { return computeStats(kCriticalChance, Agility()); }

float HeroStats::Armor() const { return equipStats_->ArmorSetProtection("", -1); }

// Level -1 stands for the worn shield. The result is proportional to the level, so level 0 blocks
// nothing.
float HeroStats::BlockedDmgIfEquipShield(int shieldLevel) const {
    return Defense() * EquipmentStats::BlockShieldBonus *
           static_cast<float>(shieldLevel == -1 ? equipStats_->CurrShieldLevel() : shieldLevel);
}

// A two-handed weapon blocks by its own level with its own coefficient, and the shield plays no
// part.
float HeroStats::BlockedDmgIfEquipWeapon(int weaponLevel, const std::string& weaponType) const {
    if (EquipmentHelper::Is2Handed(weaponType))
        return Defense() * EquipmentStats::BlockWeaponMalus *
               static_cast<float>(weaponLevel == -1 ? equipStats_->CurrWeaponLevel() : weaponLevel);
    // A one-handed weapon brings the shield back: the one a two-handed weapon displaced, if any.
    const bool wornTwoHanded = EquipmentHelper::Is2Handed(skin_->CurrMeleePart());
    // While a two-handed weapon is worn the level comes from the displaced shield; otherwise the
    // current shield stays and its level is used.
    return BlockedDmgIfEquipShield(wornTwoHanded ? equipStats_->PrevShieldLevel() : equipStats_->CurrShieldLevel());
}

// With a one-handed weapon the shield changes nothing about melee damage, so the current value is
// returned.
float HeroStats::MeleeDmgIfEquipShield() const {
    if (!EquipmentHelper::Is2Handed(skin_->CurrMeleePart())) return MeleeDmg();
    // A shield forces a one-handed weapon: the best sword owned, or the stick when there is none.
    const EquipmentIds best = equipState_->GetBest(SetPart::Sword);
    // An empty attachment means that no sword was found.
    if (best.Attachment.empty()) {
        // If the equipment state has no record of the stick, it is valued at level 0.
        const EquipmentPieceState* stick = equipState_->Get(Hero::HeroSkinDefault::DefaultWeapon);
        return MeleeDmgIfEquip(stick ? stick->level : 0, EquipmentHelper::GetWeaponPart(Hero::HeroSkinDefault::DefaultWeapon));
    }
    const EquipmentPieceState* piece = equipState_->Get(best.Attachment);
    return MeleeDmgIfEquip(piece ? piece->level : 0, EquipmentHelper::GetWeaponPart(best.Attachment));
}

float HeroStats::GetStatsDerivedValueFromString(std::string_view id) {
    return RUzevivur::ZBUtils::CallNumberNamed(*this, id);
}

// The shared empty list lets an unknown stat return a reference too. For a known stat the
// reference points into this object's own map, so it must not be kept beyond the service.
const std::vector<std::string>& HeroStats::GetDerivedFrom(const std::string& mainStatsId) const {
    static const std::vector<std::string> none;
    const std::vector<std::string>* list = statsInfluence_.Find(mainStatsId);
    return list ? *list : none;
}

// Searches the influence lists in reverse: Health gives Defense and Agility, while Armor, which is
// in none of the lists, gives an empty result.
std::vector<std::string> HeroStats::GetMain(const std::string& derivedStatsId) const {
    std::vector<std::string> mains;
    for (auto& [main, derived] : statsInfluence_)
        if (std::find(derived.begin(), derived.end(), derivedStatsId) != derived.end()) mains.push_back(main);
    engine::Log::Info(derivedStatsId + " is linked to " + RUzevivur::ZBExtCollection::Log(mains, "", false));
    return mains;
}

// Raises the real stat for a moment, because the derived methods read it from HeroState. Nothing
// may return between the change and the restore, or the hero would keep the raised value. The
// main-stat getters round, so a small increase can show no effect: 10 raised by 0.3 still counts
// as 10.
float HeroStats::GetValueIncrease(const std::string& main, const std::string& derived, float increaseValue) {
    float* stat = heroState_->Stats().Find(main);
    if (!stat) {
        engine::Log::Error("HeroStats: no main stat " + main);
        return 0;
    }
    const float before = GetStatsDerivedValueFromString(derived);
    // The stat is written back as it was rather than by subtracting the increase again, which
    // float round-off would leave slightly off.
    const float original = *stat;
    *stat = original + increaseValue;
    const float after = GetStatsDerivedValueFromString(derived);
    *stat = original;
    // The difference keeps its sign, so a cooldown that gets shorter gives a negative number.
    return after - before;
}

// Works for the six statistics with limits; another id is logged and counts as not maxed.
bool HeroStats::IsMaxed(const std::string& id) {
    const RUzevivur::Couple* limits = derivedStatsLimits_.Find(id);
    if (!limits) {
        engine::Log::Error("HeroStats: DerivedStatsLimits has no statistic " + id);
        return false;
    }
    const float value = GetStatsDerivedValueFromString(id);
    // The direction of the range picks the comparison: CriticalChance (5 to 30) is maxed at 30 or
    // more, BlockCooldown (30 to 20) at 20 or less.
    return limits->max > limits->min ? value >= limits->max : value <= limits->max;
}

// The smaller of the unspent points and the hero level, at least 1 while points remain and 0 when
// there are none. At level 4, 30 points give a pitch of 4 and 3 points give 3.
float HeroStats::StatsPointPitch() const {
    const float p = heroState_->StatsPoints();
    const float level = static_cast<float>(xp_->Level());
    const float m = p < level ? p : level;
    return p > 0 ? R(std::max(m, 1.f)) : 0;
}

// The pitch is taken before the points are reduced because it depends on them; a second call
// afterwards could give a smaller number. With no points left it returns 0 and changes nothing.
float HeroStats::TryUseStatsPoint() {
    const float pitch = StatsPointPitch();
    if (heroState_->StatsPoints() > 0) heroState_->SetStatsPoints(heroState_->StatsPoints() - pitch);
    return pitch;
}

// Adds six times the level that XpHero reports at that moment: level 5 grants 30 points on top of
// those still unspent.
void HeroStats::increaseStatsPoints() {
    heroState_->SetStatsPoints(heroState_->StatsPoints() + 6.f * static_cast<float>(xp_->Level()));
}

// The names are plain text, so they must match the DerivedId constants exactly, and a new
// statistic needs a row here to be found by name. The entries take a mutable HeroStats because
// TryUseStatsPoint spends points: calling it by name has that effect, while the other rows only
// compute.
const RUzevivur::NamedMembers<HeroStats>& HeroStats::Members() {
    using H = HeroStats;
    // Built on the first call and shared by every HeroStats, which works because the lambdas
    // capture nothing and receive the object as an argument.
    static const auto table = RUzevivur::NamedMembers<H>()
                                  .Method("Melee", [](H& h) { return h.Melee(); })
                                  .Method("Range", [](H& h) { return h.Range(); })
                                  .Method("Magic", [](H& h) { return h.Magic(); })
                                  .Method("Defense", [](H& h) { return h.Defense(); })
                                  .Method("Agility", [](H& h) { return h.Agility(); })
                                  .Method("Health", [](H& h) { return h.Health(); })
                                  .Method("MeleeDmg", [](H& h) { return h.MeleeDmg(); })
                                  .Method("MeleeCritDmg", [](H& h) { return h.MeleeCritDmg(); })
                                  .Method("MeleeSuperCritDmg", [](H& h) { return h.MeleeSuperCritDmg(); })
                                  .Method("MeleeCounterDmg", [](H& h) { return h.MeleeCounterDmg(); })
                                  .Method("RangeDmg", [](H& h) { return h.RangeDmg(); })
                                  .Method("RangeCritDmg", [](H& h) { return h.RangeCritDmg(); })
                                  .Method("RangeSuperCritDmg", [](H& h) { return h.RangeSuperCritDmg(); })
                                  .Method("RangeCounterDmg", [](H& h) { return h.RangeCounterDmg(); })
                                  .Method("ThrowChance", [](H& h) { return h.ThrowChance(); })
                                  .Method("MagicDmg", [](H& h) { return h.MagicDmg(); })
                                  .Method("MagicDmgStatsCoef", [](H& h) { return h.MagicDmgStatsCoef(); })
                                  .Method("SpellChargeSpeed", [](H& h) { return h.SpellChargeSpeed(); })
                                  .Method("BlockCooldown", [](H& h) { return h.BlockCooldown(); })
                                  .Method("BlockedDmg", [](H& h) { return h.BlockedDmg(); })
                                  .Method("DodgeCooldown", [](H& h) { return h.DodgeCooldown(); })
                                  .Method("CriticalChance", [](H& h) { return h.CriticalChance(); })
                                  .Method("Armor", [](H& h) { return h.Armor(); })
                                  .Method("MeleeDmgIfEquipShield", [](H& h) { return h.MeleeDmgIfEquipShield(); })
                                  .Method("StatsPointPitch", [](H& h) { return h.StatsPointPitch(); })
                                  .Method("TryUseStatsPoint", [](H& h) { return h.TryUseStatsPoint(); });
    return table;
}
