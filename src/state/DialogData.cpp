/*
 * Builds the dialog threshold tables once, on first use, and hands them out. A threshold's
 * position in its list is also the number of the chat it releases, which is how DialogState reads
 * it.
 */
#include "state/DialogData.h"

#include "state/TownData.h"

const engine::OrderedMap<NpcTownId, std::vector<int>>& DialogData::stageChat() {
    static const engine::OrderedMap<NpcTownId, std::vector<int>> table = [] {
        // The museum and market entries follow the buildings' unlock steps, so the first chat of
        // the Historian and of both merchants moves with them.
        const auto& steps = TownData::BuildingUnlockStep();
        const int museum = steps.At(ScenesId::Museum);
        const int market = steps.At(ScenesId::Market);
        return engine::OrderedMap<NpcTownId, std::vector<int>>{
            {NpcTownId::Blacksmith, {2, 20, 30, 40, 50, 70}},
            {NpcTownId::Historian, {museum, 23, 28, 35, 55, 75, 82}},
            {NpcTownId::Merchant1, {market, 22}},
            {NpcTownId::Merchant2, {market, 45}},
            {NpcTownId::Trainer, {20, 26}},
        };
    }();
    return table;
}

// Returns a copy; the Barman, for one, has no entry and gets an empty list.
std::vector<int> DialogData::GetStagesChat(NpcTownId npc) {
    const std::vector<int>* found = stageChat().Find(npc);
    return found ? *found : std::vector<int>{};
}

const engine::OrderedMap<GameStatsId, int>& DialogData::StageTutoCombat() {
    static const engine::OrderedMap<GameStatsId, int> table{{GameStatsId::TutoCounter, 2},
                                                            {GameStatsId::TutoSuperCritic, 4},
                                                            {GameStatsId::TutoTargeting, 9},
                                                            {GameStatsId::TutoTurn, 18}};
    return table;
}
