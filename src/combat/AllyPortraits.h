#pragma once
// AllyPortraits: the fight's corner of the allies' portraits (the equipped pet's and the hired
// mercenary's). Each portrait keeps its own rules (it stands while its pet is equipped or its
// mercenary hired); here it also goes as soon as its ally has fallen or left the fight, so that a
// portrait never stands for an ally who no longer fights.

#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur::UI {
class AllyAvatar;
}

namespace Combat {

class Fighter;
class FighterMerc;
class FighterPet;

class AllyPortraits : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(AllyPortraits, RUzevivur::ZBBehaviour)
public:
    void Init(engine::Ref<FighterPet> pet, engine::Ref<FighterMerc> merc);

    RUzevivur::UI::AllyAvatar* PetPortrait() const { return petPortrait_.Get(); }
    RUzevivur::UI::AllyAvatar* MercPortrait() const { return mercPortrait_.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    /// Pops the portrait out when it stands and its fighter is dead or destroyed.
    static void follow(RUzevivur::UI::AllyAvatar* portrait, const Fighter* ally);

    engine::Ref<FighterPet> pet_;
    engine::Ref<FighterMerc> merc_;
    engine::Ref<RUzevivur::UI::AllyAvatar> petPortrait_;
    engine::Ref<RUzevivur::UI::AllyAvatar> mercPortrait_;
};

}  // namespace Combat
