/*
 * Keeps which home parts are built, in a table keyed by part name. The table starts empty and is
 * filled through SetState, which the save entry calls; DefaultState gives that entry its starting
 * table. Looking up a missing id answers false instead of failing, and AreBuilt relies on the same
 * lookup.
 */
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
    // Reported ids are forgotten in SetState, not in Set, so a newly loaded table reports its gaps
    // again.
    if (!built) {
        // A part the table lacks stays unbuilt; asked for every refresh, it is reported once.
        if (reported_.insert(id).second) engine::Log::Error("HomeState doesn't contain PartsID : " + id);
        return false;
    }
    return *built;
}

bool HomeState::AreBuilt(std::span<const PartsId> parts) const {
    for (PartsId part : parts)
        if (!Get(std::string(engine::Str(part)))) return false;
    return true;
}

void HomeState::DebugBuildAll() {
    for (auto& [id, value] : state_) value = true;
}

void HomeState::DebugDestructAll() {
    for (auto& [id, value] : state_) value = false;
}

RUzevivur::Completion HomeState::Completion() const {
    int built = 0;
    for (const auto& [id, value] : state_)
        if (value) ++built;
    // The total comes from the enum, not the table, so parts the table lacks still count as
    // unbuilt.
    return {static_cast<float>(built), static_cast<float>(NbParts)};
}

}  // namespace Home

void Home::HomeState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    using Table = engine::OrderedMap<std::string, bool>;
    // The lambdas hold this, so the HomeState must outlive any use of the entry.
    section.Add(SaveEntry<Table>(SaveId::homeState, [this]() -> const Table& { return State(); }, &DefaultState,
                                 [this](Table&& v) { SetState(std::move(v)); }));
}
