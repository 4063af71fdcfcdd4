// The calendar: dates of a count, increases, and the date label on its real template.
#include <gtest/gtest.h>

#include "state/GameStatsDefault.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "library/GameStats.h"
#include "state/Days.h"
#include "story/DaysView.h"

using RUzevivur::GameStats;

namespace {

TEST(Calendar, DatesOfACount) {
    engine::testing::Harness h;
    // The root is set before the localization is reset, so the date texts are looked up among this
    // test's assets.
    engine::Paths::SetAssetsRoot(STORY_TEST_ASSETS);
    engine::Localization::Reset();
    // A month has 30 days and a year 12 months. The count is rounded to a whole day first, with
    // halves going to the even number: 2.5 becomes 2 and shows day 3, 3.5 becomes 4 and shows day
    // 5, and 29.5 and 30.5 both become 30, the first of M2.
    const std::pair<float, const char*> cases[] = {
        {0, "Year 0, M1 1"},      {29.4f, "Year 0, M1 30"}, {29.5f, "Year 0, M2 1"},  {359, "Year 0, M12 30"},
        {360, "Year 1, M1 1"},    {2.5f, "Year 0, M1 3"},   {3.5f, "Year 0, M1 5"},   {30.5f, "Year 0, M2 1"},
        {719.6f, "Year 2, M1 1"},
    };
    for (const auto& [count, date] : cases) EXPECT_EQ(Days::DateOf(count), date) << count;
    // The root is global, so it is put back for the tests that follow.
    engine::Paths::SetAssetsRoot({});
}

TEST(Calendar, IncreasesRaiseTheirAmountAndTheLabelFollows) {
    engine::testing::Harness h;
    GameStats::SetState(GameStatsDefault::Default());
    Days days;
    std::vector<float> raised;
    days.OnIncrease.Add([&](float v) { raised.push_back(v); });

    engine::SceneObject* label = engine::Instantiate("UI/DaysView");
    ASSERT_NE(label, nullptr);
    auto* view = label->GetComponent<DaysView>();
    ASSERT_NE(view, nullptr);
    // Init ties the view to this calendar; the frame after it lets the label fill in before its
    // text is read.
    view->Init(days);
    h.Step();
    engine::Text* text = label->FindChild("Date")->GetComponent<engine::Text>();
    const std::string first = text->GetText();
    EXPECT_EQ(first, days.Date());
    EXPECT_EQ(first, Days::DateOf(0));

    // The event carries the amount added, not the new total, and fires even though 0.1 still
    // rounds to day 0.
    days.Increase(0.1f);
    EXPECT_EQ(raised, std::vector<float>{0.1f});
    EXPECT_FLOAT_EQ(GameStats::Get("Days"), 0.1f);
    EXPECT_EQ(text->GetText(), first);  // the rounded count did not move
    // The total is now 1.1, which rounds to 1, so the label moves on by one day.
    days.Increase(1);
    EXPECT_EQ(text->GetText(), Days::DateOf(1.1f));
    EXPECT_NE(text->GetText(), first);

    // A destroyed label hears nothing more.
    engine::World::Current().Destroy(label);
    h.Step();
    days.Increase(1);
    // The test's own listener heard all three increases, so the event still fired after the label
    // was gone. The error count below shows that no handler of the label failed on it.
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_EQ(h.Logs().Count(engine::LogLevel::Error), 0);
    GameStats::ClearState();
}

TEST(Calendar, ALabelOutlivingItsCalendarIsSafe) {
    engine::testing::Harness h;
    GameStats::SetState(GameStatsDefault::Default());
    engine::SceneObject* label = engine::Instantiate("UI/DaysView");
    ASSERT_NE(label, nullptr);
    {
        // The inner scope ends the calendar first, so destroying the label afterwards has to cope
        // with a subscription whose source no longer exists.
        Days days;
        label->GetComponent<DaysView>()->Init(days);
        h.Step();
    }
    engine::World::Current().Destroy(label);
    h.Step();
    GameStats::ClearState();
}

}  // namespace
