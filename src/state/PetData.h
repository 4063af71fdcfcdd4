#pragma once
// The pet kinds: PetList (None first, meaning no pet), and the table of each kind's taming melody
// (notes 1 to 3 of the hero's flute) and the place of its figure in its portrait. Built once by
// the container at start-up; the fox, mosquito and mole variants share their kind's record.

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "ids/NpcId.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/di/DiContainer.h"

namespace Pet {

enum class PetAbilityId { None = 0, Poisonous = 1 };
ENGINE_ENUM_NAMES(PetAbilityId, None, Poisonous)

class PetDataStru {
public:
    PetDataStru(PetAbilityId ability, engine::Vector3 avatarPos, std::vector<int> melody)
        : Ability(ability), Melody(std::move(melody)), AvatarPos(avatarPos) {}

    PetAbilityId Ability = PetAbilityId::None;
    std::vector<int> Melody;
    engine::Vector3 AvatarPos{};
};

class PetData : public engine::Initializable, public engine::Service {
public:
    static constexpr std::array<NpcId, 12> PetList{NpcId::None,       NpcId::BatBlack,    NpcId::CrabRed,
                                                   NpcId::FoxHill,    NpcId::FoxMountain, NpcId::MoskitoBlue,
                                                   NpcId::MoskitoRed, NpcId::MoleBrown,   NpcId::MoleDark,
                                                   NpcId::Mushroom,   NpcId::Stumpy,      NpcId::Turtle};

    static bool InPetList(NpcId id) { return std::find(PetList.begin(), PetList.end(), id) != PetList.end(); }
    /// The pets without None: 11.
    static int NbTotalPet() { return static_cast<int>(PetList.size()) - 1; }

    /// Builds the table (the container calls it once).
    void Initialize() override;
    /// The record of a pet kind; nullptr for an id that is no pet (None included).
    const PetDataStru* Get(NpcId id) const;
    /// The longest melody of the table: 6.
    int GetLongestMelody() const;

private:
    std::map<NpcId, std::shared_ptr<const PetDataStru>> data;
};

}  // namespace Pet
