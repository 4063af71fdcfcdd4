#include "state/Tutorial.h"
#include "state/TutorialSaveHold.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/di/Contexts.h"
#include "state/EquipmentState.h"
#include "state/HeroState.h"
#include "ids/MainStatsId.h"
#include "library/GameStats.h"
#include "persistence/SaveManager.h"
#include "ids/VizeArmature.h"
#include "library/IScenesManager.h"
#include "state/VizeSkin.h"
#include "state/TownState.h"
#include "state/TrainingState.h"

bool Tutorial::HandleCombatEnd(bool victory) {
    if (!running_) return false;
    if (!victory && step_ != StepBoss) return true;
    NextStep();
    return false;
}

void Tutorial::Start(HeroState* state, EquipmentState* equipment, AnimationArmature::VizeSkin* skin) {
    engine::DiContainer& c = engine::ProjectContext::Get().Container();
    auto* trainingState_ = c.TryResolve<Training::TrainingState*>();
    auto* townState_ = c.TryResolve<Town::TownState*>();
    auto* saveManager_ = c.TryResolve<System::SaveManager*>();
    auto* navigator = c.TryResolve<RUzevivur::IScenesManager<ScenesId>*>();
    running_ = true;
    step_ = 0;
    // The state the whole tutorial leaves behind.
    if (state) {
        state->Stats().Set(MainStatsId::Melee, 20.f);
        state->Stats().Set(MainStatsId::Defense, 12.f);
    }
    if (equipment) {
        equipment->UnlockSet(SetId::Basic, EquipmentCategory::Melee);
        equipment->Unlock("ShieldBasic", true);
    }
    if (skin) {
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
    step_ = 51;
    RUzevivur::GameStats::Set("TutorialDone", 1);
    Stop();
    if (saveManager_) saveManager_->Save();
    if (navigator) navigator->NavigateTo(ScenesId::Town, true, -1, -1);
}

void Tutorial::CheckProgress(const std::vector<int>& steps, const std::string& log) {
    if (!running_) return;
    for (int candidate : steps) {
        if (!log.empty())
            engine::Log::Info("Current step " + std::to_string(step_) + " =?= " + std::to_string(candidate) + " " + log);
        if (candidate != step_) continue;
        if (!log.empty()) engine::Log::Info("Next step!");
        NextStep();
        return;
    }
}

void Tutorial::SetHeroSkin(AnimationArmature::VizeSkin* skin) { heroSkin_ = skin; }

float Tutorial::BossHpCoef() const {
    const bool staff = heroSkin_ && heroSkin_->CurrMeleePart() == "Staff";
    return running_ && staff ? 0.9f : 1.f;
}

bool TutorialSaveHold::HoldsSaves() const { return Tutorial::Running(); }
