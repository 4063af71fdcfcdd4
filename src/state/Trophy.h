#pragma once
// Trophy questions and the kinds of reward of the museum's mushroom.

#include <string>

#include "engine/core/Enum.h"
#include "ids/TrophyId.h"

enum class MushyReward : int { Xp = 0, Money = 1, StatsPoints = 2, Consumable = 3 };
ENGINE_ENUM_NAMES(MushyReward, Xp, Money, StatsPoints, Consumable)

class Trophy {
public:
    Trophy() = delete;
    static bool IsLostChild(TrophyId id);
    /// The trophy's statistic: "Trophy" + its name.
    static std::string Key(TrophyId id) { return "Trophy" + engine::Str(id); }
    static bool IsUnlocked(TrophyId id);
    /// Sets the trophy's statistic to 1, then (also when it was unlocked before) hands the
    /// achievement of the same name to the storefront services. The museum banner is not built yet.
    static void Unlock(TrophyId id);
    /// The storefront's hand-over of a trophy's namesake achievement, provided by the storefront
    /// services when they are loaded (the states sit below them).
    using AchievementHandOver = void (*)(TrophyId);
    static void ProvideAchievementHandOver(AchievementHandOver handOver) { handOver_ = handOver; }
    /// A lost child's picture: "LostChildBoy" for an even number, "LostChildGirl" for an odd
    /// one; any other trophy gives its own name.
    static std::string ToChildGender(TrophyId id);
    /// Unlocks each boss achievement whose boss has been killed; no storefront is connected in
    /// this build, so nothing happens (the kill statistics are kept).
    static void SubmitBoss() {}

private:
    static inline AchievementHandOver handOver_ = nullptr;  // wiring, not run state
};
