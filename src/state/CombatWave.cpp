/*
 * Turns the typed enemy names of a wave into ids once and keeps the result.
 */
#include "state/CombatWave.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace Map {

const std::vector<NpcId>& CombatWave::Enemies(std::string_view stageId) {
    // Later changes to EnemiesString have no effect once this flag is set, and SetEnemies sets it
    // too. Bad names are therefore logged on the first read only.
    if (parsed_) return enemies_;
    parsed_ = true;
    enemies_.clear();
    for (const std::string& name : EnemiesString) {
        if (auto id = engine::TryToEnum<NpcId>(name)) {
            enemies_.push_back(*id);
            continue;
        }
        std::string where = stageId.empty() ? std::string("A wave") : "Stage " + std::string(stageId);
        engine::Log::Error(where + ": '" + name + "' is no enemy; left out of its wave");
    }
    return enemies_;
}

}  // namespace Map

void Map::CombatWave::Reflect(engine::StructFields<Map::CombatWave>& f) { f.Field("EnemiesString", &CombatWave::EnemiesString); }
