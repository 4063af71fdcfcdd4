/*
 * Fills the pet table and answers lookups from it. Initialize must run first; until then Get finds
 * nothing and the longest melody is 0.
 */
#include "state/PetData.h"

namespace Pet {

void PetData::Initialize() {
    // Clearing makes a repeated call rebuild the table, but it also ends the life of records
    // handed out earlier by Get.
    data.clear();
    auto add = [this](NpcId id, engine::Vector3 pos, std::vector<int> melody) {
        data[id] = std::make_shared<const PetDataStru>(PetAbilityId::None, pos, std::move(melody));
    };
    add(NpcId::BatBlack, {-5, -175, 0}, {3, 1, 1, 3, 2});
    add(NpcId::CrabRed, {-48, -107, 0}, {2, 1, 2, 1, 3, 3});
    add(NpcId::FoxHill, {-70, -113, 0}, {3, 3, 3, 2, 1});
    add(NpcId::MoskitoBlue, {-30, -180, 0}, {1, 2, 1, 2});
    add(NpcId::MoleBrown, {-123, -61, 0}, {3, 2, 3, 1});
    add(NpcId::Mushroom, {0, -100, 0}, {2, 2, 1, 3, 3, 2});
    add(NpcId::Stumpy, {0, -100, 0}, {1, 2, 3, 1, 2, 3});
    add(NpcId::Turtle, {-85, -90, 0}, {1, 3, 1, 3, 2});
    // The variants play their kind's melody: the very same record.
    data[NpcId::MoskitoRed] = data[NpcId::MoskitoBlue];
    // Aliases must follow the add calls: operator[] on a kind not yet added would store a null
    // record, which GetLongestMelody would dereference.
    data[NpcId::MoleDark] = data[NpcId::MoleBrown];
    data[NpcId::FoxMountain] = data[NpcId::FoxHill];
}

const PetDataStru* PetData::Get(NpcId id) const {
    auto it = data.find(id);
    return it != data.end() ? it->second.get() : nullptr;
}

int PetData::GetLongestMelody() const {
    size_t longest = 0;
    for (const auto& [id, record] : data) longest = std::max(longest, record->Melody.size());
    return static_cast<int>(longest);
}

}  // namespace Pet
