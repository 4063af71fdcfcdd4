// The designers' balancing screen: with the shipped settings each table's first and last rows are
// what the economy functions give, and the tables follow a setting that changes.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/Balancing.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/testing/Harness.h"
#include "ids/SetId.h"
#include "state/MercData.h"
#include "state/MoneyHelper.h"
#include "state/MoneySettings.h"
#include "state/NpcFighterDataStru.h"
#include "state/NpcHelper.h"
#include "state/StatsHelper.h"

namespace {

// Splits a column's text at its line breaks, one entry per row. A null text reads as an empty
// string and gives no rows, and a final line break adds no empty row: "a\nb\n" gives two.
std::vector<std::string> Rows(const engine::Ref<engine::Text>& t) {
    std::vector<std::string> rows;
    std::istringstream in(t ? t->GetText() : "");
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    return rows;
}

// Turns an amount into the money text the columns are expected to hold, so the tests compare
// strings and not floats.
std::string Tier(float copper) {
    return resources::MoneyHelper::GetRelative(copper).ToString();
}

class BalancingScreen : public ::testing::Test {
protected:
    // Builds the screen under an inactive root, so that its fifteen text fields are all assigned
    // before the root is activated and the first frame runs. Activating earlier would let the
    // screen start with empty fields.
    BalancingScreen() {
        engine::SceneObject* root = engine::SceneObject::Create("Balancing");
        root->SetActive(false);
        screen = root->AddComponent<Balancing>();
        // Looping over the addresses of the fields lets one statement give each its own text
        // object.
        for (engine::Ref<engine::Text>* field :
             {&screen->meleeTitle, &screen->meleeCost, &screen->stageNum, &screen->stageGain,
              &screen->mercTitle, &screen->mercCost, &screen->merc2Title, &screen->merc2Cost,
              &screen->statsTitle, &screen->statsValue1, &screen->statsValue2, &screen->mercPattern,
              &screen->mercValue, &screen->homeTitle, &screen->homeCost})
            *field = engine::SceneObject::Create("Column", root)->AddComponent<engine::Text>();
        root->SetActive(true);
        h.Step();
        // Looked up only after the step, because the screen itself makes the settings. The result
        // may be null, so each test asserts it before use.
        settings = h.GetWorld().FindObjectOfType<resources::MoneySettings>();
    }
    // GoogleTest builds a new fixture for each test, so a setting changed in one test does not
    // reach the other. The two pointers below own nothing and are good only while this world
    // lives.
    engine::testing::Harness h;
    Balancing* screen = nullptr;
    resources::MoneySettings* settings = nullptr;
};

TEST_F(BalancingScreen, EachTableStartsAndEndsOnTheEconomysOwnValues) {
    ASSERT_NE(settings, nullptr) << "the shipped settings, made by the screen itself";
    const resources::MoneySettings& m = *settings;
    // The row count and the arguments to Get must agree. Melee runs over indices 1 to 11, so 11
    // rows; home over 0 to 37, so 38; stages show every second index from 0 to 84, so 84 / 2 + 1 =
    // 43 rows.
    struct Table {
        const char* name;
        engine::Ref<engine::Text> titles, values;
        size_t rows;
        std::string firstTitle, firstValue, lastTitle, lastValue;
    } const tables[] = {
        {"melee", screen->meleeTitle, screen->meleeCost, 11, "Leather", Tier(m.equipmentMelee.Get(1, 12, 1)),
         "Black", Tier(m.equipmentMelee.Get(11, 12, 1))},
        {"home", screen->homeTitle, screen->homeCost, 38, "Step 0", Tier(m.homeUpgrade.Get(0, 38, 1)),
         "Step 37", Tier(m.homeUpgrade.Get(37, 38, 1))},
        {"stages", screen->stageNum, screen->stageGain, 43, "0", Tier(m.battleWon.Get(0, 86, 1)), "84",
         Tier(m.battleWon.Get(84, 86, 1))},
        {"hire lowest", screen->mercTitle, screen->mercCost, 20, "Hire count 0",
         Tier(m.hireMerc.Get(0, 20, m.mercCoef.min)), "Hire count 19",
         Tier(m.hireMerc.Get(19, 20, m.mercCoef.min))},
        {"hire highest", screen->merc2Title, screen->merc2Cost, 20, "Hire count 0",
         Tier(m.hireMerc.Get(0, 20, m.mercCoef.max)), "Hire count 19",
         Tier(m.hireMerc.Get(19, 20, m.mercCoef.max))},
        {"relations", screen->mercPattern, screen->mercValue, 11,
         "Level 0 " + engine::Localization::Get("Town/Tavern/MercRelation") + " " +
             std::to_string(Merc::MercData::RelationLevel(0)),
         std::to_string(Merc::MercData::RelationLevel(0)),
         "Level 10 " + engine::Localization::Get("Town/Tavern/MercRelation") + " " +
             std::to_string(Merc::MercData::RelationLevel(10)),
         std::to_string(Merc::MercData::RelationLevel(10))},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        const std::vector<std::string> titles = Rows(t.titles), values = Rows(t.values);
        // The counts are asserted, not just expected, because front() and back() on an empty
        // vector are undefined. Rows between the first and the last are only counted.
        ASSERT_EQ(titles.size(), t.rows);
        ASSERT_EQ(values.size(), t.rows);
        EXPECT_EQ(titles.front(), t.firstTitle);
        EXPECT_EQ(values.front(), t.firstValue);
        EXPECT_EQ(titles.back(), t.lastTitle);
        EXPECT_EQ(values.back(), t.lastValue);
    }
    // The expected figures are computed from a fighter built here: damage is checked at level 0 in
    // the first row, health at level 400 in the last.
    const Combat::NpcFighterDataStru foe(::Race::Vize, 1, 1, ::SfxAtk::Arrow);
    const std::vector<std::string> levels = Rows(screen->statsTitle), damage = Rows(screen->statsValue1),
                                   health = Rows(screen->statsValue2);
    ASSERT_EQ(levels.size(), 17u);
    EXPECT_EQ(levels.back(), "Level 400");
    EXPECT_EQ(damage.front(), StatsHelper::FormatDmg(NpcHelper::Power(foe, 0)) + " Dmg");
    EXPECT_EQ(health.back(), StatsHelper::FormatDmg(NpcHelper::Health(foe, 400)) + " HP");
}

TEST_F(BalancingScreen, TheTablesFollowASettingThatChanges) {
    ASSERT_NE(settings, nullptr);
    const std::string before = Rows(screen->stageGain).back();
    // The comparison is between formatted texts, so the change is made large enough to show in
    // them.
    settings->battleWon.priceMax *= 1000;
    h.Step();
    EXPECT_NE(Rows(screen->stageGain).back(), before);
    // The expected text is computed from the changed settings, so a row that merely became
    // different, but wrong, still fails.
    EXPECT_EQ(Rows(screen->stageGain).back(), Tier(settings->battleWon.Get(84, 86, 1)));
}

}  // namespace
