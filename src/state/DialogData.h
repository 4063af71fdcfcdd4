#pragma once
// The tables that release dialogs: the completed-combat counts at which each town character's
// chats come, and the story fight at whose waves each one-time hint is offered.

#include <vector>

#include "engine/core/OrderedMap.h"
#include "library/GameStats.h"
#include "ids/NpcTownId.h"

class DialogData {
public:
    /// The thresholds of a character's "Chat" lines, in order; empty for a character without chats.
    static std::vector<int> GetStagesChat(NpcTownId npc);
    static const engine::OrderedMap<NpcTownId, std::vector<int>>& stageChat();
    /// Hint statistic to the story combat number at whose waves it is offered.
    static const engine::OrderedMap<GameStatsId, int>& StageTutoCombat();
};
