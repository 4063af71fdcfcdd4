/*
 * Builds the level 0 skill table and totals the points: 3 unspent with skills at levels 2 and 1
 * make 6, so spending one for a level keeps the total.
 */
#include "hero/SkillState.h"

engine::OrderedMap<std::string, SkillStateStru> SkillState::DefaultState() {
    engine::OrderedMap<std::string, SkillStateStru> table;
    for (SkillId id : engine::EnumValues<SkillId>()) table.Set(engine::Str(id), SkillStateStru(0));
    return table;
}

int SkillState::TotalPointsOwned() const {
    int total = skillPoints_;
    for (auto& [name, skill] : state_) total += skill.level;
    return total;
}
