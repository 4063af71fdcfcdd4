/*
 * Turns skill levels into cooldowns and finds the right cooldown by name at run time. GetCooldown
 * joins the skill's name and "Cooldown", and Members maps such names to the methods, so the enum
 * names and table entries have to agree.
 */
#include "hero/SkillStats.h"

#include <cmath>

#include "hero/SkillState.h"

int SkillStats::Level(SkillId id) const {
    if (!skillState_) return 0;
    const SkillStateStru* s = skillState_->State().Find(engine::Str(id));
    return s ? s->level : 0;
}

int SkillStats::CeilOver(float value, float speed) {
    // Rounds up to whole turns: 20 over a speed of 1.5 is 13.3 and gives 14. A speed of 0 or less
    // counts as 1, which avoids dividing by zero.
    return static_cast<int>(std::ceil(value / (speed > 0 ? speed : 1)));
}

const RUzevivur::NamedMembers<SkillStats>& SkillStats::Members() {
    static const auto table =
        RUzevivur::NamedMembers<SkillStats>()
            .Method("WeaponSpecialCooldown", [](SkillStats& s) { return s.WeaponSpecialCooldown(); })
            .Method("BashCooldown", [](SkillStats& s) { return s.BashCooldown(); })
            .Method("PoisonCooldown", [](SkillStats& s) { return s.PoisonCooldown(); })
            .Method("FireballCooldown", [](SkillStats& s) { return s.FireballCooldown(); })
            .Method("ThunderCooldown", [](SkillStats& s) { return s.ThunderCooldown(); })
            .Method("ShieldCooldown", [](SkillStats& s) { return s.ShieldCooldown(); })
            .Method("HealCooldown", [](SkillStats& s) { return s.HealCooldown(); })
            .Method("OmnivizeCooldown", [](SkillStats& s) { return s.OmnivizeCooldown(); });
    return table;
}

int SkillStats::GetCooldown(SkillId id) {
    std::any v = RUzevivur::ZBUtils::CallMethodNamed(*this, engine::Str(id) + "Cooldown");
    // The cast matches the exact type and does not convert, so a cooldown method has to return
    // int; another type would read as 0.
    if (const int* i = std::any_cast<int>(&v)) return *i;
    return 0;
}
