#include "engine/core/RunState.h"

#include <vector>

namespace engine {

namespace {
std::vector<RunStateReset>& Resets() {
    static std::vector<RunStateReset> resets;
    return resets;
}
std::unique_ptr<RunState>& CurrentRun() {
    static std::unique_ptr<RunState> run = std::make_unique<RunState>();
    return run;
}
}  // namespace

RunState& RunState::Current() {
    return *CurrentRun();
}

void RunState::Reset() {
    // The new run is in place before the old one's values go: a destructor that reads run
    // state reads the new run's.
    std::unique_ptr<RunState> old = std::move(CurrentRun());
    CurrentRun() = std::make_unique<RunState>();
    old.reset();
}

namespace detail {
size_t NextRunVarIndex() {
    static size_t next = 0;
    return next++;
}
}  // namespace detail

bool RegisterRunStateReset(RunStateReset reset) {
    Resets().push_back(reset);
    return true;
}

void ResetRunState() {
    RunState::Reset();
    for (RunStateReset reset : Resets()) reset();
}

}  // namespace engine
