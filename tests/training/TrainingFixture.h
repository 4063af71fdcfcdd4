/*
 * Gives every training test the same starting point. The constructor clears the training statics,
 * installs the bindings and then overwrites the state of the keepers with defaults, in that order,
 * because the later steps resolve what the earlier ones bound. Derived fixtures build their
 * objects on top of this. The statics and the time scale are set back in the destructor as well,
 * since they do not belong to the container.
 */
#pragma once
// The training's test fixture: the game fixture with the root installers in the project
// container (as the game has them before its first scene), the scene's progress and mission
// keepers bound beside them, a fresh statistics store and small helpers.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "state/GameStatsDefault.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/TownState.h"
#include "state/MissionState.h"
#include "library/GameStats.h"
#include "state/Days.h"
#include "training/MainTraining.h"
#include "training/MissionManager.h"
#include "training/ProgressManager.h"
#include "training/TrainingSettings.h"
#include "state/TrainingState.h"
#include "state/StatsRankHelper.h"

namespace trainingtest {

class TrainingTest : public gametest::GameTest {
protected:
    TrainingTest() : TrainingTest(gametest::GameTestOptions{}) {}
    explicit TrainingTest(gametest::GameTestOptions options) : gametest::GameTest(options) {
        Training::MainTraining::ResetStatics();
        Training::TrainingState::SetNextMusic(-1);
        gametest::InstallRoot();
        // Both managers have to be bound before Progress() or a Resolve of them is used, and
        // InstallRoot does not come after them.
        C().Bind<Training::ProgressManager>().AsSingle();
        C().Bind<Training::MissionManager>().AsSingle();
        RUzevivur::GameStats::SetState(GameStatsDefault::Default());
        Hero().Stats() = HeroState::DefaultStats();
        C().Resolve<ItemState*>()->SetState(ItemState::DefaultState());
        C().Resolve<Town::TownState*>()->SetState(Town::TownState::DefaultState());
        C().Resolve<Training::MissionState*>()->SetState(Training::MissionState::Default());
        State().SetUnlocked(Training::TrainingState::DefaultUnlocked());
        engine::Time::SetTimeScale(1);
        engine::AudioSystem::Current().GetPlaylistController("PlaylistController1");
    }
    ~TrainingTest() override {
        Training::MainTraining::ResetStatics();
        engine::Time::SetTimeScale(1);
    }

    Training::ProgressManager& Progress() { return *C().Resolve<Training::ProgressManager*>(); }
    TrainingSettings& Settings() { return *C().Resolve<engine::Ref<TrainingSettings>>().Get(); }
    Training::TrainingState& State() { return *C().Resolve<Training::TrainingState*>(); }
    HeroState& Hero() { return *C().Resolve<HeroState*>(); }
    Days& Calendar() { return *C().Resolve<Days*>(); }
    // Stats are keyed by the enum's text, and the value is written in place over the default set
    // by the constructor.
    void SetStat(MainStats stat, float value) { Hero().Stats().At(engine::Str(stat)) = value; }
};

}  // namespace trainingtest
