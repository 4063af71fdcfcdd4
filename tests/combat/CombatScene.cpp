/*
 * Brings the real combat scene up for a test and steps it. Boot runs the game's start once, Enter
 * names a stage and loads the scene for it, and Fight rewrites a stage record before entering,
 * then holds the turns. Scene and Main look up the current scene on every call, so what they
 * returned before an Enter must not be used after it.
 */
#include "CombatScene.h"

#include "combat/CombatManager.h"
#include "combat/TargetController.h"
#include "engine/tween/Tweens.h"
#include "engine/core/SceneObject.h"
#include "state/StageData.h"
#include "state/StageDataStru.h"
#include "state/StagesState.h"

namespace combattest {

CombatScene::CombatScene(int width, int height, float frameTime)
    : GameScene(gametest::GameTestOptions{"", false, width, height, frameTime}) {}

CombatScene::~CombatScene() = default;

Combat::MainCombat* CombatScene::Main() const {
    engine::World* w = engine::World::TryCurrent();
    return w ? w->FindObjectOfType<Combat::MainCombat>() : nullptr;
}

engine::DiContainer& CombatScene::Scene() {
    auto* context = W().ActiveScene().FindRoot("SceneContext")->GetComponent<engine::SceneContext>();
    return *context->Container();
}

void CombatScene::Boot() {
    if (booted_) return;
    // Set before the load, so a failed boot is not tried again.
    booted_ = true;
    Load("Combat");
    ASSERT_NE(Main(), nullptr);
}

void CombatScene::Enter(const std::string& stage) {
    Boot();
    // The location must be set before the load, which builds the scene for that stage.
    C().Resolve<Map::StagesState*>()->SetLocation(stage);
    ASSERT_TRUE(W().LoadSceneNow("Combat"));
    Step();
    ASSERT_NE(Main(), nullptr);
}

std::string CombatScene::StageWith(bool flip) {
    Boot();
    const Map::StageData::Table* table = C().Resolve<Map::StageData*>()->Data();
    if (!table) return {};
    for (const auto& [id, record] : *table)
        if (record && record->FlipEnvironment() == flip && record->Environment() != Map::EnvironmentId::None &&
            record->NbWaves() > 0)
            return id;
    return {};
}

Map::StageDataStru& CombatScene::Stage(const std::string& id) {
    Boot();
    // The id must be in the table, and changes to the record last for later entries.
    return *C().Resolve<Map::StageData*>()->Get(id); }

bool CombatScene::Fight(std::vector<std::string> wave) {
    Map::StageDataStru& stage = Stage("Combat0");
    stage.SetDialogId("");
    stage.SetWaves({Map::CombatWave(std::move(wave))});
    Enter("Combat0");
    auto* targets = Scene().Resolve<engine::Ref<Combat::TargetController>>().Get();
    if (!targets || !Until([&] { return targets->CurrTarget() != nullptr; }, 30)) return false;
    // Done only once a target exists, when the wave's turns have begun; the delayed call that
    // would run the next turn is dropped.
    engine::Tweens::Kill(Combat::CombatManager::DelayedCallHandleTurn);
    return true;
}

bool CombatScene::Until(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Step();
    }
    // Counts a condition met by the very last step.
    return done();
}

}  // namespace combattest
