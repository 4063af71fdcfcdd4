#include "training/MainTraining.h"

#include "engine/core/Ref.h"
#include "training/TrainingUI.h"

ENGINE_REGISTER(Training::MainTraining)

namespace Training {

namespace {
engine::Ref<TrainingUI>& uiRef() {
    static engine::Ref<TrainingUI> ui;
    return ui;
}
}  // namespace

TrainingUI* MainTraining::UI() { return uiRef().Get(); }
void MainTraining::SetUI(TrainingUI* ui) { uiRef() = ui; }

void MainTraining::ResetStatics() {
    running_ = false;
    current_ = MainStats::None;
    uiRef() = nullptr;
}

}  // namespace Training
