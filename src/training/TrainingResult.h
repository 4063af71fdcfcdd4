#pragma once
// TrainingResult: the result sequence at the end of a training run. So far only its run flag,
// which holds the UI input gate while the sequence plays.

#include "library/ZBBehaviour.h"

namespace Training {

class TrainingResult : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TrainingResult, RUzevivur::ZBBehaviour)
public:
    static bool Running() { return running_; }
    static void SetRunning(bool running) { running_ = running; }

protected:
    void OnDestroy() override;

private:
    static inline bool running_ = false;
};

}  // namespace Training
