#pragma once
// The scripted tutorial: its run flag (while it is set nothing is saved) and its step. The popups
// that close a tutorial step call NextStep; the steps' actions come with the tutorial itself.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunState.h"
#include "engine/core/Service.h"

class EquipmentState;
class HeroState;
namespace AnimationArmature {
class VizeSkin;
}

class Tutorial : public engine::Service {
public:
    static bool Running() { return running_; }
    static void SetRunning(bool running) { running_ = running; }

    /// The current step number (kept after the tutorial ends).
    static int Step() { return step_; }
    static void SetStep(int step) { step_ = step; }
    /// The steps at which the player is asked to open the hero menu.
    static inline const std::vector<int> StepClickHeroMenu{26, 35};
    /// The hero-menu steps the menu and its tabs report to CheckProgress.
    static inline const std::vector<int> StepCloseHeroMenu{30, 38};
    static constexpr int StepSpendStats = 28;
    static constexpr int StepClicInventory = 36;
    static constexpr int StepChooseWeapon = 37;
    /// The tutorial's boss fight (meant to be lost) and the step that opens the battle chest.
    static constexpr int StepBoss = 44;
    static constexpr int StepBattleChest = 48;
    /// The boss's health under which the tutorial's fight forces the hero's criticals.
    static constexpr float BossLowLifeMin = 30;
    /// While the tutorial runs, the hero's critical roll succeeds exactly when this is set.
    static bool ForceCritic() { return forceCritic_; }
    static void SetForceCritic(bool on) { forceCritic_ = on; }
    /// The current step is one of `steps`, or, with `orAfter`, one of them is already passed.
    static bool IsInSteps(const std::vector<int>& steps, bool orAfter) {
        return std::any_of(steps.begin(), steps.end(), [orAfter](int s) { return s == step_ || (orAfter && s < step_); });
    }
    /// Does nothing unless the tutorial runs; otherwise goes to the next step and raises
    /// StepStarted with its number, which runs that step's action.
    void NextStep() {
        if (!running_) return;
        ++step_;
        StepStarted.Invoke(step_);
    }
    engine::Event<int> StepStarted;
    /// Only while the tutorial runs: goes to the next step when the current one is among `steps`
    /// (a `log` text also logs each comparison). A hook called at another step does nothing.
    void CheckProgress(const std::vector<int>& steps, const std::string& log = {});
    void CheckProgress(int step, const std::string& log = {}) { CheckProgress(std::vector<int>{step}, log); }

    /// Starts the tutorial for the hero made in hero creation (its state, equipment and skin). Until
    /// the scripted steps come,
    /// the tutorial ends at once in its finished state: the hero gets the stats, the basic sword
    /// and shield of its end, the two trainings and the Map, Training and Blacksmith buildings
    /// open (the states as the project container holds them), the game is saved and the town loads.
    void Start(HeroState* state, EquipmentState* equipment, AnimationArmature::VizeSkin* skin);

    /// Ends the run of the tutorial (the title screen stops it); its pointer and dialog come with
    /// the tutorial's steps.
    void Stop() { running_ = false; }

    /// The end of a fight while the tutorial runs: true for a defeat away from the boss step (the
    /// one fight meant to be lost), whose Trainer's "TutorialHeroDeath" dialog the fight begins;
    /// any other end goes to the next step. Nothing (false) while the tutorial does not run.
    bool HandleCombatEnd(bool victory);
    /// The health coefficient of a boss: 0.9 while the tutorial runs and the hero fights with a
    /// staff (the magic start is the weakest), else 1.
    float BossHpCoef() const;
    /// The hero's skin, whose weapon the boss coefficient reads (the combat scene hands it over).
    void SetHeroSkin(AnimationArmature::VizeSkin* skin);

private:
    engine::ServiceRef<AnimationArmature::VizeSkin> heroSkin_;  // the whole-run hero skin
    static inline engine::RunVar<bool> running_{false};
    static inline engine::RunVar<int> step_{0};
    static inline engine::RunVar<bool> forceCritic_{false};
};
