#pragma once
// The museum's purse: money accrued from the player's share of the museum's income, the days it
// covers and the share bought. The live object lives for the whole run; a load copies the three
// saved values into it so that its subscribers survive ("museumStash").

#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Service.h"

namespace System {
class EntrySection;
}

namespace Museum {

class MuseumStashState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    static constexpr int PercentPerUpgrade = 5;

    MuseumStashState() = default;
    /// A copy holds the saved values only: no subscribers, no collaborators (what a saved record
    /// read back into a new object has).
    MuseumStashState(const MuseumStashState& o)
        : engine::Service(), value(o.value), dayStocked(o.dayStocked), sharePercent(o.sharePercent) {}
    MuseumStashState& operator=(const MuseumStashState&) = delete;

    float Value() const { return value; }
    float DayStocked() const { return dayStocked; }
    float SharePercent() const { return sharePercent; }

    /// Sets the three saved values to 0 and returns this same object.
    MuseumStashState& Default();
    /// Copies the three saved values from the source; no event.
    void Copy(const MuseumStashState& source);
    std::string ToString() const;

    static void Reflect(engine::StructFields<MuseumStashState>& f);

    engine::Event<> Changed;

    float value = 0;
    float dayStocked = 0;
    float sharePercent = 0;
};

}  // namespace Museum
