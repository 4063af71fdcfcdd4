/*
 * Builds the text form of a property from its id and chance.
 */
#include "combat/Property.h"

#include "engine/core/NumberFormat.h"

namespace Combat {

std::string Property::ToString() const {
    return "Property " + std::string(engine::Str(id_)) + ", " + engine::format::Shortest(chance_) + "% chance";
}

}  // namespace Combat
