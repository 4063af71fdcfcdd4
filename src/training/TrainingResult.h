#pragma once
// TrainingResult: the result sequence at the end of a training run. Its run flag holds the UI
// input gate while the sequence plays. Until the animated sequence exists, Begin ends at once
// where the sequence ends: the stat grows by the points gained, the held experience is added, the
// points are cleared, the game is saved and the lobby is shown again. Nothing gained is lost.

#include "engine/core/RunState.h"
#include "ids/MainStats.h"
#include "library/ZBBehaviour.h"

namespace Training {

class TrainingManager;

class TrainingResult : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TrainingResult, RUzevivur::ZBBehaviour)
public:
    static bool Running() { return running_; }
    static void SetRunning(bool running) { running_ = running; }

    /// Hands the run's gains to the hero and saves.
    static void Begin(MainStats stat, TrainingManager& manager);

protected:
    void OnDestroy() override;

private:
    static inline engine::RunVar<bool> running_{false};
};

}  // namespace Training
