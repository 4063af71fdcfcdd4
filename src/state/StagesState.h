#pragma once
// The saved progress on the world map: each stage's state ("stagesState"), the stage last chosen
// ("mapLocation"), and the stage completed by the last won fight (not saved).

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "ids/StageId.h"
#include "state/StageStateStru.h"

namespace System {
class EntrySection;
}

namespace Map {

class StageData;

class StagesState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    StagesState() = default;
    ~StagesState();
    StagesState(const StagesState&) = delete;
    StagesState& operator=(const StagesState&) = delete;

    engine::OrderedMap<std::string, StageStateStru>& State() { return state_; }
    const engine::OrderedMap<std::string, StageStateStru>& State() const { return state_; }
    void SetState(engine::OrderedMap<std::string, StageStateStru> state) { state_ = std::move(state); }
    /// "Town" complete, "CombatTest" unlocked, fishing spots 0-9 and combat stages 0-199 locked.
    static engine::OrderedMap<std::string, StageStateStru> DefaultStateClean();
    /// A kept copy of the clean table, built on first use.
    const engine::OrderedMap<std::string, StageStateStru>& DefaultStateOpti();

    const std::string& Location() const { return location_; }
    void SetLocation(std::string location) { location_ = std::move(location); }
    static std::string DefaultLocation() { return StageId::Town; }

    const std::string& NewlyCompletetedStage() const { return newlyCompleted_; }
    void SetNewlyCompletetedStage(std::string id) { newlyCompleted_ = std::move(id); }

    /// The stage table; the location is checked against it once it is built.
    void Init(StageData& stagesData);

    /// The state of a stage; an id missing from State is added as Locked. Logs an error for each
    /// table id that the default or the saved table lacks.
    StageState GetState(const std::string& id);
    /// Sets a state unless the stage is already Complete.
    void SetState(const std::string& id, StageState state);
    void CompleteStage(const std::string& id);
    /// The highest-numbered combat stage at least in state s, or "".
    std::string GetHighestStage(StageState s) const;
    /// 0 to 3: how far a combat stage lies beyond the highest completed one.
    int GetStageSkull(const std::string& id, const std::string& highest) const;
    /// 1 + the waves of every combat stage before this one; 0 for "" or a stage that is no fight.
    int GetEnemyLevel(const std::string& id) const;
    bool IsCompletedCombat(const std::string& id) const;
    int TotalCombatCompleted() const;
    int TotalCombatCompletedInChapter(int chapterNum) const;
    /// The chapter of the highest unlocked combat stage.
    int LatestChapter() const;
    /// The chapter of the stage at Location.
    int LastChapterVisited() const;
    /// A location that is neither "Town" nor a stage of the table becomes "Town" (with a warning).
    /// Does nothing while the table is not built.
    void CheckLocation();

    void DebugResetAll();
    void DebugUnlockAll();
    void DebugUnlockNextChapter();

private:
    /// The table while it exists.
    StageData* Table() const { return stagesData_.Get(); }

    engine::ServiceRef<StageData> stagesData_;
    engine::EventToken builtToken_;

    engine::OrderedMap<std::string, StageStateStru> state_;
    std::string location_ = StageId::Town;
    std::string newlyCompleted_;
    engine::OrderedMap<std::string, StageStateStru> defaultStateOpti_;
};

}  // namespace Map
