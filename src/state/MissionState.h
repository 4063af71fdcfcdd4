#pragma once
// The completed missions and saved progress of every main stat; saved as "missionState".

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "ids/MainStats.h"
#include "state/MissionStateStru.h"

namespace System {
class EntrySection;
}

namespace Training {

class MissionState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    MissionState();
    ~MissionState();
    MissionState(const MissionState&) = delete;
    MissionState& operator=(const MissionState&) = delete;

    /// Keyed by main-stat name (None excluded).
    engine::OrderedMap<std::string, MissionStateStru>& State() { return state_; }
    const engine::OrderedMap<std::string, MissionStateStru>& State() const { return state_; }
    void SetState(engine::OrderedMap<std::string, MissionStateStru> state) { state_ = std::move(state); }
    /// One {0, 0} record per main stat but None, in stat order.
    static engine::OrderedMap<std::string, MissionStateStru> Default();

    int GetNum(MainStats stat) const { return state_.At(engine::Str(stat)).num; }
    void SetNum(MainStats stat, int num) { state_.At(engine::Str(stat)).num = num; }
    int GetCurrentProgress(MainStats stat) const { return state_.At(engine::Str(stat)).curr; }
    void SetCurrentProgress(MainStats stat, int curr) { state_.At(engine::Str(stat)).curr = curr; }

private:
    engine::OrderedMap<std::string, MissionStateStru> state_;
};

}  // namespace Training
