// The game's run state that is not a plain value: class-wide values are engine::RunVar members,
// which every new run (engine::ResetRunState, which the test harness makes around every world)
// starts over by itself. What needs more than its start value is put back here.
#include "engine/core/RunState.h"

#include "engine/loc/Localization.h"
#include "library/ZBInput.h"
#include "story/Dialog.h"

namespace {

void ResetGame() {
    RUzevivur::ZBInput::ClearBindings();
    Dialog::ResetForTests();
    engine::Localization::Reset();
}

}  // namespace

ENGINE_RUN_STATE_RESET(ResetGame)
