#pragma once
// The saved record of one stage ("stagesState").

#include "ids/StageState.h"

namespace Map {

class StageStateStru {
public:
    StageStateStru() = default;
    explicit StageStateStru(StageState state) : State(state) {}

    static void Reflect(engine::StructFields<StageStateStru>& f);
    bool operator==(const StageStateStru&) const = default;

    StageState State = StageState::Locked;
};

}  // namespace Map
