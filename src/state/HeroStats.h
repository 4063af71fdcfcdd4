#pragma once
// HeroStats: the one place where the hero's numbers are computed, from the main stats, the worn
// equipment, the skill levels, the rings, the hero level and the two statistic curves. Nothing is
// cached: every statistic is computed when it is asked for. The hub also owns the stat-point rules
// (the grant at each level-up and the points one click spends).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/di/Injection.h"
#include "library/Couple.h"
#include "library/ZBUtils.h"

class HeroState;
class EquipmentStats;
class EquipmentState;
class SkillStats;
class RingStats;
class HeroSettings;
namespace resources {
class XpHero;
}
namespace AnimationArmature {
class VizeSkin;
}

/// The derived statistics that the menus show by name; each is also the name of the operation.
struct DerivedId {
    static constexpr const char* Health = "Health";
    static constexpr const char* MeleeDmg = "MeleeDmg";
    static constexpr const char* RangeDmg = "RangeDmg";
    static constexpr const char* ThrowChance = "ThrowChance";
    static constexpr const char* MagicDmg = "MagicDmg";
    static constexpr const char* MagicDmgStatsCoef = "MagicDmgStatsCoef";
    static constexpr const char* SpellChargeSpeed = "SpellChargeSpeed";
    static constexpr const char* BlockedDmg = "BlockedDmg";
    static constexpr const char* BlockCooldown = "BlockCooldown";
    static constexpr const char* DodgeCooldown = "DodgeCooldown";
    static constexpr const char* CriticalChance = "CriticalChance";
    static constexpr const char* Armor = "Armor";
    static constexpr std::array<const char*, 12> All{Health,        MeleeDmg,         RangeDmg,       ThrowChance,
                                                     MagicDmg,      MagicDmgStatsCoef, SpellChargeSpeed, BlockedDmg,
                                                     BlockCooldown, DodgeCooldown,    CriticalChance, Armor};
};

class HeroStats : public engine::Service {
public:
    /// A hero action's power: combat keeps one per action and calls it when the action hits.
    using ActionPower = std::function<float()>;

    static constexpr float MaxStats = 40000;
    static constexpr float HealthBase = 20;
    static constexpr float CritDmgCoef = 1.5f;
    static constexpr float SuperCritDmgCoefBase = 2;
    static constexpr int InfiniteRankNeededPoint = 20000;
    /// The main-stat value at which each rank 0 to 5 begins.
    static constexpr std::array<int, 6> StatsRankSteps{0, 350, 3000, 10000, 20000, 50000};
    static constexpr int NbRank = static_cast<int>(StatsRankSteps.size()) - 1;

    using InjectConstructor = void(HeroState&, EquipmentStats&, EquipmentState&, SkillStats&, resources::XpHero&,
                                   engine::Ref<HeroSettings>, engine::Id<"SkinHero", AnimationArmature::VizeSkin&>,
                                   RingStats&);
    HeroStats(HeroState& heroState, EquipmentStats& equipStats, EquipmentState& equipState, SkillStats& skillStats,
              resources::XpHero& xp, engine::Ref<HeroSettings> heroSettings, AnimationArmature::VizeSkin& skin,
              RingStats& ringStats);
    HeroStats(HeroState& heroState, EquipmentStats& equipStats, EquipmentState& equipState, SkillStats& skillStats,
              resources::XpHero& xp, engine::Ref<HeroSettings> heroSettings,
              engine::Id<"SkinHero", AnimationArmature::VizeSkin&> skin, RingStats& ringStats)
        : HeroStats(heroState, equipStats, equipState, skillStats, xp, std::move(heroSettings), skin.Get(),
                    ringStats) {}
    ~HeroStats();
    HeroStats(const HeroStats&) = delete;
    HeroStats& operator=(const HeroStats&) = delete;

    const engine::OrderedMap<std::string, RUzevivur::Couple>& DerivedStatsLimits() const { return derivedStatsLimits_; }
    const engine::OrderedMap<std::string, std::vector<std::string>>& StatsInfluence() const { return statsInfluence_; }

    // Main stats, rounded.
    float Melee() const;
    float Range() const;
    float Magic() const;
    float Defense() const;
    float Agility() const;

    // Derived statistics.
    float Health() const;
    float MeleeDmg() const { return MeleeDmgIfEquip(-1, ""); }
    float MeleeCritDmg() const;
    float MeleeSuperCritDmg() const;
    float MeleeCounterDmg() const;
    float RangeDmg() const { return RangeDmgIfEquip(-1); }
    float RangeCritDmg() const;
    float RangeSuperCritDmg() const;
    float RangeCounterDmg() const;
    float ThrowChance() const;
    float MagicDmg() const { return MagicDmgIfEquip(""); }
    float MagicDmgStatsCoef() const;
    float SpellChargeSpeed() const;
    float BlockCooldown() const;
    float BlockedDmg() const;
    float DodgeCooldown() const;
    float CriticalChance() const;
    float Armor() const;

    // What a statistic would become with another piece (-1 and "" mean the piece worn now).
    float MeleeDmgIfEquip(int weaponLevel, const std::string& weaponPart) const;
    float MagicDmgIfEquip(const std::string& weaponPart) const;
    float RangeDmgIfEquip(int bowLevel) const;
    float BlockedDmgIfEquipShield(int shieldLevel) const;
    float BlockedDmgIfEquipWeapon(int weaponLevel, const std::string& weaponType) const;
    float MeleeDmgIfEquipShield() const;

    /// The derived statistic of that name; 0 (logged) for a name the hub lacks.
    float GetStatsDerivedValueFromString(std::string_view id);
    const std::vector<std::string>& GetDerivedFrom(const std::string& mainStatsId) const;
    std::vector<std::string> GetMain(const std::string& derivedStatsId) const;
    /// How much the derived statistic would change if the main stat rose by increaseValue. The stat
    /// itself is put back exactly as it was.
    float GetValueIncrease(const std::string& main, const std::string& derived, float increaseValue);
    /// Whether the curve-driven statistic has reached the end of its range.
    bool IsMaxed(const std::string& id);

    /// The points one click of the stats tab spends.
    float StatsPointPitch() const;
    /// StatsPointPitch, taken from the unspent points when there are any.
    float TryUseStatsPoint();

    static const RUzevivur::NamedMembers<HeroStats>& Members();
    std::string ToString() const { return "HeroStats"; }

private:
    float computeStats(const std::string& id, float value) const;
    float meleeMagicSkillBonus(const std::string& weaponPart) const;
    float ring(float factor, bool worn) const { return worn ? factor : 1.f; }
    void increaseStatsPoints();

    engine::ServiceRef<HeroState> heroState_;
    engine::ServiceRef<EquipmentStats> equipStats_;
    engine::ServiceRef<EquipmentState> equipState_;
    engine::ServiceRef<SkillStats> skillStats_;
    engine::ServiceRef<resources::XpHero> xp_;
    engine::Ref<HeroSettings> heroSettings_;
    engine::ServiceRef<AnimationArmature::VizeSkin> skin_;
    engine::ServiceRef<RingStats> ringStats_;
    engine::OrderedMap<std::string, RUzevivur::Couple> derivedStatsLimits_;
    engine::OrderedMap<std::string, std::vector<std::string>> statsInfluence_;
};
