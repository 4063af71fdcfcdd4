/*
 * Turns an endless index into a stage record and an enemy level, using only the index and the
 * story's combat table. GetNext hands out the stage left by Serve, or else generates the one at
 * the state's index; GetEnemyLevel is meant to be asked after it and answers for the same stage
 * while the index stays put. Until Init supplies the state and the table, the index counts as 0
 * and the story as having no combats.
 */
#include "state/EndlessGenerator.h"

#include <algorithm>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ids/StageId.h"
#include "state/EndlessData.h"
#include "state/EndlessState.h"
#include "state/StageData.h"
#include "state/StageDataStru.h"

void EndlessGenerator::Init(EndlessState& endlessState, Map::StageData& stagesData) {
    endlessState_ = &endlessState;
    stagesData_ = &stagesData;
}

void EndlessGenerator::Serve(std::shared_ptr<Map::StageDataStru> stage, int enemyLevel) {
    served_ = std::move(stage);
    servedLevel_ = enemyLevel;
}

int EndlessGenerator::stageIndex() const {
    return endlessState_ ? std::clamp(endlessState_->StageIndex(), 0, EndlessData::MaxStageIndex) : 0;
}

std::string EndlessGenerator::randEnemy(engine::SubtractiveRandom& random) {
    const std::vector<NpcId>& pool = EndlessData::Enemies();
    return std::string(engine::Str(pool[static_cast<size_t>(random.Next(0, static_cast<int>(pool.size())))]));
}

std::shared_ptr<Map::StageDataStru> EndlessGenerator::GetNext() {
    if (served_) return std::exchange(served_, nullptr);
    // A served level outlives the hand-out of its stage, so GetEnemyLevel can still give it during
    // that fight; it is dropped when a generated stage follows.
    servedLevel_.reset();
    return Generate(stageIndex());
}

std::shared_ptr<Map::StageDataStru> EndlessGenerator::Generate(int s) const {
    s = std::clamp(s, 0, EndlessData::MaxStageIndex);
    const bool finalBoss = s != 0 && s % EndlessData::ZazeStep == 0;
    // The order of the draws is part of the result: adding, removing or moving one shifts the
    // later draws and changes the stages of existing indexes.
    engine::SubtractiveRandom random(s + 1);

    std::vector<Map::CombatWave> waves;
    // Index 30 is at position 0, so it has 3 waves, the third being Zaze alone; index 33 is at
    // position 3 and has 5 drawn waves.
    const int count = nbWave[static_cast<size_t>(s % EndlessData::Step)];
    for (int i = 0; i < count; ++i) {
        std::vector<std::string> names;
        if (finalBoss && i == count - 1) {
            names.emplace_back(engine::Str(NpcId::Zaze));
        } else {
            // The upper bound is exclusive, as the index draw in randEnemy also relies on, so a
            // wave has one to three enemies.
            const int k = random.Next(1, 4);
            for (int e = 0; e < k; ++e) names.push_back(randEnemy(random));
        }
        waves.emplace_back(std::move(names));
    }
    const bool bossTrio = random.Next(1, 100) < EndlessData::TrioBossChance;
    const Map::EnvironmentId environment =
        finalBoss ? Map::EnvironmentId::MountainTop
                  : static_cast<Map::EnvironmentId>(random.Next(
                        1, static_cast<int>(engine::EnumValues<Map::EnvironmentId>().size()) - 1));
    const bool flip = random.Next(1, 100) < 50;

    // Endless ids are numbered past the story's: with 50 story combats, index 0 becomes number 51,
    // clear of the 0 to 49 that EnemyLevelAt reads.
    const int totalNbCombat = stagesData_ ? stagesData_->TotalNbCombat() : 0;
    return std::make_shared<Map::StageDataStru>(
        "", true, bossTrio, true, 0, "", environment, ::SetId::Antic, EquipmentLoot::None, 0, flip,
        std::string(Map::StageId::Combat) + std::to_string(totalNbCombat + s + 1), false, ScenesId::Combat,
        std::move(waves));
}

int EndlessGenerator::GetEnemyLevel() const {
    if (servedLevel_) return *servedLevel_;
    const int level = EnemyLevelAt(stageIndex());
    engine::Log::Info("Level = " + std::to_string(level));
    return level;
}

int EndlessGenerator::EnemyLevelAt(int s) const {
    s = std::clamp(s, 0, EndlessData::MaxStageIndex);
    int level = 1;
    if (const Map::StageData* table = stagesData_.Get()) {
        const int story = table->TotalNbCombat();
        for (int n = 0; n < story; ++n)
            if (const Map::StageDataStru* stage =
                    table->Get(std::string(Map::StageId::Combat) + std::to_string(n)))
                level += stage->NbWaves();
    }
    // Every whole cycle of five stages adds the waves of the cycle; then the stages of the last one.
    int cycle = 0;
    for (int w : nbWave) cycle += w;
    // For s = 7 and a story without waves the level is 1 + 22 + 3 + 3 = 29. At MaxStageIndex this
    // line adds 80,000,000 * 22 = 1,760,000,000, which still fits an int.
    level += s / EndlessData::Step * cycle;
    for (int j = 0; j < s % EndlessData::Step; ++j) level += nbWave[static_cast<size_t>(j)];
    return level;
}
