/*
 * Copies the equipped pet's stored total into this experience object whenever the pet state
 * changes.
 */
#include "data/XpPet.h"

#include "town/PetState.h"

namespace resources {

void XpPet::Init(Pet::PetState& petState) {
    if (petState_) petState_->Change.Remove(changeToken_);
    petState_ = &petState;
    changeToken_ = petState.Change.Add([this, alive = std::weak_ptr<char>(alive_)] {
        if (!alive.expired()) UpdateXp();
    });
}

void XpPet::UpdateXp() {
    // With no pet equipped, or no record for it, the previous total stays.
    if (!petState_ || petState_->Equipped() == NpcId::None) return;
    if (const auto* record = petState_->State().Find(engine::Str(petState_->Equipped())))
        SetValue(record->totalXp);
}

}  // namespace resources
