// The game-statistics store and its default table.

#include <set>

#include "LibraryFixture.h"
#include "state/GameStatsDefault.h"
#include "library/GameStats.h"
#include "library/ZBDebug.h"

using namespace RUzevivur;
using librarytest::LibraryTest;

namespace {

// Tests start with no store loaded and call Load when they need one, so the behaviour before
// loading can be tested too.
class LibraryStats : public LibraryTest {
protected:
    void Load() { GameStats::SetState(GameStatsDefault::Default()); }
};

TEST_F(LibraryStats, BeforeASlotIsLoadedEveryOperationLogsOnceAndDoesNothing) {
    EXPECT_EQ(GameStats::State(), nullptr);
    // Reading without a store gives 0 instead of throwing, unlike reading an unknown key from a
    // loaded store.
    EXPECT_EQ(GameStats::Get(GameStatsId::TotalGameTime), 0);
    // A call made every frame would flood the log if each one warned, which is why there is a
    // single warning per gap.
    GameStats::Increase(GameStatsId::TotalGameTime, 0.016f);  // the play-time counter, every frame
    GameStats::Set("Days", 1);
    EXPECT_FALSE(GameStats::Has(GameStatsId::TutorialDone));
    EXPECT_FALSE(GameStats::StoreMax(GameStatsId::LongestJuggle, 3));
    EXPECT_FALSE(GameStats::StoreMin(GameStatsId::FastestFishingBiteReaction, 0.5f));
    EXPECT_FALSE(GameStats::TryFlag(GameStatsId::TutoTurn));
    // The writes above were dropped; none of them created a store.
    EXPECT_EQ(GameStats::State(), nullptr);
    // Seven different operations ran without a store and produced one warning between them.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 1);

    Load();
    // Loading and then clearing starts a new gap, which allows one more warning and brings the
    // total to 2.
    GameStats::ClearState();
    GameStats::Get("Days");
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 2);  // once again for the next gap
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "GameStats::Get before any save slot was loaded"));
}

TEST_F(LibraryStats, RecordsFlagsAndCounts) {
    Load();
    // The default table holds -1 for this record, and a plain minimum would refuse 0.8 against it.
    // The first time must therefore be accepted as a record; after that 0.9 loses and 0.6 wins.
    EXPECT_TRUE(GameStats::StoreMin(GameStatsId::FastestFishingBiteReaction, 0.8f));
    EXPECT_FALSE(GameStats::StoreMin(GameStatsId::FastestFishingBiteReaction, 0.9f));
    EXPECT_TRUE(GameStats::StoreMin(GameStatsId::FastestFishingBiteReaction, 0.6f));
    EXPECT_FLOAT_EQ(GameStats::Get(GameStatsId::FastestFishingBiteReaction), 0.6f);

    GameStats::Set(GameStatsId::LongestJuggle, 4);
    // Equalling the record is not beating it: 4 against 4 returns false, 5 returns true and is
    // stored.
    EXPECT_FALSE(GameStats::StoreMax(GameStatsId::LongestJuggle, 4));
    EXPECT_TRUE(GameStats::StoreMax(GameStatsId::LongestJuggle, 5));
    EXPECT_EQ(GameStats::Get("LongestJuggle"), 5);

    // Succeeds while the value is 0 and sets it to 1, so a second call returns false. That lets a
    // caller do something once.
    EXPECT_TRUE(GameStats::TryFlag(GameStatsId::TutoTurn));
    EXPECT_EQ(GameStats::Get(GameStatsId::TutoTurn), 1);
    EXPECT_FALSE(GameStats::TryFlag(GameStatsId::TutoTurn));
    // Any value other than 0 blocks the flag, even 0.5, and the refused call leaves the value
    // alone.
    GameStats::Set(GameStatsId::TutoHire, 0.5f);
    EXPECT_FALSE(GameStats::TryFlag(GameStatsId::TutoHire));
    EXPECT_EQ(GameStats::Get(GameStatsId::TutoHire), 0.5f);

    // Has needs at least 1, so 0.99 does not count although it is not zero.
    GameStats::Set(GameStatsId::Days, 0.99f);
    EXPECT_FALSE(GameStats::Has(GameStatsId::Days));
    GameStats::Set(GameStatsId::Days, 1);
    EXPECT_TRUE(GameStats::Has(GameStatsId::Days));

    // The identifier and the text reach the same entry, so the two increases add up to 3.
    GameStats::Increase(GameStatsId::TotalCritic, 2);
    GameStats::Increase("TotalCritic", 1);
    EXPECT_EQ(GameStats::Get("TotalCritic"), 3);
    EXPECT_EQ(GameStats::Get(GameStatsId::TotalCritic), 3);
}

TEST_F(LibraryStats, AnAbsentKeyFailsTheReadAndOnlySetAddsIt) {
    Load();
    // Taken before the failing calls, to show that none of them adds the key as a side effect.
    const size_t keys = GameStats::State()->Count();
    // Increase has to read the old value first, so it fails on an unknown key just as Get does and
    // does not start from 0.
    EXPECT_THROW(GameStats::Increase("GhostKilled", 1), GameStatsKeyNotFound);
    EXPECT_THROW(GameStats::Get("GhostKilled"), GameStatsKeyNotFound);
    EXPECT_THROW(GameStats::TryFlag("GhostKilled"), GameStatsKeyNotFound);
    EXPECT_THROW(GameStats::StoreMin("GhostKilled", 1), GameStatsKeyNotFound);
    EXPECT_EQ(GameStats::State()->Count(), keys);
    // Set does not read first, so it can create the entry, which then reads back normally.
    GameStats::Set("GhostKilled", 2);
    EXPECT_EQ(GameStats::Get("GhostKilled"), 2);
    EXPECT_EQ(GameStats::State()->Count(), keys + 1);
}

TEST_F(LibraryStats, LogListsTheStoreOnlyInDebugMode) {
    // A small table of its own keeps the expected text short; the listing follows the order given
    // here.
    GameStats::SetState({{"Days", 2}, {"TotalApple", 0.5f}});
    GameStats::Log();
    EXPECT_TRUE(Logs().Entries().empty());
    ZBDebug::SetDebugMode(true);
    GameStats::Log();
    // The whole listing is one log entry with a line per key, and 2 prints without decimals.
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "==== GAME STATS ====\nDays = 2\nTotalApple = 0.5\n"));
}

TEST_F(LibraryStats, TheDefaultTableHoldsEveryKeyOnce) {
    auto table = GameStatsDefault::Default();
    // A fixed count, so adding or removing a statistic in the default table means changing both
    // 216s here.
    EXPECT_EQ(table.Count(), 216u);
    auto keys = table.Keys();
    // A set drops repeats, so equal sizes prove that no key occurs twice.
    std::set<std::string> unique(keys.begin(), keys.end());
    EXPECT_EQ(unique.size(), 216u);
    for (const char* key : {"NoneKilled", "NoneCombo", "PreviousVisited", "BallCaught", "MeleeCombo",
                            "GoblinBossKilled", "FireballSkillUsed", "TownVisited", "TraveledChapter3",
                            "TrophyBoss1", "TotalGameTime", "TrophyFriend3", "AgilityInstructionDone"})
        EXPECT_TRUE(table.ContainsKey(key)) << key;
    // Every statistic starts at 0 except the fastest reaction, whose -1 marks that no time is
    // stored yet; a 0 there would look like an unbeatable record.
    for (auto& [key, value] : table) EXPECT_EQ(value, key == "FastestFishingBiteReaction" ? -1.f : 0.f) << key;
    // The first and last keys are pinned, so moving entries to either end of the table breaks the
    // test.
    EXPECT_EQ(keys.front(), "BallCaught");
    EXPECT_EQ(keys.back(), "TutoTurn");
}

}  // namespace
