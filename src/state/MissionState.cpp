/*
 * Supplies the default mission table and declares how the table is saved, loaded and repaired. A
 * loaded table goes through the range check, which corrects bad records in place.
 */
#include "state/MissionState.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

namespace Training {

// The table starts empty. The getters and setters by stat expect an existing record, so SetState
// has to supply the table before they are used.
MissionState::MissionState() {}
MissionState::~MissionState() {}

// None is left out because it is no discipline and has no missions to count.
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
        .Checked([](const System::SaveChecker& c, const char* id, Table& table) {
            // A negative count or progress is clamped to 0 on its own: the other field is kept.
            for (auto& [stat, m] : table) {
                if (m.num >= 0 && m.curr >= 0) continue;
                // One warning per record, even if both fields are negative. A record of {-3, 4}
                // becomes {0, 4}.
                c.Warn(id, "the value of '" + stat + "' is out of its range");
                m.num = std::max(m.num, 0);
                m.curr = std::max(m.curr, 0);
            }
        });
}
