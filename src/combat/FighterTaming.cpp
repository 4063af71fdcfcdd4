#include "combat/FighterTaming.h"

#include "combat/FighterEnemy.h"
#include "data/NpcHelper.h"
#include "town/PetData.h"

namespace Combat {

FighterTaming::FighterTaming() = default;
FighterTaming::~FighterTaming() = default;

FighterEnemy* FighterTaming::Enemy() const { return enemy_.Get(); }

void FighterTaming::Set(FighterEnemy& enemy) {
    enemy_ = &enemy;
    melody_.clear();
    step_ = 0;
    captured_ = false;
    npcId_ = NpcId::None;
    if (NpcHelper::IsPet(enemy.Id())) {
        npcId_ = enemy.Id();
        if (const Pet::PetDataStru* pet = petData_ ? petData_->Get(npcId_) : nullptr) melody_ = pet->Melody;
    }
}

}  // namespace Combat
