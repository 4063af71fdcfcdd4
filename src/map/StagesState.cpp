/*
 * Builds the starting table of stage states and keeps one copy of it for repeated reading.
 */
#include "map/StagesState.h"

namespace Map {

engine::OrderedMap<std::string, StageStateStru> StagesState::DefaultStateClean() {
    engine::OrderedMap<std::string, StageStateStru> table;
    table.Set(StageId::Town, StageStateStru(StageState::Complete));
    table.Set(StageId::CombatTest, StageStateStru(StageState::Unlocked));
    // Both bounds are inclusive and the numbers are not padded, which gives 10 fishing spots and
    // 200 combat stages.
    for (int i = 0; i <= 9; ++i)
        table.Set(StageId::Fishing + std::to_string(i), StageStateStru(StageState::Locked));
    for (int i = 0; i <= 199; ++i)
        table.Set(StageId::Combat + std::to_string(i), StageStateStru(StageState::Locked));
    return table;
}

const engine::OrderedMap<std::string, StageStateStru>& StagesState::DefaultStateOpti() {
    // Emptiness marks a table not yet built; the clean table has entries, so it is built once.
    if (defaultStateOpti_.empty()) defaultStateOpti_ = DefaultStateClean();
    return defaultStateOpti_;
}

}  // namespace Map
