/*
 * Ties the level field to the name "level" for reflection.
 */
#include "state/SkillStateStru.h"

#include "engine/core/Reflect.h"

void SkillStateStru::Reflect(engine::StructFields<SkillStateStru>& f) { f.Field("level", &SkillStateStru::level); }
