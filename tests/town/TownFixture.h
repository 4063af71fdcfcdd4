#pragma once
// The town's scenes on the real installers: the slot loaded first, the town's states at hand, and
// the persistent scenes booted before a scene starts.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/GlobalInstaller.h"
#include "app/MainBase.h"
#include "app/ScenesManager.h"
#include "engine/di/Contexts.h"
#include "library/ZBGlobalInstaller.h"
#include "map/StagesState.h"
#include "persistence/SaveManager.h"
#include "presentation/Music.h"
#include "story/Dialog.h"
#include "story/DialogState.h"
#include "town/ButtonBuilding.h"
#include "town/TownState.h"

namespace gametest {

using Town::ButtonBuilding;
using Town::TownState;

class TownScene : public GameTest {
protected:
    explicit TownScene(GameTestOptions o = GameTestOptions{"", false}) : GameTest(o) {
        FreshShell();
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
        // The slot loads first, so that what a test prepares is what the town finds.
        C().Resolve<System::SaveManager*>()->CheckMockUpLoad();
        town = C().Resolve<TownState*>();
        stages = C().Resolve<Map::StagesState*>();
        dialogs = C().Resolve<DialogState*>();
        box = Single<Dialog>();
        town->BuildingUnlocked.Add([this](ScenesId id) { opened.push_back(id); });
    }
    ~TownScene() override { FreshShell(); }
    static void FreshShell() {
        MainBase::ResetForTests();
        Music::ResetForTests();
        ScenesManager::SetTransitioning(false);
    }
    /// Loads the town and waits for the arrival (after the boot of the persistent scenes).
    void Arrive() { Enter("Town"); }
    /// Loads a scene and waits until it has started (after the boot of the persistent scenes).
    void Enter(const std::string& scene) {
        ASSERT_TRUE(W().LoadSceneNow(scene));
        ASSERT_TRUE(H().RunUntil(
            [&] { return MainBase::bootedFrom() == ScenesId::None && W().ActiveSceneName() == scene; }, 600));
        Step();
    }
    ButtonBuilding* Building(ScenesId id) {
        for (ButtonBuilding* b : W().FindObjectsOfType<ButtonBuilding>(true))
            if (b->TargetScene() == id) return b;
        return nullptr;
    }
    void CompleteCombats(int n) {
        for (int i = 0; i < n; ++i) stages->SetState("Combat" + std::to_string(i), Map::StageState::Complete);
    }
    TownState* town = nullptr;
    Map::StagesState* stages = nullptr;
    DialogState* dialogs = nullptr;
    Dialog* box = nullptr;
    std::vector<ScenesId> opened;
};

}  // namespace gametest
