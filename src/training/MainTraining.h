#pragma once
// MainTraining: the training scene's controller. It wires the five drills, buys a discipline when
// a locked card's price is paid, starts a drill when an unlocked card is clicked (after the
// discipline's one-time instruction popup), frames the camera for the drill, stops the drill on
// the back button and returns to the lobby; the back button in the lobby closes the camp menu or
// leaves for the town.

#include "app/MainBase.h"
#include "hero/MainStats.h"

namespace Training {

class TrainingUI;

class MainTraining : public MainBase {
    ENGINE_TYPE(MainTraining, MainBase)
public:
    /// A drill runs (from the card click to the stop).
    static bool Running() { return running_; }
    static void SetRunning(bool v) { running_ = v; }
    /// The stat of the drill that runs; None otherwise.
    static MainStats Current() { return current_; }
    static void SetCurrent(MainStats v) { current_ = v; }
    /// The training screen, while the scene exists.
    static TrainingUI* UI();
    static void SetUI(TrainingUI* ui);

    /// Back to a fresh run (tests).
    static void ResetStatics();

private:
    static inline bool running_ = false;
    static inline MainStats current_ = MainStats::None;
};

}  // namespace Training
