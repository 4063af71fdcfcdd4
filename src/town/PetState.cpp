#include "town/PetState.h"

#include "town/PetData.h"

namespace Pet {

engine::OrderedMap<std::string, PetStateStru> PetState::DefaultState() {
    engine::OrderedMap<std::string, PetStateStru> table;
    for (NpcId id : PetData::PetList) table.Set(engine::Str(id), PetStateStru());
    return table;
}

void PetState::SetEquipped(NpcId value) {
    equipped = PetData::InPetList(value) ? value : NpcId::None;
    Change.Invoke();
    PetSwitch.Invoke();
}

}  // namespace Pet
