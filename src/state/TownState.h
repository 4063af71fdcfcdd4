#pragma once
// The town's open buildings, keyed by the name of the scene each opens ("None" is the boat of
// the endless mode); saved as "townState".

#include <functional>
#include <string>

#include "ids/ScenesId.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"

namespace System {
class EntrySection;
}

namespace Town {

class TownState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    /// The callback of BuildingUnlocked: the building just opened.
    using BuildingHandler = void(ScenesId);

    TownState() : state_(DefaultState()) {}
    TownState(const TownState&) = delete;
    TownState& operator=(const TownState&) = delete;

    engine::OrderedMap<std::string, bool>& State() { return state_; }
    const engine::OrderedMap<std::string, bool>& State() const { return state_; }
    void SetState(engine::OrderedMap<std::string, bool> state) { state_ = std::move(state); }
    /// The nine buildings, all closed.
    static engine::OrderedMap<std::string, bool> DefaultState();

    bool Get(ScenesId id) const;
    /// Opens a closed building and raises BuildingUnlocked; nothing for an open one.
    void Unlock(ScenesId id);
    /// Opens all nine without an event (developer shortcut).
    void DebugUnlock();

    engine::Event<ScenesId> BuildingUnlocked;

private:
    engine::OrderedMap<std::string, bool> state_;
};

}  // namespace Town
