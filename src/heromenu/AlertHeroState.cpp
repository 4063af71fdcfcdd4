/*
 * Answers both point alerts from the live states at each call.
 */
#include "heromenu/AlertHeroState.h"

#include "hero/HeroState.h"
#include "hero/SkillState.h"

bool AlertHeroState::HasStatsPoint() const { return heroState_.StatsPoints() > 0; }

bool AlertHeroState::HasSkillPoint() const { return skillState_.SkillPoints() > 0; }
