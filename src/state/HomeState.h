#pragma once
// The built parts of the hero's home, keyed by part name; saved as "homeState".

#include <set>
#include <span>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "ids/HomePartsId.h"
#include "library/Couple.h"

namespace System {
class EntrySection;
}

namespace Home {

class HomeState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    HomeState() = default;
    HomeState(const HomeState&) = delete;
    HomeState& operator=(const HomeState&) = delete;

    engine::OrderedMap<std::string, bool>& State() { return state_; }
    const engine::OrderedMap<std::string, bool>& State() const { return state_; }
    void SetState(engine::OrderedMap<std::string, bool> state) {
        state_ = std::move(state);
        reported_.clear();
    }
    /// Every part, unbuilt, in enum order.
    static engine::OrderedMap<std::string, bool> DefaultState();

    /// The part's value. An id the table lacks answers false (never built) and logs
    /// "HomeState doesn't contain PartsID : <id>" the first time it is asked for.
    bool Get(const std::string& id) const;
    void Set(const std::string& id, bool value) { state_.Set(id, value); }
    /// Every listed part is built (true for none).
    bool AreBuilt(std::span<const PartsId> parts) const;
    /// The built parts out of all the home's parts.
    RUzevivur::Completion Completion() const;

    /// Developer shortcuts: every part built, or every part pulled down.
    void DebugBuildAll();
    void DebugDestructAll();

private:
    engine::OrderedMap<std::string, bool> state_;
    /// The missing ids already logged since the table was set.
    mutable std::set<std::string> reported_;
};

}  // namespace Home
