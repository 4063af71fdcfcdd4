#pragma once
// One wave of a stage: up to three enemies by the names of their NpcId values, as the designers
// typed them, and the parsed form made on first read.

#include <string>
#include <string_view>
#include <vector>

#include "ids/NpcId.h"
#include "engine/core/FieldTraitsFwd.h"

namespace Map {

class CombatWave {
public:
    CombatWave() = default;
    explicit CombatWave(std::vector<std::string> names) : EnemiesString(std::move(names)) {}

    /// The enemies of the wave, parsed on first read. A name that is no NpcId is logged (with the
    /// stage when one is given) and left out.
    const std::vector<NpcId>& Enemies(std::string_view stageId = "");
    void SetEnemies(std::vector<NpcId> enemies) {
        enemies_ = std::move(enemies);
        parsed_ = true;
    }

    static void Reflect(engine::StructFields<CombatWave>& f);

    std::vector<std::string> EnemiesString;

private:
    std::vector<NpcId> enemies_;
    bool parsed_ = false;
};

}  // namespace Map
