#pragma once
// The agility drill at its fastest: a combo past the top of its curve and the hero's agility high
// enough for every trick, with a player that dodges every blow late and answers every prompt;
// headless, or drawn at 1920x1080 (BenchScreen.h).

#include "DrillRun.h"
#include "training/HeroAgility.h"
#include "training/ProgressManager.h"
#include "training/TrainerAgility.h"
#include "training/TrainingAgility.h"
#include "library/ZBAnimation.h"
#include "ui/Prompt.h"

namespace bench {

struct AgilityRun : DrillRun {
    Training::TrainingAgility* drill = nullptr;
    explicit AgilityRun(Device device) : DrillRun(MainStats::Agility, device) {
        drill = static_cast<Training::TrainingAgility*>(manager);
        SetHeroStat(MainStats::Agility, 50000);
    }
    void Frame() {
        Training::TrainerAgility& t = *drill->GetTrainer();
        RUzevivur::ZBAnimation* a = t.Anim();
        if (a->IsPlayingType("attackAgility") && a->Progress() > 0.36f && !drill->HeroFigure()->Dodging)
            harness->TapKey(t.AttackDirection == "Down" ? engine::KeyCode::DownArrow : engine::KeyCode::UpArrow);
        else if (RUzevivur::Prompt::Validable())
            harness->TapKey(t.Switched ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow);
        else
            harness->Step();
        if (drill->Progress()->Combo() < 250) drill->Progress()->SetCombo(300);
    }
};

}  // namespace bench
