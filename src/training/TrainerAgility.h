#pragma once
// TrainerAgility: the trainer of the agility drill. It stands facing the hero and attacks high,
// low or straight ahead ("attackAgility" + the direction), charges an attack while spinning its
// weapon, rolls to the hero's other side, guards for a counter prompt and takes the hero's blow.

#include <string>

#include "engine/core/Enum.h"
#include "training/HeroTraining.h"

namespace Training {

class TrainerAgility : public Trainer {
    ENGINE_TYPE(TrainerAgility, Trainer)
public:
    enum class AtkDirection { Front = 0, Down = 1, Up = 2 };
    ENGINE_ENUM_NAMES_IN_CLASS(AtkDirection, Front, Down, Up)

    /// The direction name of the attack under way.
    std::string AttackDirection;
    /// The direction of a pending charge, empty when none.
    std::string loadedDirection;
    /// The trainer stands on the hero's left.
    bool Switched = false;

    /// How long the roll to the other side lasts.
    float SwitchDuration() const;
    /// Where hits on the trainer show: its position raised by 2.34 plus its own y scale.
    engine::Vector3 Center() const;

    void Attack(float timeScale, bool allDirection);
    void Load();
    void Prompt();
    void Switch();
    void GetHit();

protected:
    void Start() override;
};

}  // namespace Training
