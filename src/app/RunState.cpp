// The game's run state that is not a plain value: class-wide values are engine::RunVar members,
// which every new run (a new world, or engine::ResetRunState for a new game) starts over by
// itself. What needs more than its start value is put back here.
#include "engine/core/RunState.h"

#include "story/Dialog.h"

namespace {

void ResetGame() {
    // The dialog box's static events keep their handlers otherwise.
    Dialog::ResetForTests();
}

}  // namespace

ENGINE_RUN_STATE_RESET(ResetGame)
