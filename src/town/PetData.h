#pragma once
// The pet kinds. PetList starts with None, which means no pet.

#include <algorithm>
#include <array>

#include "data/NpcId.h"

namespace Pet {

class PetData {
public:
    static constexpr std::array<NpcId, 12> PetList{NpcId::None,       NpcId::BatBlack,    NpcId::CrabRed,
                                                   NpcId::FoxHill,    NpcId::FoxMountain, NpcId::MoskitoBlue,
                                                   NpcId::MoskitoRed, NpcId::MoleBrown,   NpcId::MoleDark,
                                                   NpcId::Mushroom,   NpcId::Stumpy,      NpcId::Turtle};

    static bool InPetList(NpcId id) { return std::find(PetList.begin(), PetList.end(), id) != PetList.end(); }
    /// The pets without None: 11.
    static int NbTotalPet() { return static_cast<int>(PetList.size()) - 1; }
};

}  // namespace Pet
