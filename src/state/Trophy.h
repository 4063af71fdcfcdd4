#pragma once
// Trophy: the rules that turn game events (bosses beaten, the training coin juggled, fish kinds
// caught, mercenaries befriended, pets owned, lost children found, every stat mastered) into
// trophies. A trophy is the statistic "Trophy" + its name, 0 while locked and 1 once unlocked, so
// it is saved with the statistics. A trophy's first unlock is announced through FirstUnlocked,
// which the museum's banner listens to.

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/RunState.h"
#include "ids/TrophyId.h"

enum class MushyReward : int { Xp = 0, Money = 1, StatsPoints = 2, Consumable = 3 };
ENGINE_ENUM_NAMES(MushyReward, Xp, Money, StatsPoints, Consumable)

class Trophy {
public:
    Trophy() = delete;
    static constexpr const char* LostChildBoy = "LostChildBoy";
    static constexpr const char* LostChildGirl = "LostChildGirl";

    static bool IsLostChild(TrophyId id);
    /// The trophy's statistic: "Trophy" + its name.
    static std::string Key(TrophyId id) { return "Trophy" + engine::Str(id); }
    static bool IsUnlocked(TrophyId id);
    /// Sets a locked trophy's statistic to 1 and raises FirstUnlocked, then (also when it was
    /// unlocked before) hands the achievement of the same name to the storefront services.
    static void Unlock(TrophyId id);
    /// The storefront's hand-over of a trophy's namesake achievement, provided by the storefront
    /// services when they are loaded (the states sit below them).
    using AchievementHandOver = void (*)(TrophyId);
    static void ProvideAchievementHandOver(AchievementHandOver handOver) { handOver_ = handOver; }
    /// A lost child's picture: "LostChildBoy" for an even number, "LostChildGirl" for an odd
    /// one; any other trophy gives its own name.
    static std::string ToChildGender(TrophyId id);
    /// "Trophy/Name/" + the name; the sixteen lost children share "LostChildren".
    static std::string GetNameTerm(TrophyId id);
    /// "Trophy/Description/" + the name, with the same rule.
    static std::string GetDescTerm(TrophyId id);

    /// Unlocks the trophy of each boss killed at least once, Boss1 (the goblin boss) to Boss6 (Zaze).
    static void SubmitBoss();
    /// The coin juggled 10, 20 and 30 times: Coin1 to Coin3, the highest first.
    static void SubmitCoin(int nb);
    /// Kinds of fish caught: 3 gives Fish1, 8 Fish2, every kind Fish3, the highest first.
    static void SubmitFish();
    /// Mercenaries befriended: 1 to 3 give Friend1 to Friend3, the highest first.
    static void SubmitFriend(int nbFriend);
    /// Pets owned: 3 gives Pet1, 8 Pet2, every kind Pet3, the highest first.
    static void SubmitPet(int nbOwned);

    /// Raised once per trophy, at its first unlock.
    static engine::Event<TrophyId>& FirstUnlocked() { return firstUnlocked_; }

private:
    /// The shape of the fish and pet rules: all kinds, then 8, then 3.
    static void submitCount(int count, int all, TrophyId third, TrophyId second, TrophyId first);
    static inline engine::RunVar<engine::Event<TrophyId>> firstUnlocked_;
    static inline AchievementHandOver handOver_ = nullptr;  // wiring, not run state
};
