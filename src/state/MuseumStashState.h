#pragma once
// The museum's purse: money accrued from the player's share of the museum's income, the days it
// covers and the share bought. Each day that passes (Days.OnIncrease) adds the player's share of
// the day's income, once a share has been bought. The live object lives for the whole run; a load
// copies the three saved values into it so that its subscribers survive ("museumStash").

#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

class Days;
namespace System {
class EntrySection;
}
namespace resources {
class MoneySettings;
}

namespace Museum {

class MuseumCompletion;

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

    /// Keeps the prices and the completion and listens to the calendar (once, however often it
    /// is called).
    void Init(engine::Ref<resources::MoneySettings> moneySettings, MuseumCompletion& completion, Days& days);

    float Value() const { return value; }
    float DayStocked() const { return dayStocked; }
    float SharePercent() const { return sharePercent; }

    /// The museum's income per day: twice the income curve at the museum's average completion.
    float MuseumIncome() const;
    /// The player's share of it.
    float PlayerIncome() const;
    /// Empties the purse: returns the money, zeroes the money and the days, raises Changed.
    float Withdraw();
    /// Buys one more step of the share (PercentPerUpgrade); raises nothing.
    void Upgrade() { sharePercent += PercentPerUpgrade; }
    /// How full the purse looks: a week of stocked days fills it.
    float PurseFillRatio() const;

    /// Sets the three saved values to 0 and returns this same object.
    MuseumStashState& Default();
    /// Copies the three saved values from the source; no event.
    void Copy(const MuseumStashState& source);
    std::string ToString() const;

    static void Reflect(engine::StructFields<MuseumStashState>& f);

    engine::Event<> Changed;

    /// The day's accrual (Days.OnIncrease): nothing while no share is bought.
    void increase(float nbDays);

    float value = 0;
    float dayStocked = 0;
    float sharePercent = 0;

private:
    engine::Ref<resources::MoneySettings> moneySettings_;
    engine::ServiceRef<MuseumCompletion> completion_;
    engine::ServiceRef<Days> days_;
};

}  // namespace Museum
