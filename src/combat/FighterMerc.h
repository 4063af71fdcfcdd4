#pragma once
// FighterMerc: the hired mercenary on the hero's side. It plays only the first entries of its
// pattern, as many as its relation level allows, and acts only while an enemy is selected.

#include <memory>

#include "combat/FighterNpc.h"
#include "state/NpcFighterDataStru.h"

namespace Combat {

class TargetController;

class FighterMerc : public FighterNpc {
    ENGINE_TYPE(FighterMerc, FighterNpc)
public:
    void Init(engine::Ref<TargetController> targetControler);
    void SetMerc(NpcId id, int level, int paternLimitation);
    void SetFighter(engine::Vector3 pos) override;
    bool CanDoTurn() const override;
    int PaternLimitation() const { return paternLimitation; }

protected:
    TurnInfo executeTurn() override;

private:
    int paternLimitation = 0;
    engine::Ref<TargetController> targetControler_;
};

}  // namespace Combat
