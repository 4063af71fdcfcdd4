#include "state/MissionState.h"

namespace Training {

MissionState::MissionState() {}
MissionState::~MissionState() {}

engine::OrderedMap<std::string, MissionStateStru> MissionState::Default() {
    engine::OrderedMap<std::string, MissionStateStru> table;
    for (MainStats stat : engine::EnumValues<MainStats>())
        if (stat != MainStats::None) table.Set(engine::Str(stat), MissionStateStru());
    return table;
}

}  // namespace Training
