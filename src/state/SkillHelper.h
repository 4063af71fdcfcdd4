#pragma once
// SkillHelper: the skill tests: whether a skill is active, and whether the hero may learn it.

#include "ids/SkillId.h"

class HeroState;
namespace Training {
class TrainingState;
}

class SkillHelper {
public:
    static bool IsActive(SkillId id);
    /// The skill's stat (the hero's highest for Omnivize) must have its training unlocked and have
    /// reached the skill's unlock rank.
    static bool IsUnlocked(const HeroState& heroState, SkillId id, const Training::TrainingState& trainingState);
};
