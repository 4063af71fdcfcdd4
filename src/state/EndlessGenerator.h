#pragma once
// EndlessGenerator: the stage and the enemy level of the next endless fight. The stage is drawn
// from a subtractive generator seeded with the endless stage index, so the same index always
// gives the same stage and a retry after a defeat meets the same waves. A caller may serve a
// stage of its own (a stage file of the developer options, the battle runner): the next
// GetNext hands that one out, once.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "ids/NpcId.h"

namespace engine {
class SubtractiveRandom;
}

namespace Map {
class StageData;
class StageDataStru;
}  // namespace Map

class EndlessState;

class EndlessGenerator : public engine::Service {
public:
    /// Waves by position in the five-stage cycle.
    static constexpr std::array<int, 5> nbWave{3, 3, 4, 5, 7};

    void Init(EndlessState& endlessState, Map::StageData& stagesData);

    /// The record of the endless stage at StageIndex (or the served one, once).
    std::shared_ptr<Map::StageDataStru> GetNext();
    /// The base level of the enemies of the stage GetNext gives (wave w fights at it + w): one
    /// after the last wave of the story, then every endless stage won adds its waves.
    int GetEnemyLevel() const;

    /// The stage of endless index s, whatever the state says.
    std::shared_ptr<Map::StageDataStru> Generate(int s) const;
    /// The enemy level of endless index s.
    int EnemyLevelAt(int s) const;

    /// The next GetNext hands out this stage, at this enemy level.
    void Serve(std::shared_ptr<Map::StageDataStru> stage, int enemyLevel);

    /// One enemy of the pool, drawn from the generator.
    static std::string randEnemy(engine::SubtractiveRandom& random);

private:
    /// The endless index the state holds, within what the generator can give.
    int stageIndex() const;

    engine::ServiceRef<EndlessState> endlessState_;
    engine::ServiceRef<Map::StageData> stagesData_;
    std::shared_ptr<Map::StageDataStru> served_;
    std::optional<int> servedLevel_;  // the level of the served stage, while it is the one given
};
