#pragma once
// One stage's record: its waves, environment, chest loot, boss flags and, for a place that is not
// a fight, the scene it opens. Made from a stage definition, or by the endless generator.

#include <string>
#include <vector>

#include "ids/ScenesId.h"
#include "ids/SetId.h"
#include "state/CombatWave.h"
#include "ids/EnvironmentId.h"
#include "ids/EquipmentLoot.h"

namespace Map {

class StageDataBehaviour;

class StageDataStru {
public:
    /// Chapter = the name of the definition's parent object, Id = the name of its own object.
    explicit StageDataStru(StageDataBehaviour& definition);
    StageDataStru(std::string chapter, bool boss, bool bossTrio, bool combat, int combatTest, std::string dialogId,
                  EnvironmentId environment, ::SetId lootId, EquipmentLoot lootType, int lootNb, bool flipEnvironment,
                  std::string id, bool storyBoss, ScenesId targetScene, std::vector<CombatWave> waves);

    const std::string& Chapter() const { return chapter_; }
    void SetChapter(std::string v) { chapter_ = std::move(v); }
    bool Boss() const { return boss_; }
    void SetBoss(bool v) { boss_ = v; }
    bool BossTrio() const { return bossTrio_; }
    void SetBossTrio(bool v) { bossTrio_ = v; }
    bool Combat() const { return combat_; }
    void SetCombat(bool v) { combat_ = v; }
    int CombatTest() const { return combatTest_; }
    void SetCombatTest(int v) { combatTest_ = v; }
    const std::string& DialogId() const { return dialogId_; }
    void SetDialogId(std::string v) { dialogId_ = std::move(v); }
    EnvironmentId Environment() const { return environment_; }
    void SetEnvironment(EnvironmentId v) { environment_ = v; }
    ::SetId LootId() const { return lootId_; }
    void SetLootId(::SetId v) { lootId_ = v; }
    EquipmentLoot LootType() const { return lootType_; }
    void SetLootType(EquipmentLoot v) { lootType_ = v; }
    int LootNb() const { return lootNb_; }
    void SetLootNb(int v) { lootNb_ = v; }
    bool FlipEnvironment() const { return flipEnvironment_; }
    void SetFlipEnvironment(bool v) { flipEnvironment_ = v; }
    const std::string& Id() const { return id_; }
    void SetId(std::string v) { id_ = std::move(v); }
    bool StoryBoss() const { return storyBoss_; }
    void SetStoryBoss(bool v) { storyBoss_ = v; }
    ScenesId TargetScene() const { return targetScene_; }
    void SetTargetScene(ScenesId v) { targetScene_ = v; }
    std::vector<CombatWave>& Waves() { return waves_; }
    const std::vector<CombatWave>& Waves() const { return waves_; }
    void SetWaves(std::vector<CombatWave> v) { waves_ = std::move(v); }
    /// The previous combat stage closes a chapter's story: the chapter's quest unlocks this one.
    bool StoryLocked() const { return storyLocked_; }
    void SetStoryLocked(bool v) { storyLocked_ = v; }

    /// "CombatTest": the designers' number; otherwise the number after "Combat" (0 for other ids).
    int CombatNum() const;
    /// The last character of the chapter name as a number ("Chapter12" is 2); 0 without one.
    int ChapterNum() const;
    int NbWaves() const { return static_cast<int>(waves_.size()); }

    /// The most waves a stage and the most enemies a wave may have: far above any stage of the
    /// game (three waves of three), low enough that a fight and its screen stay small.
    static constexpr size_t MaxWaves = 50;
    static constexpr size_t MaxEnemiesPerWave = 12;
    /// Why a fight on this stage could never end, or could not be shown ("wave 2: 'Mole' is no
    /// enemy", "wave 1 has no enemy", "has no wave", "has 60 waves, more than 50"); empty when it
    /// can be fought.
    std::string Fault() const;
    /// The file the stage was read from, named by the errors about it.
    const std::string& Source() const { return source_; }
    void SetSource(std::string file) { source_ = std::move(file); }
    std::string TitleTerm() const { return "Stage/" + id_; }
    std::string TitleLocalized() const;
    /// The enemy in the middle of the last wave (index 1 of a wave of several, else index 0);
    /// None when the stage has no enemy.
    NpcId LastEnemyInCenter();
    /// The enemies of a wave, parsed in place; empty for a wave number out of range.
    const std::vector<NpcId>& GetEnemies(int waveNum);

private:
    void checkData();

    std::string chapter_;
    bool boss_ = false;
    bool bossTrio_ = false;
    bool combat_ = false;
    int combatTest_ = 0;
    std::string dialogId_;
    EnvironmentId environment_ = EnvironmentId::None;
    ::SetId lootId_ = ::SetId::Basic;
    EquipmentLoot lootType_ = EquipmentLoot::None;
    int lootNb_ = 0;
    bool flipEnvironment_ = false;
    std::string id_;
    bool storyBoss_ = false;
    ScenesId targetScene_ = ScenesId::None;
    std::vector<CombatWave> waves_;
    bool storyLocked_ = false;
    std::string source_;
};

}  // namespace Map
