#pragma once
// MissionManager: the mission chain of the drill that runs. Unfinished: the chains, goals and the
// missions panel come with the missions; until then a run starts, reports and fails missions
// into this keeper, which completes none (OnComplete is never raised).

#include "engine/core/Event.h"
#include "state/MissionState.h"
#include "ids/MissionType.h"

namespace Training {



class MissionManager {
public:
    void Init(MissionState& state) { state_ = &state; }

    void Start(bool initialCall) {}
    void Send(MissionType sentType, int value) {}
    void Fail(MissionType sentType) {}

    MissionState* State() const { return state_.Get(); }
    /// The number of missions completed so far.
    engine::Event<int> OnComplete;

private:
    engine::ServiceRef<MissionState> state_;
};

}  // namespace Training
