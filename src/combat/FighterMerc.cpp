/*
 * Plays an NPC fighter on a shortened attack pattern: SetMerc stores id, level and limit,
 * SetFighter then fetches the record for that id and runs the shared set-up, and executeTurn wraps
 * the step early.
 */
#include "combat/FighterMerc.h"

#include "engine/di/Injection.h"

#include "combat/TargetController.h"
#include "state/NpcFighterData.h"
#include "engine/core/Log.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(Combat::FighterMerc)
ENGINE_INJECT(Combat::FighterMerc)

namespace Combat {

void FighterMerc::Init(engine::Ref<TargetController> targetControler) {
    targetControler_ = std::move(targetControler);
}

void FighterMerc::SetMerc(NpcId id, int level, int pPaternLimitation) {
    SetId(id);
    Owner().SetName(engine::Str(id));
    SetLevel(level);
    engine::Log::Info("paternLimitation = " + std::to_string(pPaternLimitation));
    paternLimitation = pPaternLimitation;
}

void FighterMerc::SetFighter(engine::Vector3 pos) {
    FighterNpc::SetFighter(pos);
    SetData(&NpcFighterData::Get(Id()));
    setCommongFighterNPC(Id());
    if (RUzevivur::ZBAnimation* a = Anim()) a->Direction = 1;
}

bool FighterMerc::CanDoTurn() const {
    return FighterNpc::CanDoTurn() && targetControler_ && targetControler_->CurrTarget();
}

TurnInfo FighterMerc::executeTurn() {
    TurnInfo info = FighterNpc::executeTurn();
    const int size = Data() ? static_cast<int>(Data()->Pattern.size()) : 0;
    // The base has already played an entry and advanced the step, so this only picks the next one:
    // with a limit of 2 and four entries the turns play 0, 1, 0, 1. A limit of 0 keeps the step at
    // 0.
    if (patternStep >= paternLimitation || patternStep >= size) patternStep = 0;
    return info;
}

}  // namespace Combat
