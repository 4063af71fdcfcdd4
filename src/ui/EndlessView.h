#pragma once

#include "engine/core/RunState.h"
// The endless view inside the endless popup, as far as the interface reads it: whether it is
// playing its rank-up sequence (the popup's buttons wait for it).

class EndlessView {
public:
    static bool RankingUp() { return rankingUp_; }
    static void SetRankingUp(bool v) { rankingUp_ = v; }

private:
    static inline engine::RunVar<bool> rankingUp_{false};
};
