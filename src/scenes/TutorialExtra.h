#pragma once
// TutorialExtra: the one-time hints after the scripted tutorial. Each is a short dialog shown once
// in the whole game; a flag of the statistics store named after the hint records that it was shown,
// and the hint's dialog id is that same name. The fight checks at each wave start of a story stage,
// the training camp when a drill starts, the tavern when it opens. Nothing shows while the
// tutorial runs.

#include <memory>
#include <set>
#include <string>

#include "ids/MainStats.h"
#include "ids/NpcId.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/GameStats.h"

class Dialog;
namespace Training {
class TrainingState;
}

class TutorialExtra : public engine::Service {
public:
    /// Injection: the dialog box and the disciplines bought. The project container makes the one
    /// of the run when the fight first asks for it.
    void Init(engine::Ref<::Dialog> dialog, std::shared_ptr<Training::TrainingState> trainingState);

    /// The first time only: the hint's flag is set and its dialog begins after `delay` (at once,
    /// queued, when a dialog already shows). True when it began. While the tutorial runs, without
    /// a dialog box or without the hint's text nothing begins and the flag stays clear, so that the
    /// hint shows at a later moment (a missing text is logged once).
    bool Check(GameStatsId id, float delay, NpcId npc);
    /// At a story wave's start: the hints of that combat number in table order, then the dodge
    /// hint once Agility is bought, then the range hint once Range is bought.
    void CheckCombat(int combatNum);
    /// At a drill's start: the agility counter hint once the agility rank is above 1; false for
    /// every other stat (the drill then starts at once).
    bool CheckNewTrainingFeature(MainStats stats);

private:
    engine::Ref<::Dialog> dialog_;
    std::shared_ptr<Training::TrainingState> trainingState_;
    std::set<GameStatsId> missingLogged_;
};
