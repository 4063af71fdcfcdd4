#pragma once
// The static skill tables: every skill's row (level maximum, statistics of an active skill), the
// active skills in the order combat lays out their buttons, and the main-stat categories.

#include <array>

#include "engine/core/OrderedMap.h"
#include "ids/MainStats.h"
#include "state/SkillDataStru.h"
#include "ids/SkillId.h"

class SkillData {
public:
    static constexpr int StandardLevelMax = 5;
    /// The level from which a use can come out Super, and Mega.
    static constexpr int SuperLevel = 3;
    static constexpr int MegaLevel = 5;
    /// Percent chances of a Super and a Mega use before coefficients.
    static constexpr float SuperChance = 30;
    static constexpr float MegaChance = 10;
    /// The hero's health ratio below which the enraged strike may trigger.
    static constexpr float EnragedThreshold = 0.25f;
    static constexpr std::array<SkillId, 8> ActiveSkills{
        SkillId::WeaponSpecial, SkillId::Bash,    SkillId::Fireball, SkillId::Poison,
        SkillId::Shield,        SkillId::Thunder, SkillId::Heal,     SkillId::Omnivize};
    static constexpr std::array<MainStats, 5> Categories{MainStats::Melee, MainStats::Range, MainStats::Magic,
                                                         MainStats::Defense, MainStats::Agility};

    static const engine::OrderedMap<SkillId, SkillDataStru>& data();
    static const SkillDataStru& Get(SkillId id);
    /// The main stat of the skill's group of five; None for Omnivize.
    static MainStats GetCategory(SkillId id);
    /// The skill's place within its group (0 to 4); 5 for Omnivize.
    static int GetUnlockRank(SkillId id);
    static int TotalNbPoints();
};
