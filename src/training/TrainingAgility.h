#pragma once
// TrainingAgility: the agility drill. The trainer faces the hero and attacks high, low or straight
// ahead; a dodge in another direction when the blow lands scores (a star when the dodge began
// late), anything else is a miss. As the combo and the hero's agility rank grow the trainer adds
// three tricks: a roll to the hero's other side, a charged attack, and a counter prompt answered
// with the key toward the trainer.

#include "engine/di/Injection.h"
#include "engine/tween/AnimationCurve.h"
#include "library/Couple.h"
#include "library/Maths.h"
#include "training/TrainingManager.h"

namespace RUzevivur {
class Timer;
class Prompt;
}  // namespace RUzevivur
namespace Hero {
class HeroAgility;
}

namespace Training {

class TrainerAgility;

class TrainingAgility : public TrainingManager {
    ENGINE_TYPE(TrainingAgility, TrainingManager)
public:
    /// A trick of the trainer: drawn only from a rank and above a combo, then by a chance that
    /// grows after each failed roll and falls back after a success.
    struct TrainerAction {
        int FromRank = 0;
        int FromCombo = 0;
        RUzevivur::ComplexRandom Chances{0, 0, 0};
        bool Draw(int rank, int combo) { return rank >= FromRank && combo > FromCombo && Chances.Try(); }
    };

    /// Above this combo the trainer attacks in all three directions.
    static constexpr int ComboStep3Direction = 4;
    static constexpr float DodgeStarTiming = 0.3f;
    static constexpr float PromptDuration = 0.66f;
    static constexpr float TrainerOffsetX = 4.5f;
    /// The combo at which the attacks reach their top speed.
    static constexpr float ComboSpeedMax = 232;

    RUzevivur::Couple earlyAddInterval{0, 0.14f};
    RUzevivur::Couple atkLoadDuration{0.65f, 2.5f};
    RUzevivur::Couple atkSpeed{0.88f, 1.3f};
    RUzevivur::Couple atkSpeedLoad{1.2f, 1.8f};
    engine::AnimationCurve trainerLoadTime = engine::AnimationCurve::Linear(0, 0, 1, 1);
    TrainerAction Switch{1, 8, {8, 2, 30}};
    TrainerAction Load{3, 6, {5, 2, 25}};
    TrainerAction Prompt{2, 5, {10, 5, 40}};
    static void Reflect(engine::TypeBuilder<TrainingAgility>& t);

    void Init(engine::Ref<Hero::HeroAgility> heroAgility, engine::Ref<TrainerAgility> trainer,
              engine::Ref<RUzevivur::Timer> timer, engine::Ref<RUzevivur::Prompt> prompt);

    void Miss() override;
    void Score(bool star, engine::Vector3 starPos, float starScale) override;
    void start() override;
    void stop() override;

    engine::Vector3 StarPos() const;
    engine::Vector3 PromptPos() const;
    /// The attack speed for the combo: plain or charged, 0.88 to 1.3 or 1.2 to 1.8.
    float AttackSpeed(bool charged) const;
    /// The pause before the next attack: 0.14 s at combo 0, none from combo 10 on.
    float EarlyInterval() const;

    /// The timer's loop end: the trainer attacks.
    void attack();
    /// The trainer's blow lands ("actionHit").
    void onTrainerHit();
    /// The trainer is back in guard ("back").
    void onTrainerBack();
    void onPromptSuccess();
    void onPromptFail();

    Hero::HeroAgility* HeroFigure() const { return heroAgility.Get(); }
    TrainerAgility* GetTrainer() const { return trainer.Get(); }
    RUzevivur::Timer* GetTimer() const { return timer.Get(); }
    RUzevivur::Prompt* GetPrompt() const { return prompt.Get(); }
    bool HasJustMissed() const { return hasJustMissed; }
    bool LoadAttack() const { return loadAttack; }
    engine::Vector3 TrainerPos() const { return trainerPos; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void playSwitch();
    void playLoad();
    void playPrompt();
    void bindPad(bool on);

    bool hasJustMissed = false;
    bool loadAttack = false;
    bool subscribed_ = false;
    engine::Vector3 trainerPos{};
    engine::Ref<Hero::HeroAgility> heroAgility;
    engine::Ref<TrainerAgility> trainer;
    engine::Ref<RUzevivur::Timer> timer;
    engine::Ref<RUzevivur::Prompt> prompt;
};

}  // namespace Training
