// The museum's rooms: the trophy hall's statistics with their units, its crowns, its trophies, and
// a visit from the hall by its door and back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TownFixture.h"
#include "engine/render/GoldenImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ids/MainStats.h"
#include "ids/MedalId.h"
#include "library/GameStats.h"
#include "presentation/Icons.h"
#include "state/TrainingMedalData.h"
#include "museum/ButtonMuseumRoom.h"
#include "museum/MainTrophies.h"
#include "museum/TrophyView.h"
#include "state/Trophy.h"
#include "ui/Bar.h"
#include "ui/ButtonNavigate.h"
#include "ui/MedalView.h"

namespace gametest {
namespace {

using Museum::MainTrophies;
using RUzevivur::GameStats;

// Adds nothing to TownScene; it gives these tests a suite name of their own.
class MuseumRooms : public TownScene {};

// The cases share one set of game statistics and run in order, so a later case replaces the value
// an earlier one left under the same id.
TEST_F(MuseumRooms, EachStatisticReadsWithItsUnit) {
    struct Case {
        GameStatsId id;
        float value;
        std::string text;
    };
    // 3725 s is one hour (3600) and 125 s, which is 2 minutes; the 5 seconds left are dropped. A
    // reaction of -1 means none measured and reads as a dash. The super critics read as a dash
    // too, because no critics have been counted at that point to take a share of.
    const std::vector<Case> cases{{GameStatsId::TotalGameTime, 3725, "1h 2m"},
                                  {GameStatsId::TotalGameTime, 0, "0h 0m"},
                                  {GameStatsId::FastestFishingBiteReaction, -1, " - "},
                                  {GameStatsId::FastestFishingBiteReaction, 0.375f, "375 ms"},
                                  {GameStatsId::TotalEnemyKilled, 12, "12"},
                                  {GameStatsId::LongestJuggle, 0.1235f, "0.124"},
                                  {GameStatsId::TotalSuperCritic, 3, " - "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameStats::Set(c.id, c.value);
        EXPECT_EQ(MainTrophies::StatText(c.id), c.text);
    }
    // The last reaction case stored 0.375; showing it as 375 ms must not write the milliseconds
    // back.
    EXPECT_EQ(GameStats::Get(GameStatsId::FastestFishingBiteReaction), 0.375f) << "the stored seconds stay";
    // The total is cut to whole hits before the division: 3 / 8 = 37.5%, whereas 3 / 8.5 would
    // give about 35.3%.
    GameStats::Set(GameStatsId::TotalCritic, 8.5f);
    GameStats::Set(GameStatsId::TotalSuperCritic, 3);
    EXPECT_EQ(MainTrophies::StatText(GameStatsId::TotalSuperCritic), "37.5%");
}

TEST_F(MuseumRooms, CrownsAreOnePerCombatWonAndAtMostFourHundred) {
    EXPECT_EQ(MainTrophies::CrownCount(0, 0), 0);
    EXPECT_EQ(MainTrophies::CrownCount(18, 3), 21);
    // 390 + 20 = 410 is cut to the limit of 400.
    EXPECT_EQ(MainTrophies::CrownCount(390, 20), 400);
}

// Trophies and fights are recorded before entering, because the hall shows the record it finds
// when it is visited.
TEST_F(MuseumRooms, TheTrophyHallIsVisitedFromTheHallAndShowsOnlyWhatIsWon) {
    Trophy::Unlock(TrophyId::Boss1);
    Trophy::Unlock(TrophyId::LostChild4);
    // Both ends count: fights 0 to 5 are six, which the bar and the crowns below must show.
    CompleteFights(0, 5);
    Enter("Museum");
    Seconds(1);
    Town::ButtonMuseumRoom* door = nullptr;
    // Several doors share this type, so the right one is picked by the scene it leads to.
    for (auto* d : W().FindObjectsOfType<Town::ButtonMuseumRoom>(true))
        if (d->TargetScene() == ScenesId::MuseumTrophies) door = d;
    ASSERT_NE(door, nullptr);
    ClickOn(*door->Rect());
    // The limit of 600 ends the wait with a failure if the scene never changes.
    ASSERT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == "MuseumTrophies"; }, 600));
    Seconds(1);
    auto* hall = Find<MainTrophies>();
    ASSERT_NE(hall, nullptr);
    // The search takes in inactive objects too, which is why trophies not won are counted here as
    // well.
    const auto views = W().FindObjectsOfType<Museum::TrophyView>(true);
    ASSERT_EQ(views.size(), 35u) << "one object per trophy";
    // Checks both directions: the two trophies won are visible, and each of the others is hidden.
    for (auto* v : views)
        EXPECT_EQ(v->Owner().ActiveSelf(), v->id == TrophyId::Boss1 || v->id == TrophyId::LostChild4) << v->Owner().Name();
    // The sizes are asserted before the fixed indexes 6 and 0 are read.
    ASSERT_EQ(hall->stats.size(), 9u);
    EXPECT_EQ(hall->stats[6]->Value()->GetText(), " - ") << "no bite measured yet";
    ASSERT_EQ(hall->statsBar.size(), 8u);
    EXPECT_EQ(hall->statsBar[0]->Curr(), 6) << "six fights won";
    // Six wins give six crowns, one child object each.
    EXPECT_EQ(hall->crownContainer->ChildCount(), 6u);
    // The button is looked up by its object name, so renaming that object in the scene breaks this
    // step.
    auto* back = hall->Ui()->FindChild("ButtonBack")->GetComponent<RUzevivur::UI::ButtonNavigate>();
    ASSERT_NE(back, nullptr);
    ClickOn(*back->Rect());
    ASSERT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == "Museum"; }, 600));
}

TEST_F(MuseumRooms, TheMedalWallShowsEachMedalWonAtItsGradeOnTheGrid) {
    // A stored best reaching the second grade of the range combo; nothing else won.
    const std::string key = Training::TrainingMedalData::Key(MainStats::Range, MedalId::Combo);
    // The stored best sits exactly on the requirement, so a grade counts as soon as it is reached.
    // Taking the number from GetRequirementCombos keeps the test right if the requirements change.
    GameStats::Set(key, static_cast<float>(Training::TrainingMedalData::GetRequirementCombos(key, 2)));
    Enter("MuseumTrophies");
    Seconds(1);
    auto* hall = Find<MainTrophies>();
    ASSERT_NE(hall, nullptr);
    // The wall holds an object for each pair of discipline and medal, 5 * 3 = 15, won or not.
    ASSERT_EQ(hall->medals.size(), 15u) << "five disciplines, three medals each";
    for (const auto& ref : hall->medals) {
        ASSERT_TRUE(ref);
        const Training::MedalView& m = *ref;
        const bool won = m.Stats() == MainStats::Range && m.Id() == MedalId::Combo;
        EXPECT_EQ(m.Owner().ActiveSelf(), won) << engine::Str(m.Stats()) << engine::Str(m.Id());
        // Place and picture matter only for the medal that is shown.
        if (!won) continue;
        // Column 1 (Range), row 0 (Combo) of the shared grid.
        const engine::Vector2 at = m.Owner().GetComponent<engine::RectTransform>()->AnchoredPosition();
        // Column 1 is one step to the right of the grid's origin; row 0 adds nothing to y.
        EXPECT_FLOAT_EQ(at.x, MainTrophies::GridX0 + MainTrophies::GridDx);
        EXPECT_FLOAT_EQ(at.y, MainTrophies::GridY0);
        ASSERT_NE(m.Medal(), nullptr);
        // The number in the sprite's name is the grade reached, here 2.
        EXPECT_EQ(m.Medal()->GetSprite(), Icons::GetMedal("Medal2"));
    }
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

/// Pictures of the trophy hall for a person to look at (VIZE_SHOTS=<folder>): a mid-game record.
template <int Width, int Height>
class TrophyHallShots : public TownScene {
protected:
    TrophyHallShots() : TownScene(GameTestOptions{"", false, Width, Height}) { AllowLogs(); }
    // Everything is written to the record before the hall is entered, then a single frame is
    // saved. It compares nothing, and without VIZE_SHOTS it is skipped.
    void Shoot() {
        const char* folder = std::getenv("VIZE_SHOTS");
        if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
        for (TrophyId id : {TrophyId::Boss1, TrophyId::Boss2, TrophyId::Coin1, TrophyId::Fish1, TrophyId::LostChild2,
                            TrophyId::LostChild5, TrophyId::Pet1})
            Trophy::Unlock(id);
        // 18000 + 1020 = 19020 seconds, shown as "5h 17m".
        GameStats::Set(GameStatsId::TotalGameTime, 5 * 3600 + 17 * 60);
        GameStats::Set(GameStatsId::TotalEnemyKilled, 214);
        // Stored in seconds and shown as "412 ms".
        GameStats::Set(GameStatsId::FastestFishingBiteReaction, 0.412f);
        // Two different grades, so that the picture shows more than one medal sprite; each best is
        // set right on its grade's requirement.
        for (auto [stat, grade] : {std::pair{MainStats::Melee, 3}, std::pair{MainStats::Range, 1}}) {
            const std::string key = Training::TrainingMedalData::Key(stat, MedalId::Combo);
            GameStats::Set(key, static_cast<float>(Training::TrainingMedalData::GetRequirementCombos(key, grade)));
        }
        // Fights 0 to 24 with both ends counted, so 25 crowns.
        CompleteFights(0, 24);
        Enter("MuseumTrophies");
        Seconds(2);
        const std::string size = std::to_string(Width) + "x" + std::to_string(Height);
        engine::testing::golden::SaveFrame(Picture(), folder, "MuseumTrophies-" + size);
    }
};
using TrophyHallShots720 = TrophyHallShots<1280, 720>;
using TrophyHallShots1080 = TrophyHallShots<1920, 1080>;
// As with the library's pictures, the alias keeps the comma of the template arguments out of the
// macro.
TEST_F(TrophyHallShots720, Hall) { Shoot(); }
TEST_F(TrophyHallShots1080, Hall) { Shoot(); }

}  // namespace
}  // namespace gametest
