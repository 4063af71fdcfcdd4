/*
 * Sets up a pet from its id and level and gives it health and power formulas of its own; SetPet
 * has to run before SetFighter, since it also stores the record the shared set-up reads.
 */
#include "combat/FighterPet.h"

#include "engine/di/Injection.h"

#include "combat/TargetController.h"
#include "state/NpcFighterData.h"
#include "state/NpcHelper.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(Combat::FighterPet)
ENGINE_INJECT(Combat::FighterPet)

namespace Combat {

void FighterPet::Init(engine::Ref<TargetController> targetControler) {
    targetControler_ = std::move(targetControler);
}

void FighterPet::SetPet(NpcId id, int level) {
    SetLevel(level);
    SetId(id);
    Owner().SetName("Pet " + engine::Str(id));
    SetData(&NpcFighterData::Get(id));
}

void FighterPet::SetFighter(engine::Vector3 pos) {
    FighterNpc::SetFighter(pos);
    setCommongFighterNPC(Id());
    if (RUzevivur::ZBAnimation* a = Anim()) a->Direction = 1;
}

bool FighterPet::CanDoTurn() const {
    return FighterNpc::CanDoTurn() && targetControler_ && targetControler_->CurrTarget();
}

// The shared set-up calls this through the virtual function, so the health pool is filled with the
// pet's amount and not the plain NPC one.
float FighterPet::HealthPoint() const { return Data() ? NpcHelper::HealthPet(*Data(), Level()) : 0.f; }
float FighterPet::Power() const { return Data() ? NpcHelper::PowerPet(*Data(), Level()) : 0.f; }

}  // namespace Combat
