/*
 * Builds the table of scene flags with each listed scene closed and looks a scene up by the text
 * of its id.
 */
#include "town/TownState.h"

namespace Town {

engine::OrderedMap<std::string, bool> TownState::DefaultState() {
    engine::OrderedMap<std::string, bool> table;
    for (ScenesId id : {ScenesId::Blacksmith, ScenesId::Home, ScenesId::None, ScenesId::Map, ScenesId::Market,
                        ScenesId::Museum, ScenesId::PetsGarden, ScenesId::Tavern, ScenesId::Training})
        table.Set(engine::Str(id), false);
    return table;
}

// A scene missing from the table reads as closed, just like one stored as false.
bool TownState::Get(ScenesId id) const {
    const bool* open = state_.Find(engine::Str(id));
    return open && *open;
}

}  // namespace Town
