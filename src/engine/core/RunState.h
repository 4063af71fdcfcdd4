#pragma once
// Class-wide state that lives for a run (flags, counts, stores kept in static members): each
// module registers how to put its part back to the start of a run, and ResetRunState puts all of
// it back at once. The test harness calls it before and after every world.

namespace engine {

using RunStateReset = void (*)();
/// Adds a reset (from a static initialiser: ENGINE_RUN_STATE_RESET); returns true.
bool RegisterRunStateReset(RunStateReset reset);
/// Runs every registered reset, in registration order.
void ResetRunState();

}  // namespace engine

#define ENGINE_RUN_STATE_CONCAT_INNER(a, b) a##b
#define ENGINE_RUN_STATE_CONCAT(a, b) ENGINE_RUN_STATE_CONCAT_INNER(a, b)
/// Registers a function that puts a piece of run state back to the start of a run.
#define ENGINE_RUN_STATE_RESET(function)                                                   \
    namespace {                                                                            \
    [[maybe_unused]] const bool ENGINE_RUN_STATE_CONCAT(engineRunStateReset_, __LINE__) = \
        ::engine::RegisterRunStateReset(function);                                         \
    }
