/*
 * Accrues the player's part of the museum's income as days pass and pays it out on demand. The
 * calendar event drives increase, which takes the rate from MuseumCompletion and the price
 * settings through MuseumIncome and PlayerIncome. Withdraw empties the purse, and the save entry
 * reads and refills this same object.
 */
#include "state/MuseumStashState.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"
#include "state/Days.h"
#include "state/MoneySettings.h"
#include "state/MuseumCompletion.h"

namespace Museum {

void MuseumStashState::Init(engine::Ref<resources::MoneySettings> moneySettings, MuseumCompletion& completion,
                            Days& days) {
    moneySettings_ = moneySettings;
    completion_ = &completion;
    // The previous calendar has to be unhooked before days_ is overwritten, or it would go on
    // feeding this purse.
    if (Days* old = days_.Get()) old->OnIncrease.Remove(this, &MuseumStashState::increase);
    days_ = &days;
    // Removing before adding leaves a single subscription when Init is called again with the same
    // calendar; otherwise each day would be paid twice.
    days.OnIncrease.Remove(this, &MuseumStashState::increase);
    days.OnIncrease.Add(this, &MuseumStashState::increase);
}

float MuseumStashState::MuseumIncome() const {
    const resources::MoneySettings* prices = moneySettings_.Get();
    // Until Init has supplied both collaborators the income is 0, so days can pass without a
    // payment.
    if (!prices || !completion_) return 0;
    return 2 * prices->MuseumIncome().Get(completion_->OveralAverage(), 1, 1);
}

// An income of 200 with a share of 15 gives 30 per day.
float MuseumStashState::PlayerIncome() const { return MuseumIncome() * sharePercent / 100; }

void MuseumStashState::increase(float nbDays) {
    // Written as a negation so that a NaN share also stops here. Days passed without a share
    // aren't stocked either.
    if (!(sharePercent > 0)) return;
    dayStocked += nbDays;
    // The whole span is paid at the current rate: 30 per day over 2 days adds 60.
    value += PlayerIncome() * nbDays;
    Changed.Invoke();
}

float MuseumStashState::Withdraw() {
    const float amount = value;
    // The purse is emptied before Changed fires, so subscribers already read zero.
    value = 0;
    dayStocked = 0;
    Changed.Invoke();
    return amount;
}

// 3.5 stocked days give 0.5 and 10 give 1; the cap affects this ratio only, not the money.
float MuseumStashState::PurseFillRatio() const { return std::clamp(dayStocked / 7, 0.f, 1.f); }

MuseumStashState& MuseumStashState::Default() {
    value = 0;
    dayStocked = 0;
    sharePercent = 0;
    return *this;
}

void MuseumStashState::Copy(const MuseumStashState& source) {
    value = source.value;
    dayStocked = source.dayStocked;
    sharePercent = source.sharePercent;
}

std::string MuseumStashState::ToString() const {
    return "Stash: " + engine::format::Shortest(value) +
           "(days tocked: " + engine::format::Shortest(dayStocked) + ")";
}

}  // namespace Museum

// A new saved field has to be added here and also in Default, Copy and the copy constructor, which
// each list the fields by hand.
void Museum::MuseumStashState::Reflect(engine::StructFields<Museum::MuseumStashState>& f) {
    f.Field("value", &MuseumStashState::value)
        .Field("dayStocked", &MuseumStashState::dayStocked)
        .Field("sharePercent", &MuseumStashState::sharePercent);
}

void Museum::MuseumStashState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    // Loading copies into the live object instead of replacing it, which keeps its subscribers and
    // its calendar link. The lambdas capture this, so the object must outlive their use.
    section.Add(SaveEntry<MuseumStashState>(SaveId::museumStash, [this]() -> const MuseumStashState& { return *this; },
                                            [] { return MuseumStashState(); },
                                            [this](MuseumStashState&& v) { Default().Copy(v); }))
        .Checked([](const System::SaveChecker& c, const char* key, MuseumStashState& stash) {
            c.NonNegative(key, stash.value, 0.f);
            c.NonNegative(key, stash.dayStocked, 0.f);
            // The negated range test also catches NaN. A share of 120 is reported and reset to 0,
            // not lowered to 100.
            if (!(stash.sharePercent >= 0 && stash.sharePercent <= 100)) {
                c.Warn(key, "the share " + engine::format::Shortest(stash.sharePercent) + " is outside 0..100");
                stash.sharePercent = 0;
            }
        });
}
