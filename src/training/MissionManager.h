#pragma once
// MissionManager: the mission chain of the drill that runs. A run start (re)loads the stat's
// current mission from the saved state; the drill's base reports hits, stars, seconds without a
// miss and full bars into it; a mission completed counts at once in the saved state, and the next
// one starts when the panel's completion animation calls back.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/MainStats.h"
#include "ids/MissionType.h"
#include "state/MissionData.h"
#include "state/MissionState.h"

namespace Training {

class MissionManager : public engine::Service {
public:
    void Init(MissionData& data, MissionState& state);

    /// initialCall: a run starts (true) or the previous mission has just been completed (false).
    void Start(bool initialCall);
    void Send(MissionType sentType, int value);
    void Fail(MissionType sentType);

    MissionState* State() const { return state_.Get(); }
    void SetState(MissionState* state) { state_ = state; }
    /// Raised with the index of the mission just completed (0 for the first).
    engine::Event<int> OnComplete;

    MissionType Type() const { return type; }
    int Num() const { return num; }
    int Curr() const { return curr; }
    int Goal() const { return goal; }
    bool Completing() const { return completing; }
    bool Running() const { return running; }

private:
    bool ignored(MissionType sentType) const;
    /// The panel's completion brought the next mission's texts in.
    void onCompleteShown();
    void updateView();

    MissionType type = MissionType::Combo;
    int num = 0;
    int curr = 0;
    int goal = 0;
    bool completing = false;
    bool running = false;
    /// The stat whose mission this is (the drill that ran its Start).
    MainStats stat_ = MainStats::None;
    engine::ServiceRef<MissionData> data;
    engine::ServiceRef<MissionState> state_;
};

}  // namespace Training
