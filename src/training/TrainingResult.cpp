#include "training/TrainingResult.h"

#include "ui/UIGateFlags.h"

ENGINE_REGISTER(Training::TrainingResult)

namespace {
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::TrainingResultRunning,
                                         [] { return Training::TrainingResult::Running(); }),
     true);
}

namespace Training {

void TrainingResult::OnDestroy() {
    RUzevivur::ZBBehaviour::OnDestroy();
    running_ = false;
}

}  // namespace Training
