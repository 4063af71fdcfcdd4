#pragma once
// The built parts of the hero's home, keyed by part name; saved as "homeState".

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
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
    void SetState(engine::OrderedMap<std::string, bool> state) { state_ = std::move(state); }
    /// Every part, unbuilt, in enum order.
    static engine::OrderedMap<std::string, bool> DefaultState();

    /// The part's value; false after logging "HomeState doesn't contain PartsID : <id>".
    bool Get(const std::string& id) const;
    void Set(const std::string& id, bool value) { state_.Set(id, value); }
    /// The built parts out of all the home's parts.
    RUzevivur::Completion Completion() const;

private:
    engine::OrderedMap<std::string, bool> state_;
};

}  // namespace Home
