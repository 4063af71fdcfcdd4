/*
 * Runs the end-of-run sequence as steps that advance one another: Begin picks the card, locks the
 * controls and schedules stepChange, which leaves the current step and starts the next. Both
 * counting steps share one SmoothCounter: its OnCount adds a slice to the stat or the experience,
 * its OnCountEnd calls stepChange again. The medal step advances through CheckMedalComplete
 * instead, and rank-ups and level-ups suspend the counter through pause and resume. Init must come
 * before Begin, since it supplies the services and the counter.
 */
#include "training/TrainingResult.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "ids/ParticleId.h"
#include "library/Timer.h"
#include "library/ZBInput.h"
#include "persistence/SaveManager.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "scenes/EscapeMenu.h"
#include "scenes/HeroAvatar.h"
#include "scenes/NpcTown.h"
#include "state/HeroState.h"
#include "state/Tutorial.h"
#include "state/XpHero.h"
#include "training/ButtonTraining.h"
#include "training/MedalStateView.h"
#include "training/TrainingManager.h"
#include "training/TrainingUI.h"
#include "ui/Bar.h"
#include "ui/ButtonBuy.h"
#include "ui/ButtonShowHide.h"
#include "ui/StatsMainView.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(Training::TrainingResult)
ENGINE_INJECT(Training::TrainingResult)

namespace {
// The comma expression drops Provide's result so that a bool can hold this static registration.
// The lambda asks Running at each call, so the flag follows the current state.
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::TrainingResultRunning,
                                         [] { return Training::TrainingResult::Running(); }),
     true);
}

namespace Training {

void TrainingResult::Reflect(engine::TypeBuilder<TrainingResult>& t) { t.Field("ui", &TrainingResult::ui); }

void TrainingResult::Init(resources::XpHero& xp_, HeroState& heroState_, engine::Ref<EscapeMenu> escapeMenu_,
                          Tutorial& tutorial_, System::SaveManager& saveManager_) {
    xp = &xp_;
    heroState = &heroState_;
    escapeMenu = escapeMenu_;
    tutorial = &tutorial_;
    saveManager = &saveManager_;
    ForceAwake();
    // At rest the component is disabled; setupCounter enables it through resume when a count
    // starts, and the end of the experience step disables it again.
    SetEnabled(false);
    smoothCounter = Owner().GetComponent<RUzevivur::SmoothCounter>();
}

RUzevivur::Couple TrainingResult::StepLimits(float target, bool wholeDivision) {
    // Whole division drops the fraction: 50 gives 2, where the other branch gives 2.5. A target of
    // 10 gives 0 and is raised to 1. For targets under 1, the inner max keeps the upper bound from
    // falling below the lower one, as std::clamp requires.
    const float top = wholeDivision ? static_cast<float>(static_cast<int>(target) / 20) : target / 20.f;
    return {1, std::clamp(top, 1.f, std::max(target, 1.f))};
}

void TrainingResult::cards(bool on) {
    TrainingUI* screen = ui.Get();
    if (!screen) return;
    for (ButtonTraining* c : screen->ButtonsTraining()) {
        c->SetEnabled(on);
        if (RUzevivur::ButtonBuy* buy = c->GetButtonBuy()) buy->SetEnabled(on);
        // The run's own card keeps its on/off state while the others are switched off, though it
        // is disabled like them. This relies on Begin setting card before it calls cards(false).
        if (on) c->UpdateStateOnOff(true, true);
        else if (c != card.Get()) c->UpdateStateOnOff(false, true);
    }
}

void TrainingResult::Begin(MainStats stats_, TrainingManager& manager_) {
    stats = stats_;
    manager = &manager_;
    step = Step::Wait;
    running_ = true;
    countedStats_ = countedXp_ = 0;
    card = nullptr;
    // If no card matches the stat, card stays null: the counts still run, but without rank-up
    // pauses, and nextMedal passes over the medals.
    if (TrainingUI* screen = ui.Get())
        for (ButtonTraining* c : screen->ButtonsTraining())
            if (c->Stats() == stats) card = c;
    cards(false);
    unsubscribe();
    // Method handlers, so that RemoveAllOf(this) finds them again.
    if (xp) xp->LevelUp.Add(this, &TrainingResult::levelUpPause);
    if (ButtonTraining* c = card.Get()) {
        if (StatsMainView* view = c->GetStatsMainView()) {
            view->RankUpStarted.Add(this, &TrainingResult::pause);
            view->RankUpEnded.Add(this, &TrainingResult::resume);
        }
        if (MedalStateView* medals = c->GetMedalStateView())
            medals->CheckMedalComplete.Add(this, &TrainingResult::nextMedal);
    }
    if (EscapeMenu* menu = escapeMenu.Get())
        if (RUzevivur::ButtonShowHide* b = menu->BtnEscapeMenu()) b->SetEnabled(false);
    if (RUzevivur::SmoothCounter* counter = smoothCounter.Get()) counter->SetSpeedUp(false);
    engine::Tweens::DelayedCall(this, StepDelay, [this] { stepChange(); });
}

void TrainingResult::setupCounter(float target, RUzevivur::Couple interval, RUzevivur::Couple steps,
                                  void (TrainingResult::*onCount)()) {
    RUzevivur::SmoothCounter* counter = smoothCounter.Get();
    // Without a counter no end event would ever come, so the step is passed over at once instead
    // of leaving the sequence waiting.
    if (!counter) {
        stepChange();
        return;
    }
    counter->Setup(target, FirstInterval, interval, steps, EndSlowDuration);
    counter->OnCountEnd.Add(this, &TrainingResult::stepChange);
    counter->OnCount.Add(this, onCount);
    resume();
}

void TrainingResult::stepChange() {
    // Both counts use the same counter, so the finished count's handlers go first; otherwise
    // countStats would also run during the experience count.
    if (RUzevivur::SmoothCounter* counter = smoothCounter.Get()) {
        counter->OnCountEnd.RemoveAllOf(this);
        counter->OnCount.RemoveAllOf(this);
    }
    const Step left = step;
    if (left >= Step::Done) return;
    // Advanced before the switch because several cases call stepChange again: with step still at
    // Wait, a run without points would re-enter that case endlessly. The switch is on the step
    // being left, so case Wait starts the stat count.
    step = static_cast<Step>(static_cast<int>(step) + 1);
    switch (left) {
        case Step::Wait: {
            ButtonTraining* c = card.Get();
            StatsMainView* view = c ? c->GetStatsMainView() : nullptr;
            if (view && view->RankBar())
                if (engine::ParticleSystem* ps =
                        RUzevivur::Particles::Play(ParticleId::EyeCatcher, view->RankBar()->GetTransform().Position()))
                    ps->GetTransform().SetLocalScale(2.21f);
            targetStats_ = manager ? static_cast<float>(manager->StatsGained) : 0;
            // Nothing gained counts nothing: the medals come at once.
            if (targetStats_ <= 0) {
                stepChange();
                return;
            }
            setupCounter(targetStats_, IntervalStats, StepLimits(targetStats_, true), &TrainingResult::countStats);
            return;
        }
        case Step::Stats:
            // Cleared once its count is over, so that a later Begin does not count the same points
            // again.
            if (TrainingManager* m = manager.Get()) m->StatsGained = 0;
            // During the tutorial the medals are skipped: the nested call leaves Medals and goes
            // straight on to the experience.
            if (Tutorial::Running()) {
                stepChange();
                return;
            }
            medalCurrCheckedCategory = -1;
            engine::Tweens::DelayedCall(this, MedalDelay, [this] { nextMedal(); });
            return;
        case Step::Medals:
            targetXp_ = xp ? xp->XpTemp() : 0;
            if (targetXp_ <= 0) {
                stepChange();
                return;
            }
            if (TrainingUI* screen = ui.Get(); screen && screen->AvatarHero())
                if (engine::ParticleSystem* ps = RUzevivur::Particles::Play(
                        ParticleId::EyeCatcher, screen->AvatarHero()->GetTransform().Position()))
                    ps->GetTransform().SetLocalScale(2.2f);
            if (xp) xp->StartCount();
            setupCounter(targetXp_, IntervalXp, StepLimits(targetXp_, false), &TrainingResult::countXp);
            return;
        case Step::Xp:
            if (xp) xp->StopCount();
            pause();
            engine::Tweens::DelayedCall(this, StepDelay, [this] { end(); });
            // From here a LevelUp or rank event can no longer reach pause or resume while end is
            // pending.
            unsubscribe();
            return;
        case Step::Done: return;
    }
}

void TrainingResult::nextMedal() {
    ButtonTraining* c = card.Get();
    MedalStateView* medals = c ? c->GetMedalStateView() : nullptr;
    TrainingManager* m = manager.Get();
    // The index goes -1, 0, 1, 2: CheckMedal examines one category and CheckMedalComplete calls
    // back here for the next. The fourth call finds 2 and moves on to the experience. A missing
    // view or manager ends the series at once.
    if (medalCurrCheckedCategory >= 2 || !medals || !m) {
        medalCurrCheckedCategory = 2;
        stepChange();
        if (medals) medals->UpdateView();
        return;
    }
    ++medalCurrCheckedCategory;
    medals->CheckMedal(stats, *m, static_cast<MedalId>(medalCurrCheckedCategory));
}

void TrainingResult::countStats() {
    RUzevivur::SmoothCounter* counter = smoothCounter.Get();
    if (!counter) return;
    // The counter's last step may pass its target: only what is left is counted.
    const float stepValue = std::min(static_cast<float>(counter->Pitch()), targetStats_ - countedStats_);
    // With 49 of 50 counted and a Pitch of 2, only 1 is added, and a further call adds nothing.
    if (stepValue <= 0) return;
    countedStats_ += stepValue;
    if (heroState) heroState->IncreaseStats(stats, stepValue);
    if (ButtonTraining* c = card.Get())
        if (StatsMainView* view = c->GetStatsMainView()) {
            view->UpdateValue();
            view->UpdateRank(true, true);
            if (engine::ParticleSystem* ps = view->ParticleIncrease()) ps->Play();
        }
    Sfx::Play(Sfx::UI::StatsCount, 1, 0.8f + 0.6f * std::clamp(counter->ProgressRatio(), 0.f, 1.f));
}

void TrainingResult::countXp() {
    RUzevivur::SmoothCounter* counter = smoothCounter.Get();
    if (!counter) return;
    const float stepValue = std::min(static_cast<float>(counter->Pitch()), targetXp_ - countedXp_);
    if (stepValue <= 0) return;
    countedXp_ += stepValue;
    if (xp) xp->Increase(stepValue);
}

void TrainingResult::levelUpPause() {
    pause();
    // A level-up is given a fixed pause of StepDelay, whereas a rank-up holds the count until
    // RankUpEnded.
    engine::Tweens::DelayedCall(this, StepDelay, [this] { resume(); });
}

void TrainingResult::pause() {
    SetEnabled(false);
    if (RUzevivur::SmoothCounter* counter = smoothCounter.Get()) counter->SetEnabled(false);
}

void TrainingResult::resume() {
    SetEnabled(true);
    if (RUzevivur::SmoothCounter* counter = smoothCounter.Get()) counter->SetEnabled(true);
}

void TrainingResult::Update() {
    // Presses outside the two counts are ignored, so one made during the medals does not hurry the
    // experience.
    if (!running_ || Tutorial::Running() || (step != Step::Stats && step != Step::Xp)) return;
    if (!RUzevivur::ZBInput::AnyMouseButtonDown()) return;
    if (RUzevivur::SmoothCounter* counter = smoothCounter.Get()) counter->SetSpeedUp(true);
}

void TrainingResult::end() {
    running_ = false;
    cards(true);
    TrainingUI* screen = ui.Get();
    // Asked before NextStep below, which moves the tutorial on and could change the answer.
    if (screen && !Tutorial::Running())
        if (Town::NpcTown* npc = screen->Npc()) {
            npc->Owner().SetActive(true);
            npc->UpdateAlert();
        }
    if (EscapeMenu* menu = escapeMenu.Get())
        if (RUzevivur::ButtonShowHide* b = menu->BtnEscapeMenu()) b->SetEnabled(true);
    if (screen && screen->AvatarHero()) screen->AvatarHero()->SetInteraction(true, false);
    if (tutorial) tutorial->NextStep();
    // Comes last, so that the save is made after the gains and the tutorial's move.
    if (saveManager) saveManager->Save();
}

void TrainingResult::unsubscribe() {
    if (xp) xp->LevelUp.RemoveAllOf(this);
    if (ButtonTraining* c = card.Get()) {
        if (StatsMainView* view = c->GetStatsMainView()) {
            view->RankUpStarted.RemoveAllOf(this);
            view->RankUpEnded.RemoveAllOf(this);
        }
        if (MedalStateView* medals = c->GetMedalStateView()) medals->CheckMedalComplete.RemoveAllOf(this);
    }
}

void TrainingResult::OnDestroy() {
    // running_ is static and outlives this object: left true, it would keep the gate flag raised
    // after the object is gone.
    running_ = false;
    unsubscribe();
    if (RUzevivur::SmoothCounter* counter = smoothCounter.Get()) {
        counter->OnCountEnd.RemoveAllOf(this);
        counter->OnCount.RemoveAllOf(this);
    }
    RUzevivur::ZBBehaviour::OnDestroy();
}

}  // namespace Training
