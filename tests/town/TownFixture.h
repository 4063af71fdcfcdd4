#pragma once
// The town's scenes on the real installers, with the town's states at hand.
#include <string>
#include <vector>

#include "GameScene.h"
#include "state/StagesState.h"
#include "scenes/Dialog.h"
#include "state/DialogState.h"
#include "town/ButtonBuilding.h"
#include "state/TownState.h"

namespace gametest {

using Town::ButtonBuilding;
using Town::TownState;

class TownScene : public GameScene {
protected:
    explicit TownScene(GameTestOptions o = GameTestOptions{"", false}) : GameScene(o) {
        town = State<TownState>();
        stages = State<Map::StagesState>();
        dialogs = State<DialogState>();
        box = Single<Dialog>();
        town->BuildingUnlocked.Add([this](ScenesId id) { opened.push_back(id); });
    }
    /// Loads the town and waits for the arrival (after the boot of the persistent scenes).
    void Arrive() { Enter("Town"); }
    ButtonBuilding* Building(ScenesId id) {
        for (ButtonBuilding* b : W().FindObjectsOfType<ButtonBuilding>(true))
            if (b->TargetScene() == id) return b;
        return nullptr;
    }
    TownState* town = nullptr;
    Map::StagesState* stages = nullptr;
    DialogState* dialogs = nullptr;
    Dialog* box = nullptr;
    std::vector<ScenesId> opened;
};

}  // namespace gametest
