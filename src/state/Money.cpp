/*
 * Guards what is added to the purse and declares its save entry, which starts at 0 and must not be
 * negative.
 */
#include "state/Money.h"

#include <algorithm>
#include <cmath>

#include <string>
#include "engine/core/Log.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

namespace resources {

void Money::Increase(float value) {
    // A purse that turned NaN or infinite would be saved that way and never recover.
    if (!std::isfinite(value)) {
        engine::Log::Error("Money.Increase refused an amount that is not finite: " +
                           std::string(std::isnan(value) ? "NaN"
                                       : value > 0       ? "Infinity"
                                                         : "-Infinity"));
        return;
    }
    // Amounts below 1 are raised to 1, so 0.3, 0 and -5 all add one copper and this call can't
    // take money away. The finite check has to come first, because std::max would return a NaN
    // given as its first argument.
    Resource::Increase(std::max(value, 1.f));
}

}  // namespace resources

void resources::Money::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    section.Add(SaveEntry<float>(SaveId::moneyValue, [this] { return Value(); }, [] { return 0.f; },
                                 [this](float v) { SetValue(v); }))
        .NonNegative();
}
