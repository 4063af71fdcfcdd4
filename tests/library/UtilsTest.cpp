// Enumerations, members by name, and the text helpers.

#include <map>

#include "LibraryFixture.h"
#include "ids/ScenesId.h"
#include "scenes/ScenesManager.h"
#include "library/GlobalManager.h"
#include "library/TextFormat.h"
#include "library/ZBTime.h"
#include "library/ZBUtils.h"

using namespace RUzevivur;
using librarytest::LibraryTest;

namespace {

// Exercises the library's helpers through their public calls: listing and drawing enumeration
// values, calling members by name, formatting text, and reading the active scene and time scale.
// The fixture adds nothing to LibraryTest, so each test builds its own data. The by-name test
// works on a small probe type that carries its own member table, and it checks a failed lookup
// twice, by the empty result and by the logged error.
class LibraryUtils : public LibraryTest {};

// The expected error messages end in "SkillStats", which is the text ToString returns and not the
// struct's own name.
struct SkillStatsProbe {
    int BashCooldown() const { return 3; }
    float ratio = 0.5f;
    int calls = 0;
    std::string ToString() const { return "SkillStats"; }
    // The table is built on the first call and shared by every probe, so its lambdas take the
    // object as a parameter and capture none.
    static const NamedMembers<SkillStatsProbe>& Members() {
        static const auto table = NamedMembers<SkillStatsProbe>()
                                      .Method("BashCooldown", [](SkillStatsProbe& s) { return s.BashCooldown(); })
                                      .Method("Touch", [](SkillStatsProbe& s) { ++s.calls; })
                                      .Property("Ratio", [](SkillStatsProbe& s) { return s.ratio; });
        return table;
    }
};

TEST_F(LibraryUtils, EnumerationsListInNumericOrder) {
    auto scenes = ZBUtils::EnumToArray<ScenesId>();
    ASSERT_EQ(scenes.size(), 24u);
    EXPECT_EQ(scenes[13], ScenesId::HeroCreation);
    EXPECT_EQ(scenes[14], ScenesId::MuseumGallery);  // 14 is not used
    // The argument is a position in the list, not a numeric value: 23 is the last of 24 positions.
    EXPECT_EQ(ZBUtils::GetEnumAt<ScenesId>(23), ScenesId::Leaderboard);
    std::map<ScenesId, int> seen;
    // With even odds each of the 24 values comes up about 21 times in 500 draws, so more than 20
    // distinct values is a loose bound that chance will not break.
    for (int i = 0; i < 500; ++i) seen[ZBUtils::RandInEnum<ScenesId>()]++;
    EXPECT_GT(seen.size(), 20u);
    EXPECT_TRUE(ZBUtils::IsList<std::vector<int>>());
    EXPECT_FALSE(ZBUtils::IsList<int>());
    // The extra parentheses stop the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_TRUE((ZBUtils::IsDictionary<engine::OrderedMap<std::string, float>>()));
    EXPECT_FALSE(ZBUtils::IsDictionary<std::vector<int>>());
}

TEST_F(LibraryUtils, RandomActionRunsExactlyOne) {
    std::vector<int> runs(3, 0);
    std::vector<std::function<void()>> actions;
    // The index is captured by value and the counters by reference, so each action raises its own
    // slot.
    for (int i = 0; i < 3; ++i) actions.push_back([&runs, i] { ++runs[static_cast<size_t>(i)]; });
    for (int i = 0; i < 300; ++i) ZBUtils::RandomAction(actions);
    EXPECT_EQ(runs[0] + runs[1] + runs[2], 300);
    // An even choice gives each action about 100 of the 300 runs; 50 leaves wide room for chance.
    for (int r : runs) EXPECT_GT(r, 50);
}

TEST_F(LibraryUtils, MembersByName) {
    SkillStatsProbe stats;
    EXPECT_EQ(std::any_cast<int>(ZBUtils::CallMethodNamed(stats, "BashCooldown")), 3);
    // Touch returns nothing, so the result is empty although the call ran, as the counter shows.
    // An unknown name gives an empty result too, but also logs an error.
    EXPECT_FALSE(ZBUtils::CallMethodNamed(stats, "Touch").has_value());
    EXPECT_EQ(stats.calls, 1);
    EXPECT_FALSE(ZBUtils::CallMethodNamed(stats, "HealCooldown").has_value());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No methods HealCooldown was found on SkillStats"));
    EXPECT_EQ(std::any_cast<float>(ZBUtils::GetPropValue(stats, "Ratio")), 0.5f);
    EXPECT_NE(ZBUtils::GetProp(stats, "Ratio"), nullptr);
    EXPECT_EQ(ZBUtils::GetProp(stats, "Speed"), nullptr);
    EXPECT_FALSE(ZBUtils::GetPropValue(stats, "Speed").has_value());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No property Speed was found on SkillStats"));
}

TEST_F(LibraryUtils, DaysNumbersAndPlayTimes) {
    const std::pair<int, const char*> days[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                {11, "11th"}, {12, "12th"}, {13, "13th"}, {20, "20th"},
                                                {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {30, "30th"},
                                                {31, "31st"}, {111, "111st"}};
    for (auto [day, text] : days) EXPECT_EQ(TextFormat::USDayDate(day), text);
    EXPECT_EQ(TextFormat::USNumber(1234567), "1,234,567");
    // Rounds to the nearest whole number before grouping: 999.4 gives 999 and needs no comma,
    // 1999.5 gives 2,000.
    EXPECT_EQ(TextFormat::USNumber(999.4f), "999");
    EXPECT_EQ(TextFormat::USNumber(1999.5f), "2,000");
    EXPECT_EQ(TextFormat::USNumber(-4321), "-4,321");
    // 3725 s is one hour and 125 s, so 2 minutes, and the last 5 s are dropped. 3599 s likewise
    // stays at 59 minutes.
    EXPECT_EQ(TimeHelper::HMFromSec(3725), "1h 2m");
    EXPECT_EQ(TimeHelper::HMFromSec(59), "0h 0m");
    EXPECT_EQ(TimeHelper::HMFromSec(3599), "0h 59m");
    EXPECT_EQ(TimeHelper::HMFromSec(7200), "2h 0m");
}

TEST_F(LibraryUtils, TextHelpers) {
    EXPECT_EQ(TextHelper::FirstToUpper("x"), "X");
    EXPECT_EQ(TextHelper::FirstToUpper("sword"), "Sword");
    EXPECT_EQ(TextHelper::FirstToUpper(std::optional<std::string>()), std::nullopt);
    EXPECT_TRUE(TextHelper::StartWithVowel("Apple"));
    EXPECT_TRUE(TextHelper::IsVowel('Y'));
    EXPECT_FALSE(TextHelper::StartWithVowel("Bo"));
    for (int i = 0; i < 30; ++i) {
        // The vowel itself stays and 4 or 5 more follow, the upper bound being excluded: 1 + 4
        // gives five o's, 1 + 5 gives six. The loop repeats because the length is random.
        std::string s = TextHelper::StretchVowels("Bo", 4, 6, false);
        EXPECT_TRUE(s == "Booooo" || s == "Boooooo") << s;
    }
    std::string mixed = TextHelper::StretchVowels("a", 3, 4, true);
    // Bounds 3 and 4 leave one possible length: the a and 3 more.
    EXPECT_EQ(mixed.size(), 4u);
    for (char c : mixed) EXPECT_TRUE(c == 'a' || c == 'A');
}

TEST_F(LibraryUtils, ActiveSceneAndPauseOnTheTitle) {
    LoadScene("Town");
    EXPECT_EQ(ScenesManager::ActiveScene(), ScenesId::Town);
    LoadScene("MainTitle");
    EXPECT_EQ(ScenesManager::ActiveScene(), ScenesId::MainTitle);
    GlobalManager::Pause();
    EXPECT_EQ(ZBTime::Scale(), 0);  // time pauses on the title too
    // Undoes the pause, so the zero time scale does not outlast the check.
    GlobalManager::Resume();
}

}  // namespace
