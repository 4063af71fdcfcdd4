/*
 * Formats a pet's name, ownership and experience total as one labelled line.
 */
#include "town/PetStateStru.h"

#include "engine/core/NumberFormat.h"

namespace Pet {

std::string PetStateStru::ToString() const {
    return "Name = " + name + ", Owned = " + (owned ? "True" : "False") +
           ", TotalXp = " + engine::format::Shortest(totalXp);
}

}  // namespace Pet
