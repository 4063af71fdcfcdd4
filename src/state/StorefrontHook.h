#pragma once
// StorefrontHook: how the states tell the storefront services of an event, since they sit below
// them. The services fill the hooks in when they are loaded; until then, and in a program without
// them, the calls do nothing. (Trophies hand their achievements over through Trophy's own hook.)

#include "ids/AchievementId.h"

/// The storefront statistics that a state's change asks to submit again.
enum class StorefrontStat : int { Pet = 0, BestRelationship = 1, PlayerLevel = 2 };

class StorefrontHook {
public:
    StorefrontHook() = delete;
    using AchievementUnlock = void (*)(AchievementId);
    using StatSubmit = void (*)(StorefrontStat);

    static void ProvideAchievementUnlock(AchievementUnlock unlock) { unlock_ = unlock; }
    static void ProvideStatSubmit(StatSubmit submit) { submit_ = submit; }

    static void UnlockAchievement(AchievementId id) {
        if (unlock_) unlock_(id);
    }
    static void SubmitStat(StorefrontStat stat) {
        if (submit_) submit_(stat);
    }

private:
    static inline AchievementUnlock unlock_ = nullptr;  // wiring, not run state
    static inline StatSubmit submit_ = nullptr;          // wiring, not run state
};
