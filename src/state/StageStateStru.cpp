/*
 * Registers the saved stage record's single field with the engine's reflection.
 */
#include "state/StageStateStru.h"

#include "engine/core/Reflect.h"

void Map::StageStateStru::Reflect(engine::StructFields<Map::StageStateStru>& f) { f.Field("State", &StageStateStru::State); }
