/*
 * Holds the tutorial's control logic: whether it runs, which step it is at, and what moves it on.
 * Steps advance through NextStep, called when a fight ends or when CheckProgress finds the current
 * step among its candidates. Start instead grants the finished state in one go, saves it and leads
 * to the town.
 */
#include "story/Tutorial.h"

#include "app/MainBase.h"
#include "app/ScenesManager.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/di/Contexts.h"
#include "hero/EquipmentState.h"
#include "hero/HeroDisplay.h"
#include "hero/HeroState.h"
#include "hero/MainStatsId.h"
#include "library/GameStats.h"
#include "persistence/SaveManager.h"
#include "presentation/VizeArmature.h"
#include "presentation/VizeSkin.h"
#include "story/Dialog.h"
#include "town/TownState.h"
#include "training/TrainingState.h"

void Tutorial::HandleCombatEnd(bool victory, Dialog* dialog) {
    if (!running_) return;
    // A defeat outside the boss step only brings up the trainer's dialog and keeps the step. At
    // StepBoss both victory and defeat advance.
    if (!victory && step_ != StepBoss) {
        if (dialog) dialog->Begin("Trainer", "TutorialHeroDeath", 0.5f);
        return;
    }
    NextStep();
}

void Tutorial::Start(Hero::HeroDisplay& hero) {
    engine::DiContainer& c = engine::ProjectContext::Get().Container();
    // These services are optional: each one missing skips its own part, and the rest is still
    // granted.
    auto* trainingState_ = c.TryResolve<Training::TrainingState*>();
    auto* townState_ = c.TryResolve<Town::TownState*>();
    auto* saveManager_ = c.TryResolve<System::SaveManager*>();
    running_ = true;
    step_ = 0;
    // The state the whole tutorial leaves behind.
    if (HeroState* state = hero.Base() ? hero.Base()->State() : nullptr) {
        // Set writes fixed values, so running this again does not add up.
        state->Stats().Set(MainStatsId::Melee, 20.f);
        state->Stats().Set(MainStatsId::Defense, 12.f);
    }
    if (EquipmentState* equipment = hero.EquipState()) {
        equipment->UnlockSet(SetId::Basic, EquipmentCategory::Melee);
        equipment->Unlock("ShieldBasic", true);
    }
    if (AnimationArmature::VizeSkin* skin = hero.Skin()) {
        skin->SetAttachment(AnimationArmature::VizeArmature::Weapon, "SwordBasic");
        skin->SetAttachment(AnimationArmature::VizeArmature::Shield, "Basic");
    }
    if (trainingState_) {
        trainingState_->Unlocked().Set(engine::Str(MainStats::Melee), true);
        trainingState_->Unlocked().Set(engine::Str(MainStats::Defense), true);
    }
    if (townState_)
        for (ScenesId building : {ScenesId::Map, ScenesId::Training, ScenesId::Blacksmith})
            townState_->State().Set(engine::Str(building), true);
    // 51 is the number of the script's last step.
    step_ = 51;
    RUzevivur::GameStats::Set("TutorialDone", 1);
    // Stop must come before Save, because nothing is saved while the run flag is set.
    Stop();
    if (saveManager_) saveManager_->Save();
    if (ScenesManager* navigator = MainBase::sceneManager()) navigator->NavigateTo(ScenesId::Town);
}

void Tutorial::CheckProgress(const std::vector<int>& steps, const std::string& log) {
    if (!running_) return;
    for (int candidate : steps) {
        if (!log.empty())
            engine::Log::Info("Current step " + std::to_string(step_) + " =?= " + std::to_string(candidate) + " " + log);
        if (candidate != step_) continue;
        if (!log.empty()) engine::Log::Info("Next step!");
        NextStep();
        // Leaves after the first match, as step_ has moved on. With candidates 3 and 4 at step 3,
        // going on would compare 4 with the new step and could skip one.
        return;
    }
}

void Tutorial::SetHeroSkin(AnimationArmature::VizeSkin* skin) { heroSkin_ = skin; }

float Tutorial::BossHpCoef() const {
    // The lower coefficient needs both a running tutorial and a staff in hand; a missing skin
    // counts as no staff.
    const bool staff = heroSkin_ && heroSkin_->CurrMeleePart() == "Staff";
    return running_ && staff ? 0.9f : 1.f;
}
