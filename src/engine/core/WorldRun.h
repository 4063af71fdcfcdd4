#pragma once
// How a world owns its run (see RunState.h). Only World.cpp and RunState.cpp include this.
//
// A world takes the pending run when it is made: what was written before any world existed
// (command-line options, boot settings) is read inside it. While it lives its run is the current
// one; a world made inside another has a run of its own, and the enclosing world's run is current
// again once the inner world is gone. When the last world goes, the registered resets run and a
// fresh pending run waits for the next world.

#include <memory>

namespace engine {

class RunState;

namespace detail {

/// A world's run, kept among the world's locals.
struct WorldRun {
    std::unique_ptr<RunState> run;
    WorldRun* outer = nullptr;  // the run of the world that was current before, or nullptr
};

/// For a new world: it takes the pending run, which becomes the current one.
std::shared_ptr<WorldRun> BeginWorldRun();
/// For a world at the end of its teardown: the enclosing run becomes current (or, for the last
/// world, a fresh pending run after the registered resets), then this run's values go.
void EndWorldRun(std::shared_ptr<WorldRun> run);

}  // namespace detail
}  // namespace engine
