/*
 * Starts scenes on the root installers, with the save manager's check done in the constructor so
 * that states a test sets afterwards are not overwritten by it.
 */
#include "GameScene.h"

#include "scenes/MainBase.h"
#include "engine/core/World.h"
#include "state/StagesState.h"
#include "persistence/SaveManager.h"

namespace gametest {

GameScene::GameScene(GameTestOptions options) : GameTest(std::move(options)) {
    InstallRoot();
    State<System::SaveManager>()->CheckMockUpLoad();
}

void GameScene::Load(const std::string& scene) {
    ASSERT_TRUE(W().LoadSceneNow(scene));
    ASSERT_TRUE(H().RunUntil(
        [&] { return MainBase::bootedFrom() == ScenesId::None && W().ActiveSceneName() == scene; }, 600));
}

void GameScene::Enter(const std::string& scene) {
    Load(scene);
    // A failed ASSERT in Load returns only from Load, so the failure is checked here before
    // stepping.
    if (!HasFatalFailure()) Step();
}

void GameScene::CompleteFights(int from, int to) {
    auto* stages = State<Map::StagesState>();
    // Nothing is marked when from is above to.
    for (int i = from; i <= to; ++i) stages->SetState("Combat" + std::to_string(i), Map::StageState::Complete);
}

}  // namespace gametest
