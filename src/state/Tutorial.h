#pragma once
// The scripted tutorial: the step machine of a new hero's first play. Each step only sets
// something up (a dialog, a forced click, a scene change); the advance comes from outside: every
// scene load, the end of each "Tutorial" dialog and the hooks that the features call when the
// player does what the step asks. While it runs (`Running`), nothing is saved and many features
// behave as the lesson needs; they read `Running`, `Step` and the step markers below.
//
// The machine lives here, under every feature, so that combat, training, the town, the map and
// the hero menu can ask it. What a step shows (dialogs, the pointer, the camera, the scenes) is
// the script's, written above the features and installed behind `TutorialScript`.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/Service.h"

class EquipmentState;
class HeroState;
class Tutorial;
namespace Hero {
class HeroDisplay;
}
namespace AnimationArmature {
class VizeSkin;
}
namespace Town {
class TownState;
}
namespace Training {
class TrainingState;
}

/// What the tutorial asks of the layers above it: the 52 step actions and what the running
/// tutorial shows and listens to. The story's script fills it; without one the machine still
/// counts its steps (each action then does nothing).
class TutorialScript : public engine::Service {
public:
    virtual ~TutorialScript() = default;
    /// Appends the step actions in order with Tutorial::Append, writing the step markers.
    virtual void Build(Tutorial& tutorial) = 0;
    /// The tutorial begins (before step 0): the "TutorialStart" event, the hero menu's first tab.
    virtual void Starting(Hero::HeroDisplay* hero) = 0;
    /// After step 0 ran: listens to the dialog box and to scene loads.
    virtual void Subscribe() = 0;
    /// A step is left (`from`, -1 before step 0): the "TutorialStep" event, the pointer closes.
    virtual void Leaving(int from) = 0;
    /// Closes the forced-click pointer.
    virtual void ClosePointer() = 0;
    /// The tutorial stops: its delayed calls die, the dialog box closes, nothing is listened to.
    virtual void Stopped() = 0;
    /// The last step: the "TutorialComplete" event.
    virtual void Completing() = 0;
    /// A defeat outside the scripted one: the Trainer's "TutorialHeroDeath" dialog.
    virtual void HeroDeath() = 0;
    /// Skip: kills every tween and delayed call and closes the dialog box.
    virtual void Skipping() = 0;
    /// The end of Skip: loads the town without fade.
    virtual void Skipped() = 0;

protected:
    TutorialScript() = default;
};

class Tutorial : public engine::Service {
public:
    /// Id of every delayed call and tween of the tutorial.
    static constexpr const char* TweenDelayed = "TutorialTweenDelayed";
    /// The health of wave 2's first enemy under which the hero's criticals are forced.
    static constexpr float BossLowLifeMin = 30;
    /// Training gains that end the melee and the defense training steps (more than this minus 1).
    static constexpr int MeleeStatsRequired = 5;
    static constexpr int DefenseStatsRequired = 12;
    /// The melee that the skip gives.
    static constexpr int MeleeStatsFinal = 20;
    static constexpr int StepCount = 52;

    // ---- the step markers: the script writes each with the index of the step just appended
    // (so they follow the script); they start with the script's values so that features can be
    // asked before the first tutorial of the run.
    static inline int StepLoseFight = 6;
    static inline int StepMoneyTraining = 11;
    static inline int StepUpgradeCampBack = 21;
    static inline int StepSpendStats = 28;
    static inline int StepClicInventory = 36;
    static inline int StepChooseWeapon = 37;
    static inline int StepBossRevive = 43;
    static inline int StepBoss = 44;
    static inline int StepBattleChest = 48;
    static inline std::vector<int> StepClickMap{3, 42};
    static inline std::vector<int> StepClickTraining{10};
    static inline std::vector<int> StepClickBlacksmith{32};
    static inline std::vector<int> StepUnlockTraining{12, 23};
    static inline std::vector<int> StepTrainingBack{14, 21, 25, 31};
    static inline std::vector<int> StepUpgradeCamp{17, 18, 19, 20};
    static inline std::vector<int> StepClickHeroMenu{26, 35};
    static inline std::vector<int> StepCloseHeroMenu{30, 38};

    /// Whether the tutorial runs: the query every feature asks.
    static bool Running() { return running_; }
    static void SetRunning(bool running) { running_ = running; }
    /// The step whose set-up ran last (-1 just before step 0; kept after the end, 51 then).
    static int Step() { return step_; }
    static void SetStep(int step) { step_ = step; }
    /// While the tutorial runs, the hero's critical roll succeeds exactly when this is set.
    static bool ForceCritic() { return forceCritic_; }
    static void SetForceCritic(bool on) { forceCritic_ = on; }
    /// The current step is one of `steps`, or, with `orAfter`, one of them is already passed.
    /// It does not look at Running.
    static bool IsInSteps(const std::vector<int>& steps, bool orAfter) {
        return std::any_of(steps.begin(), steps.end(), [orAfter](int s) { return s == step_ || (orAfter && s < step_); });
    }
    static bool IsInSteps(int step, bool orAfter) { return IsInSteps(std::vector<int>{step}, orAfter); }
    /// 1.5 while the tutorial runs, else 1: the factor on training progress.
    static float TrainingCoef() { return running_ ? 1.5f : 1.f; }

    /// The script behind the machine: the one set here, else the project container's (found at
    /// each Start); none leaves every step empty.
    void SetScript(TutorialScript* script) { script_ = script; }
    TutorialScript* Script() const { return script_; }

    /// Begins the tutorial for the hero of hero creation: builds the steps at the first start,
    /// sets Running and runs step 0.
    void Start(Hero::HeroDisplay* hero);
    /// Only while running: the step is left and the next one's action runs.
    void NextStep();
    /// Only while running: advances when the current step is among `steps` (the first match); a
    /// `log` text logs each comparison.
    void CheckProgress(const std::vector<int>& steps, const std::string& log = {});
    void CheckProgress(int step, const std::string& log = {}) { CheckProgress(std::vector<int>{step}, log); }
    /// The end of every fight: a defeat away from StepLoseFight plays "TutorialHeroDeath" (its end
    /// returns to the boss fight); a victory, or the scripted defeat, goes to the next step.
    void HandleCombatEnd(bool victory);
    /// Closes the forced-click pointer while running (training on start and back).
    void HidePointer();
    /// Ends the tutorial without completing it (the title calls it); Step keeps its value.
    void Stop();
    /// Only while running: completes the tutorial at once with the state it would have given.
    void Skip();
    /// The action of the last step: "TutorialComplete", the statistic TutorialDone = 1, Stop.
    void Complete();

    /// The hero's skin, whose weapon BossHpCoef and HeroWeaponType read.
    void SetHeroSkin(AnimationArmature::VizeSkin* skin);
    /// The weapon part of the hero skin's "Weapon" attachment ("Sword", "Staff", ...).
    std::string HeroWeaponType() const;
    /// 0.9 while running when the hero's weapon part is "Staff", else 1: the factor on boss health.
    float BossHpCoef() const;

    // ---- the script's side ----
    /// Appends a step action; returns its index (what the markers are set to).
    int Append(std::function<void()> action);
    /// Empties the steps and the marker lists before the script is built again.
    void ClearSteps();
    size_t StepsCount() const { return steps_.size(); }

private:
    TutorialScript* script_ = nullptr;
    engine::ServiceRef<AnimationArmature::VizeSkin> heroSkin_;  // the whole-run hero skin
    std::vector<std::function<void()>> steps_;
    static inline engine::RunVar<bool> running_{false};
    static inline engine::RunVar<int> step_{0};
    static inline engine::RunVar<bool> forceCritic_{false};
};
