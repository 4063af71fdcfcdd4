#pragma once
// GameStats: the one store of the game's named statistics, every value a float under a text
// key. The store does not exist until the save manager loads a slot; until then every operation
// logs once and does nothing. A read of a key the store lacks throws GameStatsKeyNotFound.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/RunState.h"
#include "library/ZBExtObject.h"

/// The statistic ids; their names are keys of the save record.
enum class GameStatsId {
    Caught = 0,
    Combo = 1,
    ComboStar = 2,
    Killed = 3,
    InstructionDone = 4,
    SkillUsed = 5,
    Visited = 6,
    TraveledChapter = 7,
    Trophy = 8,
    BeatZazeNaked = 9,
    Days = 10,
    FastestFishingBiteReaction = 11,
    FishingPerfectChain = 12,
    LongestJuggle = 13,
    StrongestEnemyKilled = 14,
    TotalApple = 15,
    TotalCloverGiven = 16,
    TotalCritic = 17,
    TotalDefeat = 18,
    TotalEnemyKilled = 19,
    TotalFishCaught = 20,
    TotalGameTime = 21,
    TotalSuperCritic = 22,
    TrainerParryChain = 23,
    UsedOofRing = 24,
    TutorialDone = 25,
    TutoAbilityDodge = 26,
    TutoAbilityRange = 27,
    TutoCounter = 28,
    TutoHire = 29,
    TutoQuitTraining = 30,
    TutoSuperCritic = 31,
    TutoTargeting = 32,
    TutoTrainingAgilityCounter = 33,
    TutoTurn = 34,
};
ENGINE_ENUM_NAMES(GameStatsId, Caught, Combo, ComboStar, Killed, InstructionDone, SkillUsed, Visited, TraveledChapter,
                  Trophy, BeatZazeNaked, Days, FastestFishingBiteReaction, FishingPerfectChain, LongestJuggle,
                  StrongestEnemyKilled, TotalApple, TotalCloverGiven, TotalCritic, TotalDefeat, TotalEnemyKilled,
                  TotalFishCaught, TotalGameTime, TotalSuperCritic, TrainerParryChain, UsedOofRing, TutorialDone,
                  TutoAbilityDodge, TutoAbilityRange, TutoCounter, TutoHire, TutoQuitTraining, TutoSuperCritic,
                  TutoTargeting, TutoTrainingAgilityCounter, TutoTurn)

namespace RUzevivur {

/// A statistic read that the store lacks; it reaches the caller.
class GameStatsKeyNotFound : public std::out_of_range {
public:
    explicit GameStatsKeyNotFound(const std::string& key)
        : std::out_of_range("The game statistic '" + key + "' is not in the store"), key_(key) {}
    const std::string& Key() const { return key_; }

private:
    std::string key_;
};

class GameStats {
public:
    using Store = engine::OrderedMap<std::string, float>;

    /// The store, or nullptr before the first load of a slot.
    static Store* State() { return state_.Value().get(); }
    /// Replaces the whole store (the save manager, after a load).
    static void SetState(Store state);
    /// Back to "no store" (a new run, tests).
    static void ClearState();

    static float Get(std::string_view key);
    static void Set(std::string_view key, float value);
    static void Increase(std::string_view key, float value);
    /// The stored value is 1 or more.
    static bool Has(std::string_view key);
    /// A new record when value is above the stored one.
    static bool StoreMax(std::string_view id, float value);
    /// A new record when value is below the stored one, or nothing is recorded yet (exactly -1).
    static bool StoreMin(std::string_view id, float value);
    /// True the first time (stored value exactly 0, now 1).
    static bool TryFlag(std::string_view key);
    /// Lists the store (debug mode only).
    static void Log();

    // The same with any key value (its text form: an enumeration value's name).
    template <typename K>
        requires(!std::is_convertible_v<const K&, std::string_view>)
    static float Get(const K& key) { return Get(ZBExtObject::Str(key)); }
    template <typename K>
        requires(!std::is_convertible_v<const K&, std::string_view>)
    static void Set(const K& key, float value) { Set(ZBExtObject::Str(key), value); }
    template <typename K>
        requires(!std::is_convertible_v<const K&, std::string_view>)
    static void Increase(const K& key, float value) { Increase(ZBExtObject::Str(key), value); }
    template <typename K>
        requires(!std::is_convertible_v<const K&, std::string_view>)
    static bool Has(const K& key) { return Has(ZBExtObject::Str(key)); }
    template <typename K>
        requires(!std::is_convertible_v<const K&, std::string_view>)
    static bool StoreMax(const K& id, float value) { return StoreMax(ZBExtObject::Str(id), value); }
    template <typename K>
        requires(!std::is_convertible_v<const K&, std::string_view>)
    static bool StoreMin(const K& id, float value) { return StoreMin(ZBExtObject::Str(id), value); }
    template <typename K>
        requires(!std::is_convertible_v<const K&, std::string_view>)
    static bool TryFlag(const K& key) { return TryFlag(ZBExtObject::Str(key)); }

private:
    /// The store, or nullptr after logging (once until a store is set) that none is loaded.
    static Store* Require(std::string_view operation);
    /// The stored value's slot; throws GameStatsKeyNotFound.
    static float& Read(Store& store, std::string_view key);

    static inline engine::RunVar<std::unique_ptr<Store>> state_;
    static inline engine::RunVar<bool> missingLogged_{false};
};

}  // namespace RUzevivur
