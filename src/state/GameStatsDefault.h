#pragma once
// The complete key set of the game statistics with each key's start value. A load of a slot
// puts the saved values onto this table, so after a load the store holds exactly these keys.

#include <string>

#include "ids/ScenesId.h"
#include "ids/NpcId.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "ids/CatchId.h"
#include "ids/MainStats.h"
#include "state/SkillData.h"
#include "library/GameStats.h"
#include "ids/TrophyId.h"

class GameStatsDefault {
public:
    /// A new table on every read, built in the order of the GameStatsId values.
    static engine::OrderedMap<std::string, float> Default() {
        using engine::EnumValues;
        using engine::Str;
        engine::OrderedMap<std::string, float> table;
        for (GameStatsId id : EnumValues<GameStatsId>()) {
            const std::string name = Str(id);
            switch (id) {
                case GameStatsId::Caught:
                    for (auto v : EnumValues<Fishing::CatchId>()) table.Set(Str(v) + name, 0);
                    break;
                case GameStatsId::Combo:
                case GameStatsId::ComboStar:
                case GameStatsId::InstructionDone:
                    for (auto v : EnumValues<MainStats>()) table.Set(Str(v) + name, 0);
                    break;
                case GameStatsId::Killed:
                    for (auto v : EnumValues<NpcId>()) table.Set(Str(v) + name, 0);
                    break;
                case GameStatsId::SkillUsed:
                    for (auto v : SkillData::ActiveSkills) table.Set(Str(v) + name, 0);
                    break;
                case GameStatsId::Visited:
                    for (auto v : EnumValues<ScenesId>()) table.Set(Str(v) + name, 0);
                    break;
                case GameStatsId::TraveledChapter:
                    for (int chapter = 0; chapter <= 6; ++chapter) table.Set(name + std::to_string(chapter), 0);
                    break;
                case GameStatsId::Trophy:
                    for (auto v : EnumValues<TrophyId>()) table.Set(name + Str(v), 0);
                    break;
                case GameStatsId::FastestFishingBiteReaction:
                    table.Set(name, -1);
                    break;
                default:
                    table.Set(name, 0);
                    break;
            }
        }
        return table;
    }
};
