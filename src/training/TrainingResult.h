#pragma once
// TrainingResult: the ceremony at the end of a run that achieved something. The lobby comes back
// with the trained stat's card in the middle: the run's stat points are counted into the hero's
// stat on the card (paused while the card ranks up), the card's three medals are examined one
// after the other, the run's experience is counted into the hero's level (paused a moment at each
// level-up), and the game is saved. A mouse press hurries the counting. While it runs the cards,
// the back button, the camp menu and the pause button do not respond.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/Service.h"
#include "ids/MainStats.h"
#include "library/Couple.h"
#include "library/ZBBehaviour.h"

class EscapeMenu;
class HeroState;
class Tutorial;
namespace System {
class SaveManager;
}
namespace resources {
class XpHero;
}
namespace RUzevivur {
class SmoothCounter;
}

namespace Training {

class ButtonTraining;
class TrainingManager;
class TrainingUI;

class TrainingResult : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TrainingResult, RUzevivur::ZBBehaviour)
public:
    enum class Step { Wait = 0, Stats = 1, Medals = 2, Xp = 3, Done = 4 };

    static constexpr float StepDelay = 0.4f;
    static constexpr float MedalDelay = 0.25f;
    static constexpr float FirstInterval = 0.15f;
    static constexpr int EndSlowDuration = 12;
    static inline const RUzevivur::Couple IntervalStats{0.05f, 0.25f};
    static inline const RUzevivur::Couple IntervalXp{0.02f, 0.02f};

    engine::Ref<TrainingUI> ui;
    static void Reflect(engine::TypeBuilder<TrainingResult>& t);

    void Init(resources::XpHero& xp, HeroState& heroState, engine::Ref<EscapeMenu> escapeMenu, Tutorial& tutorial,
              System::SaveManager& saveManager);

    static bool Running() { return running_; }
    static void SetRunning(bool running) { running_ = running; }

    void Begin(MainStats stats, TrainingManager& manager);

    Step CurrentStep() const { return step; }
    int MedalCurrCheckedCategory() const { return medalCurrCheckedCategory; }
    RUzevivur::SmoothCounter* Counter() const { return smoothCounter.Get(); }
    /// The stat points and experience counted so far in this sequence.
    float CountedStats() const { return countedStats_; }
    float CountedXp() const { return countedXp_; }

    /// The step limits of a count to `target`: from 1 to target / 20 (the stat points divide as
    /// whole numbers), kept within 1 and the target.
    static RUzevivur::Couple StepLimits(float target, bool wholeDivision);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void stepChange();
    void nextMedal();
    void countStats();
    void countXp();
    void pause();
    void resume();
    void levelUpPause();
    void end();
    void unsubscribe();
    void cards(bool on);
    /// Sets the counter up to count to `target`, its end raising the next step.
    void setupCounter(float target, RUzevivur::Couple interval, RUzevivur::Couple steps, void (TrainingResult::*onCount)());

    static inline engine::RunVar<bool> running_{false};

    engine::Ref<RUzevivur::SmoothCounter> smoothCounter;
    MainStats stats = MainStats::None;
    Step step = Step::Wait;
    engine::Ref<TrainingManager> manager;
    engine::Ref<ButtonTraining> card;
    int medalCurrCheckedCategory = -1;
    engine::ServiceRef<resources::XpHero> xp;
    engine::ServiceRef<HeroState> heroState;
    engine::Ref<EscapeMenu> escapeMenu;
    engine::ServiceRef<Tutorial> tutorial;
    engine::ServiceRef<System::SaveManager> saveManager;
    float targetStats_ = 0, countedStats_ = 0;
    float targetXp_ = 0, countedXp_ = 0;
};

}  // namespace Training
