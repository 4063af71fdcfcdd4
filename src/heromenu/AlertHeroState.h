#pragma once
// AlertHeroState: what the hero's alerts show: unspent stat points, unspent skill points and the
// categories that hold new equipment.

#include "hero/EquipmentState.h"
#include "engine/core/Service.h"

class HeroState;
class SkillState;

class AlertHeroState : public engine::Service {
public:
    using InjectConstructor = void(HeroState&, SkillState&, EquipmentState&);
    AlertHeroState(HeroState& heroState, SkillState& skillState, EquipmentState& equipmentState)
        : heroState_(heroState), skillState_(skillState), equipmentState_(equipmentState) {}

    bool HasStatsPoint() const;
    bool HasSkillPoint() const;
    EquipmentNews GetEquipmentNews() const { return equipmentState_.GetNews(); }

private:
    HeroState& heroState_;
    SkillState& skillState_;
    EquipmentState& equipmentState_;
};
