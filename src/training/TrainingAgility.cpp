/*
 * Runs the agility drill as a loop between a timer and the trainer's animation events. The timer's
 * OnIncrease calls attack, which stops the timer; "actionHit" then judges the dodge as a score or
 * a miss, and "back" sets the next interval, restarts the timer and may draw a trick. A roll or a
 * prompt stops the timer again, while a charge only changes its interval. Handlers check Enabled
 * first, so events that arrive while the drill is off change nothing. Init must supply the
 * figures, timer and prompt before Start and start use them.
 */
#include "training/TrainingAgility.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/CameraShake.h"
#include "library/Timer.h"
#include "library/ZBAnimation.h"
#include "library/ZBInput.h"
#include "presentation/Sfx.h"
#include "state/TrainingData.h"
#include "training/HeroAgility.h"
#include "training/HeroMelee.h"
#include "training/ProgressManager.h"
#include "training/TrainerAgility.h"
#include "ui/Prompt.h"

ENGINE_REGISTER(Training::TrainingAgility)
ENGINE_INJECT(Training::TrainingAgility)

namespace Training {

using engine::Vector2;
using engine::Vector3;

void TrainingAgility::Reflect(engine::TypeBuilder<TrainingAgility>& t) {
    t.Field("earlyAddInterval", &TrainingAgility::earlyAddInterval)
        .Field("atkLoadDuration", &TrainingAgility::atkLoadDuration)
        .Field("atkSpeed", &TrainingAgility::atkSpeed)
        .Field("atkSpeedLoad", &TrainingAgility::atkSpeedLoad)
        .Field("trainerLoadTime", &TrainingAgility::trainerLoadTime);
}

void TrainingAgility::Init(engine::Ref<Hero::HeroAgility> heroAgility_, engine::Ref<TrainerAgility> trainer_,
                           engine::Ref<RUzevivur::Timer> timer_, engine::Ref<RUzevivur::Prompt> prompt_) {
    heroAgility = heroAgility_;
    trainer = trainer_;
    timer = timer_;
    prompt = prompt_;
    type = MainStats::Agility;
    const Vector2 heroPos = TrainingData::HeroPos(MainStats::Agility);
    const float scale = TrainingData::HeroScale(MainStats::Agility);
    // The trainer's home is 4.5 to the right of the hero. playSwitch derives the other side from
    // it, so it is kept unchanged during the drill.
    trainerPos = Vector3{heroPos.x, heroPos.y, 0} + Vector3{TrainerOffsetX, 0, 0};
    if (Hero::HeroAgility* h = heroAgility.Get())
        h->Display().Set(&GetTransform(), {heroPos.x, heroPos.y, 0}, {scale, scale, scale},
                         RUzevivur::ZBDisplay::KeepAngle, true);
    if (TrainerAgility* t = trainer.Get()) {
        const float s = scale * 1.025f;
        t->Display().Set(&GetTransform(), trainerPos, {s, s, s}, RUzevivur::ZBDisplay::KeepAngle, true);
        if (RUzevivur::ZBAnimation* a = t->Anim()) {
            engine::Ref<TrainingAgility> self(this);
            // The blow and the return to guard are timed by the animation, not by the timer, so a
            // faster attack also shortens the time to dodge.
            a->AddEventAction("actionHit", [self] {
                if (self) self->onTrainerHit();
            });
            a->AddEventAction("back", [self] {
                if (self) self->onTrainerBack();
            });
        }
    }
    // Attacks are started by the timer's OnIncrease, so a drill without one would never attack;
    // hence the error.
    if (RUzevivur::Timer* t = timer.Get()) t->Display().Set(&GetTransform(), {}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
    else engine::Log::Error("TrainingAgility: the drill has no timer");
}

void TrainingAgility::Start() {
    TrainingManager::Start();
    if (RUzevivur::Prompt* p = prompt.Get()) {
        p->Set(&GetTransform(), PromptDuration, 1);
        p->GetTransform().SetLocalScale({0.525f, 0.525f, 0.525f});
        p->Display().Set(nullptr, {}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
        // Removing before adding keeps a single subscription even if the prompt already holds this
        // handler. Otherwise one failed prompt would run onPromptFail twice.
        p->OnFail.Remove(this, &TrainingAgility::onPromptFail);
        p->OnEnd.Remove(this, &TrainingAgility::onPromptFail);
        p->OnFail.Add(this, &TrainingAgility::onPromptFail);
        p->OnEnd.Add(this, &TrainingAgility::onPromptFail);
        for (std::string_view input : {RUzevivur::ZBInput::Left, RUzevivur::ZBInput::Right}) p->PrepareLabel(input);
        p->PrepareSizes();
    }
    StarPosition = StarPos();
}

Vector3 TrainingAgility::StarPos() const {
    const Hero::HeroAgility* h = heroAgility.Get();
    return (h ? h->GetTransform().Position() : Vector3{}) + Vector3{0, 2.4f, 0};
}

Vector3 TrainingAgility::PromptPos() const {
    const TrainerAgility* t = trainer.Get();
    return (t ? t->GetTransform().Position() : trainerPos) + Vector3{0, 3, 0};
}

float TrainingAgility::AttackSpeed(bool charged) const {
    // The ratio is the share of the top-speed combo: 58 of 232 gives 0.25, so speed rises slowly
    // over a long streak.
    return (charged ? atkSpeedLoad : atkSpeed).ByRatio(static_cast<float>(Combo()) / ComboSpeedMax, true);
}

float TrainingAgility::EarlyInterval() const {
    // The min stops the pause from going negative: combo 5 gives 0.07 s, and combo 12 is capped to
    // a ratio of 1 and gives 0.
    return earlyAddInterval.max * (1 - std::min(static_cast<float>(Combo()) / 10.f, 1.f));
}

void TrainingAgility::start() {
    TrainingManager::start();
    // Leftovers of an earlier run are cleared, or the first attack could use the charged speed and
    // the first "back" could be taken for one after a miss.
    hasJustMissed = false;
    loadAttack = false;
    if (Hero::HeroAgility* h = heroAgility.Get()) {
        h->SetActive(true, false);
        h->Dodging = false;
    }
    if (TrainerAgility* t = trainer.Get()) {
        t->Owner().SetActive(true);
        t->Idle();
    }
    if (RUzevivur::Timer* t = timer.Get()) {
        t->Set(&GetTransform(), 1, 1, 0);
        // The flag keeps a second start without a stop between from adding attack twice, which
        // would launch two attacks per timer loop.
        if (!subscribed_) t->OnIncrease.Add(this, &TrainingAgility::attack);
        subscribed_ = true;
        t->start();
    }
    bindPad(true);
}

void TrainingAgility::stop() {
    TrainingManager::stop();
    Sfx::Stop(Sfx::Training::Spinning);
    if (Hero::HeroAgility* h = heroAgility.Get()) h->SetActive(false, false);
    if (TrainerAgility* t = trainer.Get()) {
        // A roll may still be moving the trainer; its tween is ended before the trainer is hidden.
        engine::Tweens::KillTarget(t->GetTransform());
        // A charge that was never released would otherwise decide the direction of the next run's
        // first attack.
        t->loadedDirection.clear();
        t->Owner().SetActive(false);
    }
    if (RUzevivur::Timer* t = timer.Get()) {
        t->Stop();
        if (subscribed_) t->OnIncrease.Remove(this, &TrainingAgility::attack);
    }
    subscribed_ = false;
    loadAttack = false;
    bindPad(false);
}

// Connects the shared touch pad to the hero's four dodges, or with false replaces them with empty
// handlers so that presses no longer reach the hero. The handlers hold their own Ref to the hero
// and test it at each press.
void TrainingAgility::bindPad(bool on) {
    UIMeleeCtrl* pad = UIMeleeCtrl::Instance();
    if (!pad) return;
    if (!on) {
        pad->SetEvent({}, {}, {}, {});
        pad->OnActiveCtrl(false);
        return;
    }
    pad->OnActiveCtrl(false);
    pad->OnActiveDoge();
    engine::Ref<Hero::HeroAgility> h = heroAgility;
    pad->SetEvent([h] { if (h) h->OnDogeLeft(); }, [h] { if (h) h->OnDogeRight(); },
                  [h] { if (h) h->OnDogeUp(); }, [h] { if (h) h->OnDogeDown(); });
}

void TrainingAgility::attack() {
    if (!Enabled()) return;
    // The timer rests during the swing so that no second attack starts; onTrainerBack sets it
    // going again.
    if (RUzevivur::Timer* t = timer.Get()) t->Stop();
    const float speed = AttackSpeed(loadAttack);
    // Up to combo 4 an uncharged attack goes up or down; from 5 on it can also go straight ahead.
    if (TrainerAgility* t = trainer.Get()) t->Attack(speed, Combo() > ComboStep3Direction);
    loadAttack = false;
}

void TrainingAgility::onTrainerHit() {
    if (!Enabled()) return;
    Hero::HeroAgility* h = heroAgility.Get();
    TrainerAgility* t = trainer.Get();
    if (!h || !t) return;
    // Only a dodge in the attack's own direction fails: dodging "Up" into an "Up" blow is a miss,
    // as is not dodging at all. The star needs a dodge clip at 30 % or less when the blow lands,
    // so it rewards waiting.
    if (h->Dodging && h->DodgeDirection() != t->AttackDirection) {
        Score(h->AnimProgress() <= DodgeStarTiming, StarPos(), 0.75f);
        return;
    }
    Miss();
    h->GetHit(false, true);
}

void TrainingAgility::Score(bool star, Vector3 starPos, float starScale) {
    TrainingManager::Score(star, starPos, starScale);
    if (!star) BreakStarCombo();
}

void TrainingAgility::Miss() {
    TrainingManager::Miss();
    // Kept until the next "back" event, where it brings a longer pause and no trick.
    hasJustMissed = true;
}

void TrainingAgility::onTrainerBack() {
    if (!Enabled()) return;
    TrainerAgility* t = trainer.Get();
    RUzevivur::Timer* tm = timer.Get();
    if (!t || !tm) return;
    // On its home side the trainer is flipped to face left; after a roll to the other side it is
    // unflipped, so it faces the hero again.
    if (RUzevivur::ZBAnimation* a = t->Anim()) a->SetFlipX(!t->Switched);
    if (hasJustMissed) {
        hasJustMissed = false;
        // After a miss the pause comes from the progress manager, or is 2 s without one, and the
        // early return skips the draws.
        tm->SetInterval(progress ? progress->InitDelayByComboReached() : 2.f);
        tm->start();
        return;
    }
    tm->SetInterval(EarlyInterval());
    // The timer starts before the draws because the tricks build on it: a roll or prompt stops it,
    // a charge stretches it, and with no trick it simply leads to the next attack.
    tm->start();
    const int rank = Rank(), combo = Combo();
    // At most one trick is played, and later ones aren't rolled once one succeeds. At rank 3 and
    // combo 7 the roll is barred, since it needs more than 8, so only the charge and then the
    // prompt are tried.
    if (Switch.Draw(rank, combo)) playSwitch();
    else if (Load.Draw(rank, combo)) playLoad();
    else if (Prompt.Draw(rank, combo)) playPrompt();
}

void TrainingAgility::playSwitch() {
    TrainerAgility* t = trainer.Get();
    if (!t) return;
    engine::Tweens::KillTarget(t->GetTransform());
    t->Switch();
    if (Hero::HeroAgility* h = heroAgility.Get()) h->Switch(t->Switched);
    // Twice the offset is taken off to mirror the trainer about the hero: with the hero at x = 0
    // it moves from 4.5 to -4.5, and the next roll brings it home.
    const Vector3 to = t->Switched ? trainerPos + Vector3{-2 * TrainerOffsetX, 0, 0} : trainerPos;
    engine::Tweens::LocalMove(t->GetTransform(), to, t->SwitchDuration()).SetEase(engine::Ease::OutSine).SetLink(t);
    // No attack may come during the roll. The timer runs again from the next "back" event.
    if (RUzevivur::Timer* tm = timer.Get()) tm->Stop();
    Score(true, StarPos(), 1);
}

void TrainingAgility::playLoad() {
    loadAttack = true;
    if (TrainerAgility* t = trainer.Get()) t->Load();
    // Replaces the short interval just set by onTrainerBack, so the charge lasts a random time the
    // player can't count on. A curve value of 0 gives the minimum, 0.65 s by default.
    if (RUzevivur::Timer* tm = timer.Get())
        tm->SetInterval(atkLoadDuration.min + atkLoadDuration.Difference() * trainerLoadTime.Evaluate(engine::Random::Value()));
}

void TrainingAgility::playPrompt() {
    Sfx::Play(Sfx::Training::PopTarget);
    TrainerAgility* t = trainer.Get();
    if (t) t->Prompt();
    if (RUzevivur::Prompt* p = prompt.Get()) {
        engine::Ref<TrainingAgility> self(this);
        p->Start(0, t && t->Switched ? RUzevivur::ZBInput::Left : RUzevivur::ZBInput::Right,
                 [self] {
                     if (self) self->onPromptSuccess();
                 },
                 [self] { return self ? self->PromptPos() : Vector3{}; });
    }
    // The trainer waits for the answer; onPromptSuccess or onPromptFail restarts the timer.
    if (RUzevivur::Timer* tm = timer.Get()) tm->Stop();
}

void TrainingAgility::onPromptSuccess() {
    if (!Enabled()) return;
    if (Hero::HeroAgility* h = heroAgility.Get()) h->Attack();
    if (TrainerAgility* t = trainer.Get()) t->GetHit();
    if (RUzevivur::Timer* tm = timer.Get()) tm->start(0.4f);
    const Vector3 punch{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f), 0};
    // The shake is up to 0.15 either way on x and y, and it is given the drill's own camera
    // position as its base.
    RUzevivur::CameraShake::Position(punch * 0.15f, 0.25f, 10, TrainingData::CamSetup(MainStats::Agility).Position);
    Score(true, StarPos(), 1);
}

void TrainingAgility::onPromptFail() {
    if (!Enabled()) return;
    // An unanswered prompt costs the star streak but is no miss: Miss isn't called and the hero
    // isn't hit.
    BreakStarCombo();
    if (TrainerAgility* t = trainer.Get()) t->Idle();
    if (RUzevivur::Timer* tm = timer.Get()) tm->start();
}

void TrainingAgility::OnDestroy() {
    // Covers a drill destroyed while still running: without this the timer and the prompt would
    // keep handlers to an object that is gone.
    if (RUzevivur::Timer* t = timer.Get(); t && subscribed_) t->OnIncrease.Remove(this, &TrainingAgility::attack);
    if (RUzevivur::Prompt* p = prompt.Get()) {
        p->OnFail.Remove(this, &TrainingAgility::onPromptFail);
        p->OnEnd.Remove(this, &TrainingAgility::onPromptFail);
    }
    TrainingManager::OnDestroy();
}

}  // namespace Training
