#include "CombatScene.h"

#include "app/GlobalInstaller.h"
#include "combat/CombatManager.h"
#include "combat/TargetController.h"
#include "engine/tween/Tweens.h"
#include "engine/core/SceneObject.h"
#include "library/ZBGlobalInstaller.h"
#include "map/StageData.h"
#include "map/StageDataStru.h"
#include "map/StagesState.h"

namespace combattest {

CombatScene::CombatScene(int width, int height, float frameTime)
    : GameTest(gametest::GameTestOptions{"", false, width, height, frameTime}) {
    MainBase::ResetForTests();
    auto& project = engine::ProjectContext::Get();
    project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
    project.AddInstaller<GlobalInstaller>();
    project.Install();
    AllowLogs();  // the boot chain's first load has no stage to fight
}

CombatScene::~CombatScene() { MainBase::ResetForTests(); }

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
    booted_ = true;
    ASSERT_TRUE(W().LoadSceneNow("Combat"));
    ASSERT_TRUE(H().RunUntil(
        [&] { return W().ActiveSceneName() == "Combat" && MainBase::bootedFrom() == ScenesId::None && Main(); }, 1200));
}

void CombatScene::Enter(const std::string& stage) {
    Boot();
    C().Resolve<Map::StagesState*>()->SetLocation(stage);
    Logs().Clear();
    ASSERT_TRUE(W().LoadSceneNow("Combat"));
    Step();
    ASSERT_NE(Main(), nullptr);
    for (const auto& e : Logs().Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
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
    return *C().Resolve<Map::StageData*>()->Get(id); }

bool CombatScene::Fight(std::vector<std::string> wave) {
    Map::StageDataStru& stage = Stage("Combat0");
    stage.SetDialogId("");
    stage.SetWaves({Map::CombatWave(std::move(wave))});
    Enter("Combat0");
    auto* targets = Scene().Resolve<engine::Ref<Combat::TargetController>>().Get();
    if (!targets || !Until([&] { return targets->CurrTarget() != nullptr; }, 30)) return false;
    engine::Tweens::Kill(Combat::CombatManager::DelayedCallHandleTurn);
    return true;
}

bool CombatScene::Until(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

}  // namespace combattest
