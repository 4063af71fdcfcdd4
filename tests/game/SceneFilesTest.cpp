// Every scene file under assets/Scenes, found on disk so that a new scene is covered without being
// listed: loaded by name on the game's root installers and a fresh slot, as the game enters it,
// and run and drawn for two seconds of game time. A scene whose load or first frames log an error or a
// warning fails, naming the lines. A few scenes are only ever entered one way, and are entered so:
// the credits after the title (they boot nothing of their own), fishing at a spot the map chose;
// a persistent scene loaded by name boots the others and hands over to the town.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/core/Resources.h"
#include "state/StagesState.h"

namespace gametest {
namespace {

std::vector<std::string> SceneFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::ScenesRoot(), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Drawn (small, to keep the software renderer quick), so that every picture a scene shows is
// made from its file.
class EverySceneFile : public GameScene, public ::testing::WithParamInterface<std::string> {
protected:
    EverySceneFile() : GameScene(GameTestOptions{"", false, 320, 180}) {}
};

TEST_P(EverySceneFile, LoadsAndRunsWithNoErrorOrWarning) {
    const std::string scene = GetParam();
    if (scene == "Credits") Enter("MainTitle");
    if (scene == "Fishing") State<Map::StagesState>()->SetLocation("Fishing1");
    const bool persistent = scene == "BootAudio" || scene == "HeroMenu" || scene == "Leaderboard";
    if (persistent) {
        ASSERT_TRUE(W().LoadSceneNow(scene));
        ASSERT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == "Town"; }, 1200)) << W().ActiveSceneName();
    } else {
        Enter(scene);
    }
    ASSERT_FALSE(HasFatalFailure()) << "the scene did not start: " << Unexpected();
    Seconds(2);
    EXPECT_EQ(Unexpected(), "");
}

INSTANTIATE_TEST_SUITE_P(Assets, EverySceneFile, ::testing::ValuesIn(SceneFiles()),
                         [](const ::testing::TestParamInfo<std::string>& scene) { return scene.param; });

// The folder is the game's own: an empty list would pass every scene by testing none.
TEST(SceneFolder, HoldsTheGamesScenes) {
    const std::vector<std::string> names = SceneFiles();
    for (const char* scene : {"Splash", "MainTitle", "Town", "Combat", "Museum"})
        EXPECT_NE(std::find(names.begin(), names.end(), scene), names.end()) << scene;
}

}  // namespace
}  // namespace gametest
