/*
 * Builds the default pet table, including a None record, and announces changes to the equipped pet
 * and experience.
 */
#include "town/PetState.h"

#include "town/PetData.h"

#include "library/ZBExtCollection.h"

namespace Pet {

engine::OrderedMap<std::string, PetStateStru> PetState::DefaultState() {
    engine::OrderedMap<std::string, PetStateStru> table;
    for (NpcId id : PetData::PetList) table.Set(engine::Str(id), PetStateStru());
    return table;
}

void PetState::SetEquipped(NpcId value) {
    // An id outside PetList unequips the pet; both events still fire.
    equipped = PetData::InPetList(value) ? value : NpcId::None;
    Change.Invoke();
    PetSwitch.Invoke();
}

void PetState::SetTotalXp(NpcId id, float total) {
    PetStateStru* pet = RUzevivur::ZBExtCollection::FindKey(state_, engine::Str(id), "PetState");
    // An unknown id changes nothing and raises no event.
    if (!pet) return;
    pet->totalXp = total;
    Change.Invoke();
}

}  // namespace Pet
