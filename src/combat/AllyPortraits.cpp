/*
 * Checks the pet and mercenary fighters against their portraits each frame and pops out a portrait
 * whose fighter is dead or gone. Injection supplies the fighters, Awake finds the portraits among
 * the children, and Update compares the two.
 */
#include "combat/AllyPortraits.h"

#include "combat/FighterMerc.h"
#include "combat/FighterPet.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "ui/MercAvatar.h"
#include "ui/PetAvatar.h"

ENGINE_REGISTER(Combat::AllyPortraits)
ENGINE_INJECT(Combat::AllyPortraits)

namespace Combat {

void AllyPortraits::Init(engine::Ref<FighterPet> pet, engine::Ref<FighterMerc> merc) {
    pet_ = pet;
    merc_ = merc;
}

void AllyPortraits::Awake() {
    ZBBehaviour::Awake();
    petPortrait_ = Owner().GetComponentInChildren<Pet::PetAvatar>(true);
    mercPortrait_ = Owner().GetComponentInChildren<Merc::MercAvatar>(true);
}

void AllyPortraits::Update() {
    follow(petPortrait_.Get(), pet_.Get());
    follow(mercPortrait_.Get(), merc_.Get());
}

void AllyPortraits::follow(RUzevivur::UI::AllyAvatar* portrait, const Fighter* ally) {
    // A portrait that is missing, disabled or inactive in the hierarchy has nothing to pop out.
    if (!portrait || !portrait->Enabled() || !portrait->Owner().ActiveInHierarchy()) return;
    if (!ally || ally->State().Dead) portrait->popOut();
}

}  // namespace Combat
