/*
 * Reads the points from the hero and skill states at every call and keeps no copy, so an answer is
 * current even before Refresh.
 */
#include "state/AlertHeroState.h"

#include "state/HeroState.h"
#include "state/SkillState.h"

AlertHeroState::AlertHeroState(HeroState& heroState, SkillState& skillState, EquipmentState& equipmentState)
    : heroState_(heroState), skillState_(skillState), equipmentState_(equipmentState) {}

bool AlertHeroState::HasStatsPoint() const { return heroState_->StatsPoints() > 0; }

bool AlertHeroState::HasSkillPoint() const { return skillState_->SkillPoints() > 0; }
