// Loot counts by source and kind, the split of an amount into pieces, the mushroom's counts and
// the sound of what the hero obtains.

#include <gtest/gtest.h>

#include "state/LootData.h"
#include "engine/core/Log.h"
#include "state/EquipmentIds.h"
#include "state/ItemHelper.h"
#include "presentation/Sfx.h"

namespace {

using resources::LootCount;
using resources::LootData;
using resources::LootSource;
using resources::LootType;

TEST(LootCounts, AmountsSplitIntoPieces) {
    LootData data;
    struct Case {
        LootType type;
        float value;
        LootSource src;
        // Zero or more fixes the number of pieces, and zero means none at all. With -1 the count
        // comes from the loot data.
        int overrideNb;
        int pieces;
        // The amount divided by the pieces, rounded to a whole number and never below 1. The
        // pieces need not add up to the amount: 5000 in 12 pieces is 416.67, so each is worth 417
        // and together they make 5004.
        float pieceValue;
    } cases[] = {
        {LootType::Money, 5, LootSource::Enemy, 3, 3, 2},        // 5 / 3 rounds to 2: six in all
        {LootType::Money, 1, LootSource::Enemy, 3, 3, 1},        // never below one copper
        {LootType::Money, 999, LootSource::Catch, -1, 12, 83},   // top of the copper tier
        {LootType::Money, 1000, LootSource::Catch, -1, 4, 250},  // one silver: back to the minimum
        {LootType::Money, 5000, LootSource::Chest, -1, 12, 417},
        {LootType::Money, 0, LootSource::Purse, 5, 5, 1},  // the museum purse when empty
        {LootType::Money, 10, LootSource::Dialog, -1, 1, 10},
        {LootType::Money, 5, LootSource::Chest, 0, 0, 1},   // no piece at all
        {LootType::Xp, 2.5f, LootSource::Dialog, 1, 1, 2},  // halves go to the even neighbour
        {LootType::Xp, 7, LootSource::Dialog, 2, 2, 4},     // 3.5 -> 4
    };
    for (auto& c : cases) {
        const int n = LootCount::NbPieces(data, c.type, c.value, c.src, c.overrideNb);
        EXPECT_EQ(n, c.pieces) << c.value << " " << engine::Str(c.src);
        // With no pieces there is nothing to divide by, so the value given in that row is not
        // compared.
        if (n > 0) {
            EXPECT_FLOAT_EQ(LootCount::PieceValue(c.value, n), c.pieceValue) << c.value;
        }
    }
    // Without an override an enemy's count is drawn at random, so it is tried 200 times against
    // its range: 1 to 4 for money, 3 to 6 for experience. Only the bounds are checked, not that
    // each count turns up.
    for (int i = 0; i < 200; ++i) {
        const int money = LootCount::NbPieces(data, LootType::Money, 50, LootSource::Enemy, -1);
        const int xp = LootCount::NbPieces(data, LootType::Xp, 50, LootSource::Enemy, -1);
        EXPECT_TRUE(money >= 1 && money <= 4) << money;
        EXPECT_TRUE(xp >= 3 && xp <= 6) << xp;
    }
}

TEST(LootCounts, MushroomCountsAndBadRarities) {
    LootData data;
    struct Case {
        int rarity;
        int money, xp;
        int clamped;
    } cases[] = {{1, 4, 5, 1}, {2, 17, 17, 2}, {3, 30, 30, 3}, {0, 4, 5, 1}, {7, 30, 30, 3}};
    for (auto& c : cases) {
        // A new capture for each case, so errors from an earlier bad rarity are not counted again.
        engine::LogCapture logs;
        // MushyCount corrects the rarity in the caller's variable: 0 becomes 1 and 7 becomes 3. It
        // is set back before the second call, so that call meets the bad value too and logs its
        // own error, which makes two.
        int r = c.rarity;
        EXPECT_EQ(LootCount::MushyCount(data, LootType::Money, r), c.money) << c.rarity;
        EXPECT_EQ(r, c.clamped);
        r = c.rarity;
        EXPECT_EQ(LootCount::MushyCount(data, LootType::Xp, r), c.xp) << c.rarity;
        EXPECT_EQ(logs.Count(engine::LogLevel::Error), c.rarity == c.clamped ? 0 : 2) << c.rarity;
    }
}

TEST(LootCounts, PairsOutsideTheTableGiveOnePiece) {
    LootData data;
    engine::LogCapture logs;
    EXPECT_FALSE(data.Has(LootSource::Dialog, LootType::Money));
    // A pair missing from the table logs an error that names the source and yields a range ending
    // at 1, so the caller still gets a usable count. The capture has to exist before this call.
    EXPECT_EQ(data.Get(LootSource::Dialog, LootType::Money).Max(), 1.0f);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Dialog"));
    EXPECT_EQ(data.Get(LootSource::Chest, LootType::Money).Max(), 40.0f);
}

// The item counts only in the Item rows and the equipment only in the Equipment rows; elsewhere
// they are filler. A ring sounds the same as an item or as equipment, and different armour parts
// share one sound.
TEST(LootSounds, WhatTheHeroObtains) {
    struct Case {
        LootType type;
        ItemId item;
        EquipmentIds equip;
        const char* sound;
    } cases[] = {
        {LootType::Money, ItemId::Clover, {}, "ObtainMoney"},
        {LootType::Xp, ItemId::Clover, {}, "ObtainXp"},
        {LootType::Item, ItemId::RingBIron, {}, "EquipRing"},
        {LootType::Item, ItemId::Potion1, {}, "ObtainPotion"},
        {LootType::Item, ItemHelper::Books().front(), {}, "ObtainBook"},
        {LootType::Item, ItemId::Clover, {}, "ObtainConsumable"},
        {LootType::Equipment, ItemId::Clover, EquipmentIds("Bow", SetId::Iron), "EquipBow"},
        {LootType::Equipment, ItemId::Clover, EquipmentIds("Throw", SetId::Iron), "EquipThrow"},
        {LootType::Equipment, ItemId::Clover, EquipmentIds("Sword", SetId::Iron), "EquipMelee"},
        {LootType::Equipment, ItemId::Clover, EquipmentIds("Shoulder1", SetId::Iron), "EquipArmor"},
        {LootType::Equipment, ItemId::Clover, EquipmentIds("Body", SetId::Iron), "EquipArmor"},
        {LootType::Equipment, ItemId::Clover, EquipmentIds("RingA", SetId::Iron), "EquipRing"},
    };
    for (auto& c : cases) EXPECT_EQ(Sfx::LootSound(c.type, c.item, c.equip), c.sound) << c.sound;
}

}  // namespace
