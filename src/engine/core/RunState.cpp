#include "engine/core/RunState.h"

#include <vector>

#include "engine/core/WorldRun.h"

namespace engine {

namespace {
std::vector<RunStateReset>& Resets() {
    static std::vector<RunStateReset> resets;
    return resets;
}
void RunResets() {
    for (RunStateReset reset : Resets()) reset();
}
/// The run the next world takes: what is written while no world exists.
std::unique_ptr<RunState>& PendingRun() {
    static std::unique_ptr<RunState> run = std::make_unique<RunState>();
    return run;
}
/// The current world's run, or nullptr while no world exists.
detail::WorldRun*& InnermostWorld() {
    static detail::WorldRun* world = nullptr;
    return world;
}
std::unique_ptr<RunState>& CurrentRun() {
    detail::WorldRun* world = InnermostWorld();
    return world ? world->run : PendingRun();
}
/// Puts a new run in place before the old one's values go: a destructor that reads run state
/// reads the new run's.
void Replace(std::unique_ptr<RunState>& slot) {
    std::unique_ptr<RunState> old = std::move(slot);
    slot = std::make_unique<RunState>();
    old.reset();
}
}  // namespace

RunState& RunState::Current() {
    return *CurrentRun();
}

void RunState::Reset() { Replace(CurrentRun()); }

namespace detail {

std::shared_ptr<WorldRun> BeginWorldRun() {
    auto world = std::make_shared<WorldRun>();
    world->run = std::move(PendingRun());
    PendingRun() = std::make_unique<RunState>();
    world->outer = InnermostWorld();
    InnermostWorld() = world.get();
    return world;
}

void EndWorldRun(std::shared_ptr<WorldRun> world) {
    if (!world) return;
    // Worlds end in the reverse order of their making; one that does not is taken out of the
    // chain wherever it sits, so the runs of the others stay reachable.
    detail::WorldRun** link = &InnermostWorld();
    while (*link && *link != world.get()) link = &(*link)->outer;
    if (*link) *link = world->outer;
    world->run.reset();
    if (!InnermostWorld()) {
        // The last world is gone: the process-wide state it left goes back to the start, and the
        // next world begins from a fresh run.
        RunResets();
        Replace(PendingRun());
    }
}

}  // namespace detail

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
    RunResets();
}

}  // namespace engine
