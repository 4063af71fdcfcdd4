#pragma once
// EquipmentStats: what the hero wears, turned into the coefficients that the statistics hub
// multiplies with the main stats: the protection of the worn armour, the blocking of the shield
// (or of a two-handed weapon), the melee and magic coefficients of the melee weapon, and the
// levels of the worn pieces. A level of -1 and an empty part stand for what is worn now, so that
// the inventory can preview a piece before it is equipped.

#include <string>
#include <unordered_set>

#include "engine/core/Service.h"
#include "engine/di/Injection.h"
#include "library/ZBUtils.h"

class EquipmentState;
namespace AnimationArmature {
class VizeSkin;
}

class EquipmentStats : public engine::Service {
public:
    static constexpr float MaxArmor = 0.8f;
    static constexpr float BlockShieldBonus = 1.4f;
    static constexpr float BlockWeaponMalus = 0.4f;

    EquipmentStats(EquipmentState& equipState, AnimationArmature::VizeSkin& skin);
    using InjectConstructor = void(EquipmentState&, engine::Id<"SkinHero", AnimationArmature::VizeSkin&>);
    EquipmentStats(EquipmentState& equipState, engine::Id<"SkinHero", AnimationArmature::VizeSkin&> skin)
        : EquipmentStats(equipState, skin.Get()) {}
    EquipmentStats(const EquipmentStats&) = delete;
    EquipmentStats& operator=(const EquipmentStats&) = delete;

    // Levels of the worn pieces (0 for an empty slot).
    int CurrWeaponLevel() const;
    int CurrBowLevel() const;
    int CurrThrowLevel() const;
    int CurrShieldLevel() const;
    /// The shield worn before a two-handed weapon took its place.
    int PrevShieldLevel() const;
    /// The level of the armour piece in that slot; 0 without one.
    int CurrArmorPartLevel(const std::string& part) const;

    float ArmorPartProtection(const std::string& part, int lvl) const;
    /// The protection of the worn armour, or with a piece of level lvl in slot part.
    float ArmorSetProtection(const std::string& part, int lvl) const;

    float BlockedDmgCoef(int level) const;
    float BlockedDmgWeaponCoef(int lvl) const;
    float BlockedDmgShieldCoef(int lvl) const;

    float MeleeDmgWeaponCoef(int lvl, const std::string& part) const;
    float MagicDmgWeaponCoef(const std::string& part) const;
    float BowDmgCoef(int lvl) const;

    static const RUzevivur::NamedMembers<EquipmentStats>& Members();
    std::string ToString() const { return "EquipmentStats"; }

private:
    /// The level of the record of that id: 0 for an empty id; 0 with an error logged once per id
    /// for an id that has no record.
    int levelOf(const std::string& id) const;
    const std::string& attachment(const char* slot) const;
    /// Part followed by set name, in a buffer kept between calls.
    const std::string& fullId(std::string_view part, const std::string& set) const;

    engine::ServiceRef<EquipmentState> equipState_;
    engine::ServiceRef<AnimationArmature::VizeSkin> skin_;
    mutable std::unordered_set<std::string> reportedIds_;
    mutable std::string key_;
};
