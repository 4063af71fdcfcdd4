#pragma once
// The ids of the save record's entries. Every text equals its constant's name except skillState.
// SaveOrder is the record's fixed order: a save writes every entry at its place there, whichever
// section owns it.

#include <array>

namespace System {

class SaveId {
public:
    SaveId() = delete;

    static constexpr const char* version = "version";
    static constexpr const char* endlessStageIndex = "endlessStageIndex";
    static constexpr const char* endlessStageIndexNew = "endlessStageIndexNew";
    static constexpr const char* equipmentState = "equipmentState";
    static constexpr const char* gameStats = "gameStats";
    static constexpr const char* heroName = "heroName";
    static constexpr const char* heroStatsPoints = "heroStatsPoints";
    static constexpr const char* heroStats = "heroStats";
    static constexpr const char* heroSkin = "heroSkin";
    static constexpr const char* homeState = "homeState";
    static constexpr const char* itemState = "itemState";
    static constexpr const char* itemNew = "itemNew";
    static constexpr const char* mercState = "mercState";
    /// The mercenary whose run-out contract has not ended yet (an NpcId number; None by default).
    static constexpr const char* mercContractEnding = "mercContractEnding";
    static constexpr const char* missionState = "missionState";
    static constexpr const char* moneyValue = "moneyValue";
    static constexpr const char* museumStash = "museumStash";
    static constexpr const char* npcDialogQueued = "npcDialogQueued";
    static constexpr const char* npcDialogSaid = "npcDialogSaid";
    static constexpr const char* petState = "petState";
    static constexpr const char* petEquipped = "petEquipped";
    static constexpr const char* skillPoints = "skillPoints";
    static constexpr const char* skillState = "skillState_v0.8";
    static constexpr const char* mapLocation = "mapLocation";
    static constexpr const char* stagesState = "stagesState";
    static constexpr const char* townState = "townState";
    static constexpr const char* trainingCampLevel = "trainingCampLevel";
    static constexpr const char* trainingUnlocked = "trainingUnlocked";
    static constexpr const char* xpValue = "xpValue";
};

inline constexpr std::array<const char*, 29> SaveOrder{
    SaveId::version,
    SaveId::endlessStageIndex,
    SaveId::endlessStageIndexNew,
    SaveId::equipmentState,
    SaveId::gameStats,
    SaveId::heroName,
    SaveId::heroStatsPoints,
    SaveId::heroStats,
    SaveId::heroSkin,
    SaveId::homeState,
    SaveId::itemState,
    SaveId::itemNew,
    SaveId::mercState,
    SaveId::missionState,
    SaveId::moneyValue,
    SaveId::museumStash,
    SaveId::npcDialogQueued,
    SaveId::npcDialogSaid,
    SaveId::petState,
    SaveId::petEquipped,
    SaveId::skillPoints,
    SaveId::skillState,
    SaveId::mapLocation,
    SaveId::stagesState,
    SaveId::townState,
    SaveId::trainingCampLevel,
    SaveId::trainingUnlocked,
    SaveId::xpValue,
    // After the table's entries: a contract that ran out survives a quit before its ending.
    SaveId::mercContractEnding,
};

}  // namespace System
