#pragma once
// FighterPet: the equipped pet on the hero's side: 0.6 of an NPC's health, both raised by the pet
// ring; it acts only while an enemy is selected.

#include <memory>

#include "combat/FighterNpc.h"

namespace Combat {

class TargetController;

class FighterPet : public FighterNpc {
    ENGINE_TYPE(FighterPet, FighterNpc)
public:
    void Init(engine::Ref<TargetController> targetControler);
    void SetPet(NpcId id, int level);
    void SetFighter(engine::Vector3 pos) override;
    bool CanDoTurn() const override;
    float HealthPoint() const override;
    float Power() const override;
    NpcId PetId() const { return id_; }

private:
    engine::Ref<TargetController> targetControler_;
};

}  // namespace Combat
