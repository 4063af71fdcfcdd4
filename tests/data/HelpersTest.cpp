// Money in its currency tiers, the icons of skills and stats, the pet's experience.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "presentation/Icons.h"
#include "state/MoneyHelper.h"
#include "state/XPSettings.h"
#include "state/XpPet.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"
#include "state/PetState.h"
#include "ids/MedalId.h"

namespace gametest {
namespace {

using resources::MoneyHelper;

// Each tier is worth 1000 of the one below, and the text is the amount divided by its tier's
// worth, then rounded. So 999999 stays in tier 1 as 999.999, which two decimals turn into 1000.
// Tier 6 is the last: 2.5e24 is divided by 1e18 and reads 2500000.
TEST(MoneyHelper, AmountsReadInTheirOwnTierWithHalvesToEven) {
    struct Case {
        float copper;
        int decimals;
        const char* text;
        int tier;
    };
    const Case cases[] = {
        {0, 2, "0", 0},
        {999.9f, 2, "999.9", 0},
        {1000, 2, "1", 1},
        {1500, 2, "1.5", 1},
        {1234, 2, "1.23", 1},
        {2000, 2, "2", 1},
        {999999, 2, "1000", 1},  // the tier is chosen
                                 // before the rounding
        {1000000, 2, "1", 2},
        {1500000, 2, "1.5", 2},
        {1125, 2, "1.12", 1},  // 1.125: half to even
        {1135, 2, "1.14", 1},
        {2.5e24f, 2, "2500000", 6},
        {1e18f, 0, "1", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoneyHelper::FormatString(c.copper, "", c.decimals), c.text) << c.copper;
        EXPECT_EQ(MoneyHelper::GetCurrency(c.copper), c.tier) << c.copper;
    }
    // The second argument is put in front of the number, and no unit is added after it.
    EXPECT_EQ(MoneyHelper::FormatString(1500, "x", 2), "x1.5");
    // Read in another tier: the amount in that tier's units, rounded the same way.
    EXPECT_EQ(MoneyHelper::FormatStringIn(402, 1, "", 3), "0.402");
    // 2402 in tier 1 is 2.402, which two decimals make 2.40, and the trailing zero is dropped. The
    // next line stays in tier 1 although the amount alone would read in tier 2.
    EXPECT_EQ(MoneyHelper::FormatStringIn(2402, 1, "", 2), "2.4");
    EXPECT_EQ(MoneyHelper::FormatStringIn(2500000, 1, "", 3), "2500");
    // A negative amount falls into the lowest tier instead of giving an index below zero.
    EXPECT_EQ(MoneyHelper::GetCurrency(-5), 0);
    // Gold is tier 2, so 2 is multiplied by 1000 twice; GetRelative on the next line goes the
    // other way.
    EXPECT_FLOAT_EQ(MoneyHelper::GetAbsolute(2, resources::CurrencyId::Gold), 2000000);
    EXPECT_EQ(MoneyHelper::GetRelative(1500000).ToString(), "1.5 Gold");
}

class DataHelpers : public GameTest {};

// The tier number ends the picture's name and the flag picks the big version: 1500 is tier 1, so
// moneyBig1. 1e19 is past the last tier's start and still gets picture 6.
TEST_F(DataHelpers, CurrencyIconsAreTheTiersOwnPictures) {
    engine::Sprite* silver = MoneyHelper::GetCurrencyIcon(1500, true);
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(silver->ResourcePath(), "Sprites/Resources/moneyBig1");
    ASSERT_NE(MoneyHelper::GetCurrencyIcon(999999, false), nullptr);
    EXPECT_EQ(MoneyHelper::GetCurrencyIcon(999999, false)->ResourcePath(), "Sprites/Resources/money1");
    EXPECT_EQ(MoneyHelper::GetCurrencyIcon(1e19f, true)->ResourcePath(), "Sprites/Resources/moneyBig6");
}

TEST_F(DataHelpers, IconsOfEveryKind) {
    struct Case {
        engine::Sprite* sprite;
        const char* path;
    } cases[] = {
        {Icons::GetCards(3, true), "Sprites/Cards/CardLiteRank3"},
        {Icons::GetCards(3, false), "Sprites/Cards/CardRank3"},
        {Icons::GetStatsFrameRank(5), "Sprites/Cards/StatsFrameRank5"},
        {Icons::Get(TrophyId::LostChild2), "Sprites/Trophy/LostChildBoy"},
        {Icons::Get(TrophyId::LostChild15), "Sprites/Trophy/LostChildGirl"},
        {Icons::Get(TrophyId::Friend3), "Sprites/Trophy/Friend3"},
        {Icons::Get(Fishing::CatchId::Golden, true), "Sprites/Fish/Blur/GoldenBlur"},
        {Icons::Get(Fishing::CatchId::Golden, false), "Sprites/Fish/Golden"},
        {Icons::Get(6, ShellType::B), "Sprites/Shells/ShellB6"},
        {Icons::GetMedal("Medal0"), "Sprites/Medals/Medal0"},
        {Icons::GetMedal("MedalIcon" + engine::Str(MedalId::ComboStar)), "Sprites/Medals/MedalIconComboStar"},
    };
    for (auto& c : cases) {
        ASSERT_NE(c.sprite, nullptr) << c.path;
        EXPECT_EQ(c.sprite->ResourcePath(), c.path);
    }
    // Builds the expected path from the enum's own name, so a new SkillId needs a sprite of the
    // same name.
    for (SkillId id : engine::EnumValues<SkillId>())
        EXPECT_EQ(Icons::Get(id)->ResourcePath(), "Sprites/Skills/" + engine::Str(id));
    // Ranks past the last picture and the None medal give null rather than a substitute, so
    // callers have to check.
    EXPECT_EQ(Icons::Get(7, ShellType::A), nullptr);
    EXPECT_EQ(Icons::GetCards(6, false), nullptr);
    EXPECT_EQ(Icons::GetMedal("MedalIconNone"), nullptr);
}

TEST_F(DataHelpers, SkillAndStatIcons) {
    ASSERT_NE(Icons::Get(SkillId::Fireball), nullptr);
    EXPECT_EQ(Icons::Get(SkillId::Fireball)->ResourcePath(), "Sprites/Skills/Fireball");
    EXPECT_EQ(Icons::Get(SkillId::BlockStack)->ResourcePath(), "Sprites/Skills/BlockStack");
    ASSERT_NE(Icons::Get(MainStats::Agility), nullptr);
    // Unlike the None medal, MainStats::None has a picture of its own.
    ASSERT_NE(Icons::Get(MainStats::None), nullptr);
    EXPECT_EQ(Icons::Get(MainStats::None)->ResourcePath(), "Sprites/StatsIcons/None");
}

// The experience object follows the pet state's change event, so it gets its value when a pet is
// equipped, not when a record is edited.
TEST(PetExperience, FollowsTheEquippedPet) {
    Pet::PetState pets;
    pets.SetState(Pet::PetState::DefaultState());
    engine::testing::Harness harness;
    auto* settings = engine::SceneObject::Create("XPSettings")->AddComponent<resources::XPSettings>();
    resources::XpCoef coef;
    resources::XpPet xp;
    xp.Init(settings, coef, pets);
    xp.Init(settings, coef, pets);  // subscribed once
    int increased = 0;
    xp.Increased.Add([&] { ++increased; });
    // Writes the field directly, which raises no event; the 250 is picked up by SetEquipped on the
    // next line, and that is the single increase counted below.
    pets.Get(NpcId::FoxHill).totalXp = 250;
    pets.SetEquipped(NpcId::FoxHill);
    EXPECT_FLOAT_EQ(xp.Value(), 250);
    EXPECT_EQ(increased, 1);  // one Change, one update (Init twice did not subscribe twice)
    pets.SetEquipped(NpcId::None);
    EXPECT_FLOAT_EQ(xp.Value(), 250);  // no pet: nothing changes
    EXPECT_EQ(increased, 1);
}

}  // namespace
}  // namespace gametest
