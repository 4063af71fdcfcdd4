// Stat ranks and stat texts: points inside a rank, the display rules chosen by a statistic's name,
// damage figures, statistics read by name, and the skill statistic row.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/di/Contexts.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "state/HeroState.h"
#include "ui/SkillStatsView.h"
#include "state/StatsHelper.h"
#include "state/StatsRankHelper.h"
#include "library/TextFormat.h"

namespace {

// The harness stays alive for the whole test, and English is set first because the expected texts
// depend on the language. If it cannot be set, the assertion in SetUp keeps the test body from
// running.
struct StatsTexts : ::testing::Test {
    engine::testing::Harness harness;
    void SetUp() override { ASSERT_TRUE(engine::Localization::SetLanguage("English")); }
};

TEST_F(StatsTexts, TheRuleIsChosenByTheStatisticsName) {
    const std::string turn = Loc::Get("Common/Turn"), turns = Loc::Get("Common/Turns");
    const std::string seconds = Loc::Get("Common/SecondsShort");
    // An empty word would make the expected texts below meaningless.
    ASSERT_FALSE(turn.empty());
    struct Case {
        const char* id;
        float value;
        bool variation;
        std::string text;
    };
    // The rows pin which part of a name wins. Coef beats Dmg, so SuperCritDmgCoef reads x2.3. Bash
    // counts its cooldown in turns, Block and Range in seconds, and both 1 and -1 take the
    // singular. HealRatio, Armor and SpellChargeSpeed are fractions, so 0.125 becomes 12.5%, while
    // CriticalChance is already a percentage. A variation adds a plus sign to a gain.
    const Case cases[] = {
        {"MeleeDmgCoef", 1.2f, false, "x1.2"},
        {"SuperCritDmgCoef", 2.3f, false, "x2.3"},  // a coefficient, not a damage
        {"ShieldSuperDuration", 6, false, "6 " + turns},
        {"BashCooldown", 1, false, "1 " + turn},
        {"BashCooldown", -1, true, "-1 " + turn},
        {"BlockCooldown", 21.25f, false, "21.25 " + seconds},
        {"RangeCooldown", 18.7f, false, "18.7 " + seconds},
        {"CriticalChance", 12.5f, true, "+12.5%"},
        {"CriticalChance", -0.5f, true, "-0.5%"},
        {"HealRatio", 0.3f, false, "30%"},
        {"Armor", 0.125f, false, "12.5%"},
        {"SpellChargeSpeed", 1.5f, false, "150%"},
        {"MeleeDmg", 1234.4f, false, "1,234"},
        {"RangeStack", 3, true, "+3"},
        {"Health", 12345.678f, false, "12,346"},
    };
    for (const Case& c : cases) EXPECT_EQ(StatsHelper::Format(c.id, c.value, c.variation), c.text) << c.id;
}

TEST_F(StatsTexts, DamageFiguresAreWholeNumbersWithGroupedThousands) {
    struct Case {
        float value;
        const char* text;
    };
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4.
    for (Case c : {Case{0, "0"}, Case{1234.4f, "1,234"}, Case{2.5f, "2"}, Case{3.5f, "4"}, Case{0.4f, "0"},
                   Case{1234567, "1,234,567"}})
        EXPECT_EQ(StatsHelper::FormatDmg(c.value), c.text) << c.value;
}

TEST_F(StatsTexts, PointsInsideARankAndToTheNext) {
    struct Case {
        float value;
        float curr;
        int needed;
    };
    // 3500 lies 500 into a rank that starts at 3000. 349.5 is still below the limit of 350 but is
    // shown rounded as 350, while 350 itself starts the next rank at 0. At 60000 no points are
    // counted.
    for (Case c : {Case{3500, 500, 7000}, Case{349.5f, 350, 350}, Case{60000, 0, 20000}, Case{350, 0, 2650}})
        EXPECT_EQ(StatsRankHelper::CurrPoint(MainStats::Melee, c.value), c.curr) << c.value;
    EXPECT_EQ(StatsRankHelper::NeededPoint(MainStats::Melee, 3500), 7000);
    EXPECT_EQ(StatsRankHelper::NeededPoint(5), 20000);
    // Reaching the limit is enough: 340 + 10 = 350 ranks up, 349 does not.
    EXPECT_TRUE(StatsRankHelper::WouldRankUp(MainStats::Melee, 340, 10));
    EXPECT_FALSE(StatsRankHelper::WouldRankUp(MainStats::Melee, 340, 9));
}

TEST_F(StatsTexts, TheHerosRanksTogether) {
    HeroState hero;
    hero.SetStats(HeroState::DefaultStats());
    // The rank functions below take no hero, so the state has to be bound in the project's
    // container before they are called.
    engine::ProjectContext::Get().Container().Bind<HeroState>().FromInstance(&hero).AsSingle();
    for (auto& [name, value] : hero.Stats()) value = 19999;
    EXPECT_FALSE(StatsRankHelper::HasOnePlatinum());
    // At 19999 each of the five stats is at rank 3, one point short of rank 4, so 5 * 3 = 15.
    EXPECT_EQ(StatsRankHelper::TotalRankLevel(), 15);
    hero.Stats().At("Agility") = 20000;
    EXPECT_TRUE(StatsRankHelper::HasOnePlatinum());
    hero.Stats().At("Melee") = 50000;
    // Three stats remain at rank 3, Agility is at 4 and Melee at 5: 9 + 4 + 5 = 18.
    EXPECT_EQ(StatsRankHelper::TotalRankLevel(), 18);
    EXPECT_EQ(StatsRankHelper::NbRankMax(), 1);
}

// Members of every result kind, read by name as the menus do.
struct Probe {
    float ratio = 0.5f;
    // The table is built on the first call and shared by every probe.
    static const RUzevivur::NamedMembers<Probe>& Members() {
        static const auto table = RUzevivur::NamedMembers<Probe>()
                                      .Method("Ratio", [](Probe& p) { return p.ratio; })
                                      .Method("Count", [](Probe&) { return 7; })
                                      .Method("Burns", [](Probe&) { return true; })
                                      .Method("Name", [](Probe&) { return std::string("x"); });
        return table;
    }
    // Gives the name that the error for an unknown statistic prints.
    std::string ToString() const { return "Probe"; }
};

TEST_F(StatsTexts, AStatisticByNameIsAFloatAnIntConvertedOrZero) {
    Probe p;
    EXPECT_FLOAT_EQ(StatsHelper::GetValueFromString(p, "Ratio"), 0.5f);
    EXPECT_FLOAT_EQ(StatsHelper::GetValueFromString(p, "Count"), 7);
    EXPECT_FLOAT_EQ(StatsHelper::GetValueFromString(p, "Burns"), 0);  // a yes/no shows its name alone
    EXPECT_FLOAT_EQ(StatsHelper::GetValueFromString(p, "Name"), 0);
    // A member with no numeric result yields 0 silently; only an unknown name is an error. This
    // check has to come before the lookup of Speed, which logs that very message.
    EXPECT_FALSE(harness.Logs().Contains(engine::LogLevel::Error, "No methods"));
    EXPECT_FLOAT_EQ(StatsHelper::GetValueFromString(p, "Speed"), 0);
    EXPECT_TRUE(harness.Logs().Contains(engine::LogLevel::Error, "No methods Speed was found on Probe"));
}

TEST_F(StatsTexts, TheSkillRowShowsNameValueAndGainAndNoGainTextForNoGain) {
    engine::SceneObject* row = engine::Instantiate(SkillStatsView::TemplatePath);
    ASSERT_NE(row, nullptr);
    auto* view = row->GetComponent<SkillStatsView>();
    ASSERT_NE(view, nullptr);
    // The gain follows the same rule as the value, so 0.05 reads +5%.
    view->UpdateView("HealRatio", 0.3f, 0.05f);
    EXPECT_EQ(view->title->GetText(), "Health restored");
    EXPECT_EQ(view->value->GetText(), "30%");
    EXPECT_EQ(view->valueAdd->GetText(), "+5%");
    // A gain of 0 must also wipe the +5% left from the previous call.
    view->UpdateView("BlockStack", 3, 0);
    EXPECT_EQ(view->value->GetText(), "3");
    EXPECT_EQ(view->valueAdd->GetText(), "");
    // Clearing hides the row, and the next update has to show it again, so a row can be reused.
    view->Clear();
    EXPECT_FALSE(row->ActiveSelf());
    view->UpdateView("BlockStack", 3, 1);
    EXPECT_TRUE(row->ActiveSelf());
    harness.Step(30);
}

}  // namespace
