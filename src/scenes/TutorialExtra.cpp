#include "scenes/TutorialExtra.h"

#include "state/StatsRankHelper.h"

#include "scenes/Dialog.h"
#include "state/DialogData.h"
#include "state/TrainingState.h"
#include "state/Tutorial.h"
#include "engine/core/Log.h"

using RUzevivur::GameStats;

void TutorialExtra::Init(engine::Ref<::Dialog> dialog, std::shared_ptr<Training::TrainingState> trainingState) {
    dialog_ = dialog;
    trainingState_ = std::move(trainingState);
}

bool TutorialExtra::Check(GameStatsId id, float delay, NpcId npc) {
    // No hint while the tutorial speaks: its own dialogs carry the lesson (and its flag stays
    // unset, so the hint comes at the next chance after it).
    if (::Tutorial::Running() || GameStats::Get(id) != 0) return false;
    ::Dialog* d = dialog_.Get();
    if (!d) return false;
    const std::string speaker(engine::Str(npc));
    const std::string dialogId(engine::Str(id));
    // A hint without its text would set its flag for an empty box: it waits for its text instead.
    if (::Dialog::GetLines(speaker, dialogId).empty()) {
        if (missingLogged_.insert(id).second)
            engine::Log::Warning("TutorialExtra: no text for the hint " + ::Dialog::GetTerm(speaker, dialogId));
        return false;
    }
    if (!GameStats::TryFlag(id)) return false;
    d->Begin(speaker, dialogId, ::Dialog::Running() ? 0 : delay, nullptr, 0.5f, true, true);
    return true;
}

void TutorialExtra::CheckCombat(int combatNum) {
    for (const auto& [id, num] : DialogData::StageTutoCombat())
        if (num == combatNum) Check(id, 0, NpcId::Trainer);
    if (!trainingState_) return;
    if (trainingState_->IsUnlocked(MainStats::Agility)) Check(GameStatsId::TutoAbilityDodge, 0, NpcId::Trainer);
    if (trainingState_->IsUnlocked(MainStats::Range)) Check(GameStatsId::TutoAbilityRange, 0, NpcId::Trainer);
}

bool TutorialExtra::CheckNewTrainingFeature(MainStats stats) {
    if (stats != MainStats::Agility || StatsRankHelper::Rank(stats) <= 1) return false;
    return Check(GameStatsId::TutoTrainingAgilityCounter, 0, NpcId::Trainer);
}
