#include "state/HomeState.h"

#include "engine/core/Log.h"
#include "ids/HomePartsId.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

namespace Home {

namespace {
// Completion is asked on every experience gain: the number of parts is fixed, counted at load.
const size_t NbParts = engine::EnumValues<PartsId>().size();
}  // namespace

engine::OrderedMap<std::string, bool> HomeState::DefaultState() {
    engine::OrderedMap<std::string, bool> table;
    for (PartsId id : engine::EnumValues<PartsId>()) table.Set(engine::Str(id), false);
    return table;
}

bool HomeState::Get(const std::string& id) const {
    const bool* built = state_.Find(id);
    if (!built) {
        engine::Log::Error("HomeState doesn't contain PartsID : " + id);
        return false;
    }
    return *built;
}

RUzevivur::Completion HomeState::Completion() const {
    int built = 0;
    for (const auto& [id, value] : state_)
        if (value) ++built;
    return {static_cast<float>(built), static_cast<float>(NbParts)};
}

}  // namespace Home

void Home::HomeState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    using Table = engine::OrderedMap<std::string, bool>;
    section.Add(SaveEntry<Table>(SaveId::homeState, [this]() -> const Table& { return State(); }, &DefaultState,
                                 [this](Table&& v) { SetState(std::move(v)); }));
}
