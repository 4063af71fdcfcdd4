/*
 * Resets, copies and prints the stash's amount, stocked days and share. Copy carries just these
 * three values, so the listeners on Changed stay with their own stash.
 */
#include "museum/MuseumStashState.h"

#include "engine/core/NumberFormat.h"

namespace Museum {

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
