/*
 * Prints one pet's record as text and lists its four fields for reflection; the text leaves out
 * isNew, so records differing only there print alike.
 */
#include "state/PetStateStru.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"

namespace Pet {

std::string PetStateStru::ToString() const {
    return "Name = " + name + ", Owned = " + (owned ? "True" : "False") +
           ", TotalXp = " + engine::format::Shortest(totalXp);
}

}  // namespace Pet

void Pet::PetStateStru::Reflect(engine::StructFields<Pet::PetStateStru>& f) {
    f.Field("name", &PetStateStru::name)
        .Field("isNew", &PetStateStru::isNew)
        .Field("owned", &PetStateStru::owned)
        .Field("totalXp", &PetStateStru::totalXp);
}
