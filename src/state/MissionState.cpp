#include "state/MissionState.h"

namespace Training {

namespace {
MissionState* instance = nullptr;
}

MissionState::MissionState() {
    instance = this;
}
MissionState::~MissionState() {
    if (instance == this) instance = nullptr;
}

MissionState* MissionState::Instance() {
    return instance;
}

engine::OrderedMap<std::string, MissionStateStru> MissionState::Default() {
    engine::OrderedMap<std::string, MissionStateStru> table;
    for (MainStats stat : engine::EnumValues<MainStats>())
        if (stat != MainStats::None) table.Set(engine::Str(stat), MissionStateStru());
    return table;
}

}  // namespace Training
