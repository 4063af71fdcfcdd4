/*
 * Answers questions about a skill from the static tables and the hero's state, changing neither.
 */
#include "state/SkillHelper.h"

#include <algorithm>

#include "state/HeroState.h"
#include "state/SkillData.h"
#include "state/StatsRankHelper.h"
#include "state/TrainingState.h"

bool SkillHelper::IsActive(SkillId id) {
    return std::find(SkillData::ActiveSkills.begin(), SkillData::ActiveSkills.end(), id) !=
           SkillData::ActiveSkills.end();
}

bool SkillHelper::IsUnlocked(const HeroState& heroState, SkillId id, const Training::TrainingState& trainingState) {
    // Omnivize belongs to no group, so the hero's highest stat stands in and must reach rank 5.
    const MainStats stat = id == SkillId::Omnivize ? heroState.GetHighest() : SkillData::GetCategory(id);
    if (!trainingState.IsUnlocked(stat)) return false;
    return StatsRankHelper::Rank(stat, heroState.GetStats(stat)) >= SkillData::GetUnlockRank(id);
}
