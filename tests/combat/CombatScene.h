#pragma once
// The combat scene itself in a test, on the real installers: the boot chain runs once (the map
// fills the stage table), then a stage is entered as the map enters it. Shared by the scene, the
// taming and the loot tests and the scene's pictures.

#include <functional>
#include <string>
#include <vector>

#include "GameScene.h"
#include "scenes/MainBase.h"
#include "combat/MainCombat.h"
#include "engine/core/World.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"

namespace Map {
class StageDataStru;
}

namespace combattest {

class CombatScene : public gametest::GameScene {
protected:
    explicit CombatScene(int width = 0, int height = 0, float frameTime = 0);
    ~CombatScene() override;

    Combat::MainCombat* Main() const;
    /// The scene's own container (the fight's bindings).
    engine::DiContainer& Scene();
    /// The boot chain (once): the map fills the stage table.
    void Boot();
    /// The boot chain first (once), then the stage, entered as the map enters it.
    void Enter(const std::string& stage);
    /// A stage of the table with that flip, an environment and waves.
    std::string StageWith(bool flip);
    /// A record of the stage table, to change before Enter.
    Map::StageDataStru& Stage(const std::string& id);
    /// "Combat0" on one wave of these enemies without its dialog, entered; true once the wave's
    /// turns begin (the turn loop is then held: nobody acts but the test).
    bool Fight(std::vector<std::string> wave);
    /// Steps frames until `done` holds or `seconds` of game time passed; whether it held.
    bool Until(const std::function<bool()>& done, float seconds);

private:
    bool booted_ = false;
};

}  // namespace combattest
