#pragma once
// TrainerMelee: one of the four trainers of the melee drill. Sent into an attack it fades in
// beside the hero (behind, in front or above), strikes, and fades out; from 45 % of its swing
// until the blow lands ("actionHit") a swing of the hero in the same direction parries it.

#include "engine/core/Enum.h"
#include "training/HeroTraining.h"

namespace Training {

class TrainerMelee : public Trainer {
    ENGINE_TYPE(TrainerMelee, Trainer)
public:
    enum class AtkDirection { Back = 0, Up = 1, Front = 2 };
    ENGINE_ENUM_NAMES_IN_CLASS(AtkDirection, Back, Up, Front)

    static constexpr float OffsetXSide = 7;
    static constexpr float OffsetXUp = 5.15f;
    static constexpr float AnimProgressBlockable = 0.45f;

    AtkDirection AttackDirection = AtkDirection::Back;
    bool Available = true;
    bool HeroGotHit = false;

    /// "Up" for an attack from above, "Side" otherwise.
    const char* AttackAnim() const { return AttackDirection == AtkDirection::Up ? "Up" : "Side"; }
    bool CanGetBlocked() const;

    void Attack(AtkDirection direction, float timeScale);
    void GetParried();
    void Stop() { deactivate(); }

protected:
    void Start() override;

private:
    void appear();
    void disappear(float duration);
    void deactivate();
};

}  // namespace Training
