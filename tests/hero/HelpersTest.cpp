// Equipment and item terms, stat ranks, skill cooldowns.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/render/Sprite.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentIds.h"
#include "state/EquipmentState.h"
#include "state/ItemHelper.h"
#include "state/ItemState.h"
#include "state/RingStats.h"
#include "state/SkillState.h"
#include "state/SkillStats.h"
#include "state/StatsRankHelper.h"
#include "state/VizeSkin.h"

namespace gametest {
namespace {

class HeroHelpers : public GameTest {};

TEST_F(HeroHelpers, EquipmentIdsTermsAndSprites) {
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
    // A ring's attachment equals its full id, which is why it can serve as the key here. The
    // gloves' attachment, "Iron", could not.
    EXPECT_EQ(EquipmentHelper::GetRingEffectTerm(ring.Attachment), "Equipment/RingEffect/FirstSpellMega");
    AllowLogs();  // a ring the table lacks is logged
    EXPECT_EQ(EquipmentHelper::GetRingEffectTerm("RingANothing"), "Equipment/RingEffect/None");
    EXPECT_EQ(EquipmentHelper::GetSet("Stick"), SetId::Basic);
    EXPECT_EQ(EquipmentHelper::GetSet("RingBMageDark"), SetId::MageDark);
    ASSERT_NE(EquipmentHelper::GetSprite("Shield", SetId::Iron), nullptr);
    // The sprite sits in the folder of its set, and the shield's file carries "ShieldFront"
    // instead of the plain part name.
    EXPECT_EQ(EquipmentHelper::GetSprite("Shield", SetId::Iron)->ResourcePath(),
              "Animation/Character/Vize/Skin/Sets/Iron/ShieldFrontIron");
    EXPECT_EQ(EquipmentHelper::GetSprite("Nothing", SetId::Iron), nullptr);

    // The middle of the term depends on the kind of item: Unique for the flute, Consumable for the
    // potion. A ring held as an item takes its name from the equipment terms instead.
    EXPECT_EQ(ItemHelper::GetNameTerm(ItemId::Flute), "Items/Name/Unique/Flute");
    EXPECT_EQ(ItemHelper::GetDescTerm(ItemId::Potion1), "Items/Description/Consumable/Potion1");
    EXPECT_EQ(ItemHelper::GetNameTerm(ItemId::RingBIron), "Equipment/Name/RingBIron");
    EXPECT_TRUE(ItemHelper::IsQuest(ItemId::QuestItem3));
    EXPECT_FALSE(ItemHelper::IsQuest(ItemId::Rod1));
}

// A step belongs to the rank it opens: 349 is rank 0 and 350 is rank 1. Values above the last step
// stay at rank 5, and negative ones at 0.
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
    // Rank 9 lies beyond the top rank, and the call still answers a number.
    EXPECT_EQ(StatsRankHelper::NeededPoint(9), 20000);
}

TEST(SkillStatsTable, CooldownsByNameFromTheLevels) {
    SkillState state;
    state.SetState(SkillState::DefaultState());
    // Left without a loaded state, so the cooldowns are worked out with no equipment owned. The
    // objects passed to RingStats are declared before it and so outlive it.
    EquipmentState equip;
    ItemState items;
    items.SetState(ItemState::DefaultState());
    AnimationArmature::VizeSkin skin;
    RingStats rings(equip, items, skin);
    SkillStats stats;
    stats.Init(state, rings);
    EXPECT_EQ(stats.GetCooldown(SkillId::Bash), 13);
    // Levels change after Init, and the next query must follow: Bash drops from 13 to 10. A
    // cooldown stored during Init would go stale here.
    state.Get(SkillId::Bash).level = 3;
    state.Get(SkillId::Omnivize).level = 2;
    EXPECT_EQ(stats.GetCooldown(SkillId::Bash), 10);
    EXPECT_EQ(stats.GetCooldown(SkillId::Omnivize), 21);
    EXPECT_EQ(stats.GetCooldown(SkillId::Heal), 12);
    EXPECT_EQ(stats.GetCooldown(SkillId::Fireball), 10);
}

}  // namespace
}  // namespace gametest
