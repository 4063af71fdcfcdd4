/*
 * Builds the skill table once and works out a skill's category and unlock rank from its enum
 * number alone. The order of the enum therefore matters: apart from Omnivize, skills must be
 * numbered 0 to 24, in groups of five that follow Categories.
 */
#include "state/SkillData.h"

const engine::OrderedMap<SkillId, SkillDataStru>& SkillData::data() {
    static const engine::OrderedMap<SkillId, SkillDataStru> table = [] {
        engine::OrderedMap<SkillId, SkillDataStru> t;
        // Every skill gets a row first, so the lines below only adjust rows that exist.
        for (SkillId id : engine::EnumValues<SkillId>()) t.Set(id, SkillDataStru(StandardLevelMax));
        for (SkillId id : {SkillId::RangeStack, SkillId::BlockStack, SkillId::DodgeStack})
            t.At(id).LevelMax = 2;
        t.At(SkillId::WeaponSpecial)
            .AssignStats({"WeaponSpecialCooldown", "WeaponSpecialSuperDmgCoef", "WeaponSpecialMegaDmgCoef"});
        t.At(SkillId::Bash).AssignStats({"BashCooldown", "BashSuperDuration", "BashMegaDuration"});
        t.At(SkillId::Poison).AssignStats({"PoisonCooldown", "PoisonSuperCoef", "PoisonMegaCoef"});
        t.At(SkillId::Fireball).AssignStats({"FireballDmgCoef", "FireballSuperBurn", "FireballMegaSplash"});
        t.At(SkillId::Thunder).AssignStats({"ThunderDmgCoef", "ThunderSuperDmgCoef", "ThunderMegaDmgCoef"});
        t.At(SkillId::Shield).AssignStats({"ShieldRatio", "ShieldSuperDuration", "ShieldMegaDuration"});
        t.At(SkillId::Heal).AssignStats({"HealRatio", "HealSuperRatio", "HealMegaRatio"});
        t.At(SkillId::Omnivize).AssignStats({"OmnivizeCooldown", "OmnivizeSuperNb", "OmnivizeMegaNb"});
        return t;
    }();
    return table;
}

const SkillDataStru& SkillData::Get(SkillId id) {
    return data().At(id);
}

MainStats SkillData::GetCategory(SkillId id) {
    if (id == SkillId::Omnivize) return MainStats::None;
    // Number 7 gives 7 / 5 = 1, the Range group, and its unlock rank is 7 % 5 = 2.
    return Categories[static_cast<int>(id) / 5];
}

int SkillData::GetUnlockRank(SkillId id) {
    if (id == SkillId::Omnivize) return 5;
    return static_cast<int>(id) % 5;
}

// The cost of raising every skill to its maximum, which SkillState uses as the cap on points
// owned.
int SkillData::TotalNbPoints() {
    int total = 0;
    for (auto& [id, row] : data()) total += row.LevelMax;
    return total;
}
