/*
 * Keeps the hero's skill points and levels. Points from levels, ranks and endless play all pass
 * through gainPoint, which holds the cap, and a reset moves levels back to the unspent pool. The
 * level map starts empty and is filled through SetState.
 */
#include "state/SkillState.h"

#include "state/SkillData.h"
#include "state/SkillData.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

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

void SkillState::CheckNewPointsFromLevelUp(int heroLevel) {
    if (heroLevel >= 10 && heroLevel <= 253 && heroLevel % 3 == 0) gainPoint();
}

void SkillState::gainPoint() {
    // Spent and unspent points both count, so spending makes no room for more. A point refused
    // here is dropped without an event.
    if (TotalPointsOwned() >= SkillData::TotalNbPoints()) return;
    ++skillPoints_;
    EarnedPoints.Invoke();
}

void SkillState::CheckNewPointsFromRankUp(int rank) {
    if (rank >= 1 && rank <= 4) gainPoint();
}

void SkillState::CheckNewPointFromEndless() { gainPoint(); }

void SkillState::ResetSkillPoints() {
    for (auto& [name, skill] : state_) {
        // The level must be added before it is cleared, or the points would be lost.
        skillPoints_ += skill.level;
        skill.level = 0;
    }
}

void SkillState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    using Table = engine::OrderedMap<std::string, SkillStateStru>;
    section.Add(SaveEntry<int>(SaveId::skillPoints, [this] { return SkillPoints(); }, &DefaultPoints,
                               [this](int v) { SetSkillPoints(v); }))
        .NonNegative();
    section.Add(SaveEntry<Table>(SaveId::skillState, [this]() -> const Table& { return State(); }, &DefaultState,
                                 [this](Table&& v) { SetState(std::move(v)); }))
        .ValuesWhere([](const std::string& key, const SkillStateStru& s) {
            // The key must name a skill before its row can be read. The maximum is the skill's
            // own: level 3 fails for RangeStack, whose maximum is 2.
            auto id = engine::TryToEnum<SkillId>(key);
            return id && s.level >= 0 && s.level <= SkillData::Get(*id).LevelMax;
        });
}
