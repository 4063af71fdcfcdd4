#pragma once
// The saved progress on the world map: each stage's state ("stagesState"), the stage last chosen
// ("mapLocation"), and the stage completed by the last won fight (not saved).

#include <string>

#include "engine/core/OrderedMap.h"
#include "map/StageId.h"
#include "map/StageStateStru.h"

namespace Map {

class StagesState {
public:
    StagesState() = default;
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

private:
    engine::OrderedMap<std::string, StageStateStru> state_;
    std::string location_ = StageId::Town;
    std::string newlyCompleted_;
    engine::OrderedMap<std::string, StageStateStru> defaultStateOpti_;
};

}  // namespace Map
