/*
 * Binds a mission record's two counters to the names "num" and "curr" for reflection.
 */
#include "state/MissionStateStru.h"

#include "engine/core/Reflect.h"

void Training::MissionStateStru::Reflect(engine::StructFields<Training::MissionStateStru>& f) {
    f.Field("num", &MissionStateStru::num).Field("curr", &MissionStateStru::curr);
}
