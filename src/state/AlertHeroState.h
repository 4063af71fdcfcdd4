#pragma once
// AlertHeroState: what the hero's alerts show: unspent stat points, unspent skill points and the
// categories that hold new equipment.

#include "engine/core/Service.h"
#include "state/EquipmentState.h"

class HeroState;
class SkillState;

class AlertHeroState : public engine::Service {
public:
    using InjectConstructor = void(HeroState&, SkillState&, EquipmentState&);
    AlertHeroState(HeroState& heroState, SkillState& skillState, EquipmentState& equipmentState);

    bool HasStatsPoint() const;
    bool HasSkillPoint() const;
    EquipmentNews GetEquipmentNews() const { return equipmentState_->GetNews(); }

private:
    engine::ServiceRef<HeroState> heroState_;
    engine::ServiceRef<SkillState> skillState_;
    engine::ServiceRef<EquipmentState> equipmentState_;
};
