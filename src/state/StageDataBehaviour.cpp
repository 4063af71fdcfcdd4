/*
 * Binds the fields of a stage definition to the names used by the engine's reflection and copies
 * one definition into another. A new field has to be added to both lists, or it is left out of
 * reflection or of the copy.
 */
#include "state/StageDataBehaviour.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(Map::StageDataBehaviour)

namespace Map {

void StageDataBehaviour::Reflect(engine::TypeBuilder<StageDataBehaviour>& t) {
    t.Field("boss", &StageDataBehaviour::boss)
        .Field("bossTrio", &StageDataBehaviour::bossTrio)
        .Field("combat", &StageDataBehaviour::combat)
        .Field("flagCut", &StageDataBehaviour::flagCut)
        .Field("flipBackground", &StageDataBehaviour::flipBackground)
        .Field("storyBoss", &StageDataBehaviour::storyBoss)
        .Field("lootNb", &StageDataBehaviour::lootNb)
        .Field("combatTest", &StageDataBehaviour::combatTest)
        .Field("dialogId", &StageDataBehaviour::dialogId)
        .Field("environment", &StageDataBehaviour::environment)
        .Field("loodId", &StageDataBehaviour::loodId)
        .Field("lootType", &StageDataBehaviour::lootType)
        .Field("targetScene", &StageDataBehaviour::targetScene)
        .Field("waves", &StageDataBehaviour::waves);
}

void StageDataBehaviour::CopyInEditor(const StageDataBehaviour& source) {
    boss = source.boss;
    bossTrio = source.bossTrio;
    combat = source.combat;
    flagCut = source.flagCut;
    flipBackground = source.flipBackground;
    storyBoss = source.storyBoss;
    lootNb = source.lootNb;
    combatTest = source.combatTest;
    dialogId = source.dialogId;
    environment = source.environment;
    loodId = source.loodId;
    lootType = source.lootType;
    targetScene = source.targetScene;
    // Each wave is rebuilt from its enemy names alone, so nothing else the source wave holds is
    // carried over. The source must be another object, since clearing comes before reading.
    waves.clear();
    for (const CombatWave& w : source.waves) waves.emplace_back(w.EnemiesString);
}

}  // namespace Map
