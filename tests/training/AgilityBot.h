#pragma once
// A player of the agility drill through the keys: it dodges each blow late in its swing (down
// under a high blow, up over a low one) and answers each prompt toward the side the trainer stands.

#include "engine/testing/Harness.h"
#include "library/ZBAnimation.h"
#include "training/HeroAgility.h"
#include "training/TrainerAgility.h"
#include "training/TrainingAgility.h"
#include "ui/Prompt.h"

namespace trainingtest {

class AgilityBot {
public:
    /// How far into the trainer's swing the dodge comes (late enough for a star).
    static constexpr float Late = 0.36f;

    explicit AgilityBot(engine::testing::Harness& h) : h_(h) {}
    /// One frame of play; returns whether a key was pressed.
    bool Frame(Training::TrainingAgility& d) {
        Training::TrainerAgility* t = d.GetTrainer();
        Hero::HeroAgility* hero = d.HeroFigure();
        RUzevivur::ZBAnimation* a = t ? t->Anim() : nullptr;
        if (a && hero && a->IsPlayingType("attackAgility") && a->Progress() > Late && !hero->Dodging) {
            h_.TapKey(t->AttackDirection == "Down" ? engine::KeyCode::DownArrow : engine::KeyCode::UpArrow);
            return true;
        }
        if (t && RUzevivur::Prompt::Validable()) {
            h_.TapKey(t->Switched ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow);
            return true;
        }
        h_.Step();
        return false;
    }

private:
    engine::testing::Harness& h_;
};

}  // namespace trainingtest
