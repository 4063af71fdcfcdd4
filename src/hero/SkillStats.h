#pragma once
// SkillStats: the hero's skill values that the interface shows. So far: the cooldown of each
// active skill in combat turns, from its level, reached by the name "<Skill>Cooldown".

#include "hero/SkillId.h"
#include "library/ZBUtils.h"

class SkillState;

class SkillStats {
public:
    SkillStats() = default;
    SkillStats(const SkillStats&) = delete;
    SkillStats& operator=(const SkillStats&) = delete;

    void Init(SkillState& skillState) { skillState_ = &skillState; }

    /// The skill's level in the skill state (0 without one).
    int Level(SkillId id) const;

    int WeaponSpecialCooldown() const { return 9 - Level(SkillId::WeaponSpecial); }
    int BashCooldown() const { return 13 - Level(SkillId::Bash); }
    int PoisonCooldown() const { return 10 - Level(SkillId::Poison); }
    /// The spell charge speed of the hero's statistics is 1 until they feed it.
    int FireballCooldown() const { return CeilOver(10, SpellChargeSpeed); }
    int ThunderCooldown() const { return CeilOver(20, SpellChargeSpeed); }
    int ShieldCooldown() const { return 12; }
    int HealCooldown() const { return 12; }
    int OmnivizeCooldown() const { return 25 - 2 * Level(SkillId::Omnivize); }

    float SpellChargeSpeed = 1;

    /// The operation named after the skill followed by "Cooldown"; 0 (logged) for a skill that has none.
    int GetCooldown(SkillId id);

    static const RUzevivur::NamedMembers<SkillStats>& Members();
    std::string ToString() const { return "SkillStats"; }

private:
    static int CeilOver(float value, float speed);
    SkillState* skillState_ = nullptr;
};
