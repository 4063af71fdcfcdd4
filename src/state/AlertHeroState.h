#pragma once
// AlertHeroState: what the hero's alerts show: unspent stat points, unspent skill points and the
// categories that hold new equipment. Whoever spends a point or clears a new mark calls Refresh, so
// every marker that shows these answers (the hero menu's, the portrait's) recomputes at once.

#include "engine/core/Event.h"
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

    /// The answers may have changed: raises Changed.
    void Refresh() { Changed.Invoke(); }
    engine::Event<> Changed;

private:
    engine::ServiceRef<HeroState> heroState_;
    engine::ServiceRef<SkillState> skillState_;
    engine::ServiceRef<EquipmentState> equipmentState_;
};
