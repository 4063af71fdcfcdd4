#pragma once
// EndlessGenerator: the stage and the enemy level of the next endless fight. The endless mode's
// own drawing of stages comes with the map's endless rules; until then the stage is the record a
// caller serves (the battle runner, a test, a developer option).

#include <memory>
#include "engine/core/Service.h"

namespace Map {
class StageDataStru;
}

class EndlessGenerator : public engine::Service {
public:
    /// The next endless fight plays this stage at this enemy level.
    void Serve(std::shared_ptr<Map::StageDataStru> stage, int enemyLevel);
    /// The served stage; none (logged as an error) when nothing was served.
    std::shared_ptr<Map::StageDataStru> GetNext() const;
    /// The level of the served stage's first wave (1 when nothing was served).
    int GetEnemyLevel() const { return enemyLevel_; }

private:
    std::shared_ptr<Map::StageDataStru> stage_;
    int enemyLevel_ = 1;
};
