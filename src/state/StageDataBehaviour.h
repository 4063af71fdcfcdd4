/*
 * Holds the values of one stage as plain fields with defaults, read and written through accessors
 * that check nothing. StageData::StoreBehaviourData hands each definition to a StageDataStru,
 * which copies the values, so a later change here does not reach a record already made.
 */
#pragma once
// StageDataBehaviour: the designers' definition of one stage on its scene object. The object's
// name is the stage id and its parent object is the stage's chapter.

#include <string>
#include <vector>

#include "ids/ScenesId.h"
#include "ids/SetId.h"
#include "library/ZBBehaviour.h"
#include "state/CombatWave.h"
#include "ids/EnvironmentId.h"
#include "ids/EquipmentLoot.h"

namespace Map {

class StageDataBehaviour : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(StageDataBehaviour, RUzevivur::ZBBehaviour)
public:
    bool Boss() const { return boss; }
    void SetBoss(bool v) { boss = v; }
    bool BossTrio() const { return bossTrio; }
    void SetBossTrio(bool v) { bossTrio = v; }
    bool Combat() const { return combat; }
    void SetCombat(bool v) { combat = v; }
    bool FlagCut() const { return flagCut; }
    void SetFlagCut(bool v) { flagCut = v; }
    // Reads the field flipBackground; reflection uses the field's name, while the record calls the
    // same value FlipEnvironment.
    bool FlipEnvironment() const { return flipBackground; }
    void SetFlipEnvironment(bool v) { flipBackground = v; }
    bool StoryBoss() const { return storyBoss; }
    void SetStoryBoss(bool v) { storyBoss = v; }
    int LootNb() const { return lootNb; }
    void SetLootNb(int v) { lootNb = v; }
    int CombatTest() const { return combatTest; }
    void SetCombatTest(int v) { combatTest = v; }
    const std::string& DialogId() const { return dialogId; }
    void SetDialogId(std::string v) { dialogId = std::move(v); }
    EnvironmentId Environment() const { return environment; }
    void SetEnvironment(EnvironmentId v) { environment = v; }
    // The field behind this accessor is spelled loodId, and it is registered for reflection under
    // that spelling.
    SetId LootId() const { return loodId; }
    void SetLootId(SetId v) { loodId = v; }
    EquipmentLoot LootType() const { return lootType; }
    void SetLootType(EquipmentLoot v) { lootType = v; }
    ScenesId TargetScene() const { return targetScene; }
    void SetTargetScene(ScenesId v) { targetScene = v; }
    // The reference is to the definition's own list, so SetWaves and CopyInEditor change what it
    // shows and invalidate references to single waves.
    const std::vector<CombatWave>& Waves() const { return waves; }
    void SetWaves(std::vector<CombatWave> v) { waves = std::move(v); }

    /// Copies every field of another definition; the waves are fresh copies.
    void CopyInEditor(const StageDataBehaviour& source);

    static void Reflect(engine::TypeBuilder<StageDataBehaviour>& t);

private:
    bool boss = false;
    bool bossTrio = false;
    bool combat = false;
    bool flagCut = false;
    bool flipBackground = false;
    // On a numbered combat stage this locks the following one: StoreBehaviourData passes it on as
    // StoryLocked.
    bool storyBoss = false;
    int lootNb = 0;
    // Serves as the combat number of the stage whose id is StageId::CombatTest; for other ids the
    // number comes from the id itself.
    int combatTest = 0;
    std::string dialogId;
    EnvironmentId environment = EnvironmentId::None;
    SetId loodId = SetId::Basic;
    EquipmentLoot lootType = EquipmentLoot::None;
    ScenesId targetScene = ScenesId::None;
    std::vector<CombatWave> waves;
};

}  // namespace Map
