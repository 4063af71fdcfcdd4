#include "state/MissionState.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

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

void Training::MissionState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    using Table = engine::OrderedMap<std::string, MissionStateStru>;
    section.Add(SaveEntry<Table>(SaveId::missionState, [this]() -> const Table& { return State(); }, &Default,
                                 [this](Table&& v) { SetState(std::move(v)); }))
        .ValuesWhere([](auto&, const MissionStateStru& m) { return m.num >= 0 && m.curr >= 0; });
}
