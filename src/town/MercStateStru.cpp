/*
 * Formats a mercenary's record as one line of labelled text.
 */
#include "town/MercStateStru.h"

#include "engine/core/NumberFormat.h"

namespace Merc {

std::string MercStateStru::ToString() const {
    // Wrapped in std::string because + cannot join two character pointers.
    return std::string("Unlocked = ") + (unlocked ? "True" : "False") +
           ", Total Contract Done = " + std::to_string(nbContractDone) +
           ", Combat Remaining = " + std::to_string(contractCnt) +
           ", Cooldown = " + engine::format::Shortest(restCnt);
}

}  // namespace Merc
