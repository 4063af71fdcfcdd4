/*
 * Runs the tutorial as a list of step actions and an index into it. Start builds the list through
 * the script and enters step 0; after that NextStep, CheckProgress and HandleCombatEnd move the
 * index by one and run the action found there. Complete and Skip both end in Stop, which clears
 * the running flag. That flag and the index are static, so other features can read them without
 * the service, and the save hold follows the flag.
 */
#include "state/Tutorial.h"
#include "state/TutorialSaveHold.h"

#include "engine/core/Log.h"
#include "library/ProjectService.h"
#include "ids/InjectId.h"
#include "ids/MainStatsId.h"
#include "ids/VizeArmature.h"
#include "library/GameStats.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentState.h"
#include "state/HeroState.h"
#include "state/TownState.h"
#include "state/TrainingState.h"
#include "state/VizeSkin.h"

namespace {

template <typename T>
T* projectService() {
    return RUzevivur::ProjectService<T>();
}

/// The hero's whole-run skin (bound under its id).
AnimationArmature::VizeSkin* heroSkinOfRun() {
    engine::World* world = engine::World::TryCurrent();
    engine::ProjectContext* project = world ? world->FindSystem<engine::ProjectContext>() : nullptr;
    return project ? project->Container().TryResolve<AnimationArmature::VizeSkin*>(InjectId::HeroSkin) : nullptr;
}

}  // namespace

void Tutorial::Start(Hero::HeroDisplay* hero) {
    if (!script_) script_ = projectService<TutorialScript>();
    if (script_) script_->Starting(hero);
    // The list is built at the first start only and reused by later ones; ClearSteps makes the
    // next start build it again. A script that appends fewer than 52 steps is padded with empty
    // ones.
    if (steps_.empty()) {
        if (script_) script_->Build(*this);
        while (steps_.size() < StepCount) Append({});
    }
    running_ = true;
    forceCritic_ = false;
    // NextStep adds one before it runs anything, so -1 makes it enter step 0.
    step_ = -1;
    NextStep();
    // Step 0's action may already have stopped the tutorial, so the flag is asked again before
    // listening.
    if (running_ && script_) script_->Subscribe();
}

void Tutorial::NextStep() {
    if (!running_) return;
    if (script_) script_->Leaving(step_);
    forceCritic_ = false;
    step_ = step_ + 1;
    // The index has already moved here, so after step 51 it stands at 52 and no action runs.
    if (step_ < 0 || step_ >= static_cast<int>(steps_.size())) {
        // Without its script (a feature's test) the machine only counts its steps.
        if (!steps_.empty()) engine::Log::Error("Tutorial: no step " + std::to_string(step_));
        return;
    }
    // The action may advance again (the last step completes): a copy keeps it alive meanwhile.
    const std::function<void()> action = steps_[static_cast<size_t>(step_)];
    if (action) action();
}

void Tutorial::CheckProgress(const std::vector<int>& steps, const std::string& log) {
    if (!running_) return;
    for (int candidate : steps) {
        if (!log.empty())
            engine::Log::Info("Current step " + std::to_string(step_) + " =?= " + std::to_string(candidate) + " " + log);
        if (candidate != step_) continue;
        if (!log.empty()) engine::Log::Info("Next step!");
        // Leaves the loop after one advance. With the list 17, 18, 19, 20 at step 17, going on
        // would compare 18 with the new step 18 and run through all four steps at once.
        NextStep();
        return;
    }
}

void Tutorial::HandleCombatEnd(bool victory) {
    if (!running_) return;
    // A defeat at StepLoseFight is part of the lesson and falls through to the next step like a
    // victory.
    if (!victory && step_ != StepLoseFight) {
        if (script_) script_->HeroDeath();
        return;
    }
    NextStep();
}

void Tutorial::HidePointer() {
    if (running_ && script_) script_->ClosePointer();
}

void Tutorial::Stop() {
    // The pointer is closed only if the tutorial was running, so this test must come before the
    // flag is cleared. Stopped is called in either case.
    if (running_ && script_) script_->ClosePointer();
    running_ = false;
    forceCritic_ = false;
    if (script_) script_->Stopped();
}

void Tutorial::Complete() {
    if (script_) script_->Completing();
    RUzevivur::GameStats::Set("TutorialDone", 1);
    Stop();
}

void Tutorial::Skip() {
    if (!running_) return;
    engine::Log::Info("Skipped Tutorial");
    if (script_) script_->Skipping();
    // Complete ends in Stop, so Running is already false and saves are no longer held when the
    // state below is given.
    Complete();
    if (auto* hero = projectService<HeroState>()) {
        hero->Stats().Set(MainStatsId::Melee, static_cast<float>(MeleeStatsFinal));
        hero->Stats().Set(MainStatsId::Defense, static_cast<float>(DefenseStatsRequired));
    }
    if (auto* equipment = projectService<EquipmentState>()) {
        equipment->UnlockSet(SetId::Basic, EquipmentCategory::Melee);
        equipment->Unlock("Shield" + std::string(engine::Str(SetId::Basic)), true);
    }
    // A skin set through SetHeroSkin wins over the one bound in the project container.
    AnimationArmature::VizeSkin* skin = heroSkin_ ? heroSkin_.Get() : heroSkinOfRun();
    if (skin) {
        skin->SetAttachment(AnimationArmature::VizeArmature::Weapon, "Sword" + std::string(engine::Str(SetId::Basic)));
        skin->SetAttachment(AnimationArmature::VizeArmature::Shield, engine::Str(SetId::Basic));
    }
    if (auto* training = projectService<Training::TrainingState>()) {
        training->Unlocked().Set(engine::Str(MainStats::Melee), true);
        training->Unlocked().Set(engine::Str(MainStats::Defense), true);
    }
    if (auto* town = projectService<Town::TownState>())
        for (ScenesId building : {ScenesId::Map, ScenesId::Training, ScenesId::Blacksmith})
            town->State().Set(engine::Str(building), true);
    Stop();
    if (script_) script_->Skipped();
}

void Tutorial::SetHeroSkin(AnimationArmature::VizeSkin* skin) { heroSkin_ = skin; }

std::string Tutorial::HeroWeaponType() const {
    AnimationArmature::VizeSkin* skin = heroSkin_ ? heroSkin_.Get() : heroSkinOfRun();
    // Without a skin the type matches no weapon part, so BossHpCoef stays at 1.
    if (!skin) return "";
    return EquipmentHelper::GetWeaponPart(skin->GetAttachment(AnimationArmature::VizeArmature::Weapon));
}

float Tutorial::BossHpCoef() const { return running_ && HeroWeaponType() == "Staff" ? 0.9f : 1.f; }

int Tutorial::Append(std::function<void()> action) {
    steps_.push_back(std::move(action));
    return static_cast<int>(steps_.size()) - 1;
}

void Tutorial::ClearSteps() {
    steps_.clear();
    // Only the list markers are emptied, so that a rebuild does not add to old indices. The
    // single-number markers keep their values until the script writes them again.
    for (std::vector<int>* list : {&StepClickMap, &StepClickTraining, &StepClickBlacksmith, &StepUnlockTraining,
                                   &StepTrainingBack, &StepUpgradeCamp, &StepClickHeroMenu, &StepCloseHeroMenu})
        list->clear();
}

bool TutorialSaveHold::HoldsSaves() const { return Tutorial::Running(); }
