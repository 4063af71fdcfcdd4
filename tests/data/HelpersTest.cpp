// What the toolkit relies on of the later subsystems: money in its currency tiers, equipment and
// item terms, stat ranks, skill cooldowns, the pet's experience, and which skill a rank unlocks.

#include <gtest/gtest.h>

#include "Ui2Fixture.h"
#include "data/Icons.h"
#include "data/MoneyHelper.h"
#include "data/XPSettings.h"
#include "data/XpPet.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"
#include "hero/EquipmentHelper.h"
#include "hero/EquipmentIds.h"
#include "hero/EquipmentState.h"
#include "hero/HeroState.h"
#include "hero/ItemState.h"
#include "hero/RingStats.h"
#include "hero/ItemHelper.h"
#include "hero/SkillState.h"
#include "hero/SkillStats.h"
#include "hero/StatsRankHelper.h"
#include "presentation/VizeSkin.h"
#include "town/PetState.h"
#include "training/MedalId.h"
#include "ui/PopupSkill.h"

namespace ui2 {
namespace {

using resources::MoneyHelper;
using RUzevivur::UI::PopupSkill;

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
    EXPECT_EQ(MoneyHelper::FormatString(1500, "x", 2), "x1.5");
    EXPECT_EQ(MoneyHelper::GetCurrency(-5), 0);
    EXPECT_FLOAT_EQ(MoneyHelper::GetAbsolute(2, resources::CurrencyId::Gold), 2000000);
    EXPECT_EQ(MoneyHelper::GetRelative(1500000).ToString(), "1.5 Gold");
}

class ServicesWorld : public Ui2Test {};

TEST_F(ServicesWorld, CurrencyIconsAreTheTiersOwnPictures) {
    engine::Sprite* silver = MoneyHelper::GetCurrencyIcon(1500, true);
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(silver->ResourcePath(), "Sprites/Resources/moneyBig1");
    ASSERT_NE(MoneyHelper::GetCurrencyIcon(999999, false), nullptr);
    EXPECT_EQ(MoneyHelper::GetCurrencyIcon(999999, false)->ResourcePath(), "Sprites/Resources/money1");
    EXPECT_EQ(MoneyHelper::GetCurrencyIcon(1e19f, true)->ResourcePath(), "Sprites/Resources/moneyBig6");
}

TEST_F(ServicesWorld, EquipmentIdsTermsAndSprites) {
    EquipmentIds gloves("Hand1", SetId::Iron);
    EXPECT_EQ(gloves.Full, "Hand1Iron");
    EXPECT_EQ(gloves.Attachment, "Iron");
    EXPECT_EQ(gloves.Slot.value_or(""), "Hand1");
    EquipmentIds sword("Sword", SetId::Bone);
    EXPECT_EQ(sword.Attachment, "SwordBone");
    EXPECT_EQ(sword.Slot.value_or(""), "Weapon");
    EquipmentIds ring("RingB", SetId::MageDark);
    EXPECT_TRUE(ring.IsRing());
    EXPECT_FALSE(ring.Slot.has_value());
    EXPECT_EQ(EquipmentHelper::GetRingEffectTerm(ring.Attachment), "Equipment/RingEffect/FirstSpellMega");
    AllowErrors();  // a ring the table lacks is logged
    EXPECT_EQ(EquipmentHelper::GetRingEffectTerm("RingANothing"), "Equipment/RingEffect/None");
    EXPECT_EQ(EquipmentHelper::GetSet("Stick"), SetId::Basic);
    EXPECT_EQ(EquipmentHelper::GetSet("RingBMageDark"), SetId::MageDark);
    ASSERT_NE(EquipmentHelper::GetSprite("Shield", SetId::Iron), nullptr);
    EXPECT_EQ(EquipmentHelper::GetSprite("Shield", SetId::Iron)->ResourcePath(),
              "Animation/Character/Vize/Skin/Sets/Iron/ShieldFrontIron");
    EXPECT_EQ(EquipmentHelper::GetSprite("Nothing", SetId::Iron), nullptr);

    EXPECT_EQ(ItemHelper::GetNameTerm(ItemId::Flute), "Items/Name/Unique/Flute");
    EXPECT_EQ(ItemHelper::GetDescTerm(ItemId::Potion1), "Items/Description/Consumable/Potion1");
    EXPECT_EQ(ItemHelper::GetNameTerm(ItemId::RingBIron), "Equipment/Name/RingBIron");
    EXPECT_TRUE(ItemHelper::IsQuest(ItemId::QuestItem3));
    EXPECT_FALSE(ItemHelper::IsQuest(ItemId::Rod1));
}

TEST_F(ServicesWorld, IconsOfEveryKind) {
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
    for (SkillId id : engine::EnumValues<SkillId>())
        EXPECT_EQ(Icons::Get(id)->ResourcePath(), "Sprites/Skills/" + engine::Str(id));
    EXPECT_EQ(Icons::Get(7, ShellType::A), nullptr);
    EXPECT_EQ(Icons::GetCards(6, false), nullptr);
    EXPECT_EQ(Icons::GetMedal("MedalIconNone"), nullptr);
}

TEST_F(ServicesWorld, SkillAndStatIcons) {
    ASSERT_NE(Icons::Get(SkillId::Fireball), nullptr);
    EXPECT_EQ(Icons::Get(SkillId::Fireball)->ResourcePath(), "Sprites/Skills/Fireball");
    EXPECT_EQ(Icons::Get(SkillId::BlockStack)->ResourcePath(), "Sprites/Skills/BlockStack");
    ASSERT_NE(Icons::Get(MainStats::Agility), nullptr);
    ASSERT_NE(Icons::Get(MainStats::None), nullptr);
    EXPECT_EQ(Icons::Get(MainStats::None)->ResourcePath(), "Sprites/StatsIcons/None");
}

TEST(StatsRank, RanksFromTheSteps) {
    struct Case {
        float value;
        int rank;
    };
    for (Case c : {Case{349, 0}, Case{350, 1}, Case{2999, 1}, Case{3000, 2}, Case{49999, 4}, Case{50000, 5},
                   Case{1e6f, 5}, Case{-3, 0}})
        EXPECT_EQ(StatsRankHelper::Rank(MainStats::Melee, c.value), c.rank) << c.value;
    EXPECT_EQ(StatsRankHelper::Rank(MainStats::None, 1e6f), 0);
    EXPECT_EQ(StatsRankHelper::NeededPoint(0), 350);
    EXPECT_EQ(StatsRankHelper::NeededPoint(4), 30000);
    EXPECT_EQ(StatsRankHelper::NeededPoint(9), 20000);
}

// Which active skill a stat's rank unlocks: the first of the active list whose category and
// unlock rank match; Omnivize for any stat at rank 5 while exactly one stat has the highest rank.
TEST(PopupSkillChoice, TheSkillOfEachStatAndRank) {
    HeroState hero;
    hero.SetStats(HeroState::DefaultStats());
    struct Case {
        MainStats stat;
        int rank;
        std::optional<SkillId> skill;
    };
    const Case cases[] = {
        {MainStats::Melee, 0, SkillId::WeaponSpecial}, {MainStats::Melee, 1, SkillId::Bash},
        {MainStats::Melee, 2, std::nullopt},           {MainStats::Range, 2, SkillId::Poison},
        {MainStats::Magic, 1, SkillId::Fireball},      {MainStats::Magic, 3, SkillId::Thunder},
        {MainStats::Defense, 3, SkillId::Shield},      {MainStats::Agility, 4, SkillId::Heal},
        {MainStats::Agility, 0, std::nullopt},         {MainStats::Melee, 5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupSkill::SkillFor(c.stat, c.rank), c.skill) << engine::Str(c.stat) << c.rank;

    hero.Stats()["Magic"] = 50000;  // one stat at the highest rank
    EXPECT_EQ(StatsRankHelper::NbRankMax(), 1);
    EXPECT_EQ(PopupSkill::SkillFor(MainStats::Defense, 5), SkillId::Omnivize);
    EXPECT_EQ(PopupSkill::SkillFor(MainStats::Magic, 5), SkillId::Omnivize);
    hero.Stats()["Range"] = 60000;  // a second one: Omnivize is no longer offered
    EXPECT_EQ(PopupSkill::SkillFor(MainStats::Magic, 5), std::nullopt);
}

TEST(SkillStatsTable, CooldownsByNameFromTheLevels) {
    SkillState state;
    state.SetState(SkillState::DefaultState());
    EquipmentState equip;
    ItemState items;
    items.SetState(ItemState::DefaultState());
    AnimationArmature::VizeSkin skin;
    RingStats rings(equip, items, skin);
    SkillStats stats;
    stats.Init(state, rings);
    EXPECT_EQ(stats.GetCooldown(SkillId::Bash), 13);
    state.Get(SkillId::Bash).level = 3;
    state.Get(SkillId::Omnivize).level = 2;
    EXPECT_EQ(stats.GetCooldown(SkillId::Bash), 10);
    EXPECT_EQ(stats.GetCooldown(SkillId::Omnivize), 21);
    EXPECT_EQ(stats.GetCooldown(SkillId::Heal), 12);
    EXPECT_EQ(stats.GetCooldown(SkillId::Fireball), 10);
}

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
    pets.Get(NpcId::FoxHill).totalXp = 250;
    pets.SetEquipped(NpcId::FoxHill);
    EXPECT_FLOAT_EQ(xp.Value(), 250);
    EXPECT_EQ(increased, 1);  // one Change, one update (Init twice did not subscribe twice)
    pets.SetEquipped(NpcId::None);
    EXPECT_FLOAT_EQ(xp.Value(), 250);  // no pet: nothing changes
    EXPECT_EQ(increased, 1);
}

}  // namespace
}  // namespace ui2
