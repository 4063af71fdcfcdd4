// Rings: which slots count, what a worn ring gives, and the level of the piece in a slot.
#include <gtest/gtest.h>

#include "state/EquipmentState.h"
#include "state/ItemState.h"
#include "state/RingStats.h"
#include "state/HeroSkinDefault.h"
#include "state/VizeSkin.h"

namespace {

// The fixture builds rings last, from the three states declared above it. Tests then change those
// states and ask the same object again, so its answers must follow the current state.
struct Rings : ::testing::Test {
    EquipmentState equip;
    ItemState items;
    AnimationArmature::VizeSkin skin;
    RingStats rings{equip, items, skin};
    void SetUp() override {
        equip.SetState(EquipmentState::DefaultState());
        items.SetState(ItemState::DefaultState());
        skin.SetSlotState(Hero::HeroSkinDefault::Default());
    }
    void Own(ItemId id) { items.State().At(engine::Str(id)) = 1; }
};

TEST_F(Rings, ARingBeyondTheOpenSlotsActsOnlyOnceABookOpensItsSlot) {
    skin.SetAttachment("Ring3", "RingAMageBlue");  // MagicDmgCoef
    EXPECT_EQ(rings.NbSlot(), 2);
    EXPECT_FALSE(rings.Has(RingEffect::MagicDmgCoef));
    // With no active effect a coefficient is the neutral 1, while a reduction is 0.
    EXPECT_FLOAT_EQ(rings.MagicDmgCoef(), 1);
    Own(ItemId::BookRing1);
    EXPECT_EQ(rings.NbSlot(), 3);
    EXPECT_TRUE(rings.Has(RingEffect::MagicDmgCoef));
    EXPECT_FLOAT_EQ(rings.MagicDmgCoef(), 1.2f);
}

TEST_F(Rings, SlotCountsFromTheBooks) {
    struct Case {
        std::vector<ItemId> books;
        int slots;
    };
    // The highest book decides, not how many are owned: books 1 and 2 together give 4 slots, the
    // same as book 2 alone.
    for (const Case& c : {Case{{}, 2}, Case{{ItemId::BookRing2}, 4}, Case{{ItemId::BookRing3}, 5},
                          Case{{ItemId::BookRing1, ItemId::BookRing2}, 4}}) {
        // Clears the books of the previous case, which would otherwise still open slots.
        items.SetState(ItemState::DefaultState());
        for (ItemId b : c.books) Own(b);
        EXPECT_EQ(rings.NbSlot(), c.slots);
    }
}

TEST_F(Rings, EmptySlotsCarryNoEffectAndOneEffectCountsOnce) {
    EXPECT_FALSE(rings.Has(RingEffect::None));
    EXPECT_EQ(rings.CurrRingLevel("Ring1"), 0);
    skin.SetAttachment("Ring1", "RingBBlack");  // MeleeDmgCoef, level 12
    skin.SetAttachment("Ring2", "RingBBlack");
    EXPECT_FALSE(rings.Has(RingEffect::None));
    // Two equal rings give 1.2 once, neither 1.4 nor 1.44.
    EXPECT_FLOAT_EQ(rings.MeleeDmgCoef(), 1.2f);
    EXPECT_EQ(rings.CurrRingLevel("Ring1"), 12);
    EXPECT_EQ(rings.OmnivizeCooldownReduction(), 0);
    skin.SetAttachment("Ring2", "RingABlack");
    // The second slot now holds a different effect, and both slots count.
    EXPECT_EQ(rings.OmnivizeCooldownReduction(), 5);
}

}  // namespace
