#pragma once
// Whether the fight being played, or the last one left, is an endless fight: set by the combat
// scene when a fight starts, read and cleared by the town, which then opens the endless popup
// again.

#include "engine/core/RunState.h"

class EndlessFight {
public:
    static bool Running() { return running_; }
    static void SetRunning(bool endless) { running_ = endless; }

private:
    static inline engine::RunVar<bool> running_{false};
};
