/*
 * Keeps an open flag per building in a table keyed by scene name, which is also what the save
 * entry reads and replaces. Get and Unlock look the entry up by that name, so a scene missing from
 * the table reads as closed and stays so.
 */
#include "state/TownState.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

namespace Town {

engine::OrderedMap<std::string, bool> TownState::DefaultState() {
    engine::OrderedMap<std::string, bool> table;
    for (ScenesId id : {ScenesId::Blacksmith, ScenesId::Home, ScenesId::None, ScenesId::Map, ScenesId::Market,
                        ScenesId::Museum, ScenesId::PetsGarden, ScenesId::Tavern, ScenesId::Training})
        table.Set(engine::Str(id), false);
    return table;
}

bool TownState::Get(ScenesId id) const {
    const bool* open = state_.Find(engine::Str(id));
    return open && *open;
}

void TownState::Unlock(ScenesId id) {
    bool* open = state_.Find(engine::Str(id));
    if (!open || *open) return;
    *open = true;
    // Raised after the flag is set, so a handler that calls Get already sees the building open.
    BuildingUnlocked.Invoke(id);
}

void TownState::DebugUnlock() {
    for (auto& [id, open] : state_) open = true;
}

}  // namespace Town

void Town::TownState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    using Table = engine::OrderedMap<std::string, bool>;
    // Loading replaces the whole table through SetState and raises no BuildingUnlocked for the
    // buildings it opens.
    section.Add(SaveEntry<Table>(SaveId::townState, [this]() -> const Table& { return State(); }, &DefaultState,
                                 [this](Table&& v) { SetState(std::move(v)); }));
}
