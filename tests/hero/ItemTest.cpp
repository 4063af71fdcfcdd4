// Items: tables, terms, counts, uniques, clovers, quest items and the market's next items.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"
#include "state/EquipmentData.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentIds.h"
#include "state/ItemData.h"
#include "state/ItemHelper.h"
#include "state/ItemState.h"
#include "state/SetPart.h"

namespace {

using engine::LogLevel;

// Checks item counts and events, the levels and chances derived from them, the fixed item tables,
// and the pictures and texts behind every item and equipment piece. The fixture loads the default
// state before it subscribes, so the record starts empty. Each handler then appends one letter to
// a shared string: C for Changed, A for Acquired, D for Decreased. Comparing that string checks
// which events came and in what order. The table and content tests do not use the fixture and ask
// the static helpers directly.
class ItemStateTest : public ::testing::Test {
protected:
    ItemStateTest() {
        state.SetState(ItemState::DefaultState());
        state.Changed.Add([&] { events += "C"; });
        state.Acquired.Add([&] { events += "A"; });
        state.Decreased.Add([&] { events += "D"; });
    }
    ItemState state;
    std::string events;
};

TEST_F(ItemStateTest, AFreshState) {
    // A new game owns one BookCombat1 and nothing else.
    for (ItemId id : engine::EnumValues<ItemId>())
        EXPECT_EQ(state.Get(id), id == ItemId::BookCombat1 ? 1 : 0);
    EXPECT_EQ(state.LuckyCloverLevel(), 0);
    EXPECT_EQ(state.RodLevel(), 0);
    EXPECT_TRUE(state.New().empty());
    EXPECT_EQ(state.GetForSales(),
              (std::vector<ItemId>{ItemId::Flute, ItemId::Rod1, ItemId::BookPet1, ItemId::BookMusicMoskitoBlue}))
        << "the first rod is on sale from the start";
    // An owned book leaves the sale list and the rest move up: the Moskito book goes from fourth
    // to third place, and the next music book takes the free one.
    state.Acquire(ItemId::BookPet1);
    EXPECT_EQ(state.GetForSales()[2], ItemId::BookMusicMoskitoBlue);
    EXPECT_EQ(state.GetForSales()[3], ItemId::BookMusicMoleBrown);
}

TEST_F(ItemStateTest, ConsumablesCountAndUniquesAreOwnedOnce) {
    // Before each purchase i equals the number held, so the potion counts as maxed from 3 on.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(state.IsMaxed(ItemId::Potion1), i >= 3) << i;
        state.Acquire(ItemId::Potion1);
    }
    EXPECT_EQ(state.Get(ItemId::Potion1), 4);  // no cap here: callers test IsMaxed
    // Four purchases, each raising Changed before Acquired.
    EXPECT_EQ(events, "CACACACA");
    EXPECT_TRUE(state.New().empty());  // consumables are never new

    state.Acquire(ItemId::Flute);
    // The second purchase of a unique item neither raises the count nor lists it as new twice.
    state.Acquire(ItemId::Flute);
    EXPECT_EQ(state.Get(ItemId::Flute), 1);
    EXPECT_EQ(state.New(), std::vector<ItemId>{ItemId::Flute});

    events.clear();
    // The id and the name reach the same entry, so the count drops from 4 to 2. Changed again
    // comes before the specific event.
    state.Decrease(ItemId::Potion1);
    state.Decrease("Potion1");
    EXPECT_EQ(state.Get(ItemId::Potion1), 2);
    EXPECT_EQ(events, "CDCD");

    // At 2 held, Potion1 is still among the six. One more brings it to its maximum of 3 and it
    // drops out, leaving five.
    EXPECT_EQ(state.GetConsumableNotMaxed(1).size(), 6u);
    state.Acquire(ItemId::Potion1);
    auto notMaxed = state.GetConsumableNotMaxed(1);
    EXPECT_EQ(std::count(notMaxed.begin(), notMaxed.end(), ItemId::Potion1), 0);
    EXPECT_EQ(notMaxed.size(), 5u);
}

TEST_F(ItemStateTest, CloversRodsAndQuestItems) {
    ItemStats stats;
    stats.Init(state);
    EXPECT_EQ(stats.CloverChanceKill(), 0);
    EXPECT_EQ(stats.CloverChanceTraining(), 2);
    // The level is that of the highest clover owned: 1 and 3 give 3, not their sum. Rod2 likewise
    // counts as level 2 without Rod1.
    state.Acquire(ItemId::LuckyClover1);
    state.Acquire(ItemId::LuckyClover3);
    state.Acquire(ItemId::Rod2);
    EXPECT_EQ(state.LuckyCloverLevel(), 3);
    EXPECT_EQ(state.RodLevel(), 2);
    // The stats object was set up before the purchases, so it must read the state anew. At level 3
    // the chances are 3 x 2 = 6 and 2 + 3 x 3 = 11.
    EXPECT_EQ(stats.CloverChanceKill(), 6);
    EXPECT_EQ(stats.CloverChanceTraining(), 11);

    // Drops the letters of the purchases above, so that the last check sees the quest item alone.
    events.clear();
    EXPECT_TRUE(state.CheckNewQuestItem(3));
    EXPECT_EQ(state.Get(ItemId::QuestItem3), 1);
    // Already owned, so it is not new a second time. The numbers 6 and 0 below give no item at
    // all.
    EXPECT_FALSE(state.CheckNewQuestItem(3));
    EXPECT_FALSE(state.CheckNewQuestItem(6));
    EXPECT_FALSE(state.CheckNewQuestItem(0));
    EXPECT_EQ(events, "");  // no event
}

TEST_F(ItemStateTest, UnknownItemsAreLoggedAndNeverAdded) {
    engine::LogCapture logs;
    state.Decrease("Potion4");
    EXPECT_EQ(events, "");
    // Looking up an unknown name must not create an entry; the table stays at 49.
    EXPECT_EQ(state.State().Count(), 49u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Potion4"));

    // With no table loaded, a read gives 0 and a purchase is dropped without adding an entry.
    ItemState empty;  // before any load
    EXPECT_EQ(empty.Get(ItemId::Clover), 0);
    empty.Acquire(ItemId::Clover);
    EXPECT_TRUE(empty.State().empty());
}

TEST(ItemData, RanksCategoriesAndTerms) {
    auto flute = ItemData::GetRankInList(ItemId::Flute);
    // Ranks in the list start at 1, while the consumable Clover gets 0.
    EXPECT_EQ(flute.Current(), 1);
    EXPECT_EQ(flute.Total(), 34);
    EXPECT_EQ(ItemData::GetRankInList(ItemId::Clover).Current(), 0);
    EXPECT_EQ(ItemData::GetRankInList(ItemId::BookRing3).Current(), 35);

    struct Terms {
        ItemId id;
        const char* name;
        const char* desc;
    } terms[] = {
        {ItemId::RingBIron, "Equipment/Name/RingBIron", "Equipment/DeDescriptionscri/RingBIron"},
        {ItemId::Potion2, "Items/Name/Consumable/Potion2", "Items/Description/Consumable/Potion2"},
        {ItemId::Flute, "Items/Name/Unique/Flute", "Items/Description/Unique/Flute"},
        {ItemId::BookMusicTurtle, "Items/Name/Unique/BookMusicTurtle",
         "Items/Description/Unique/BookMusicTurtle"},
    };
    // In these rows the ring takes its terms from the equipment, and the other items have
    // Consumable or Unique in the path.
    for (auto& t : terms) {
        EXPECT_EQ(ItemHelper::GetNameTerm(t.id), t.name);
        EXPECT_EQ(ItemHelper::GetDescTerm(t.id), t.desc);
    }

    EXPECT_EQ(ItemHelper::Books().size(), 18u);
    EXPECT_EQ(ItemHelper::Books().front(), ItemId::BookCombat1);
    EXPECT_TRUE(ItemHelper::IsItem("Potion3"));
    // Names must match in full and in upper and lower case.
    EXPECT_FALSE(ItemHelper::IsItem("Potion"));
    EXPECT_FALSE(ItemHelper::IsItem("potion3"));
    EXPECT_TRUE(ItemHelper::IsMusic(ItemId::BookMusicStumpy));
    EXPECT_FALSE(ItemHelper::IsMusic(ItemId::BookRing1));
    EXPECT_TRUE(ItemHelper::IsPotion(ItemId::Potion3));
    // Potions are a narrower group than consumables: pet food is a consumable but not a potion.
    EXPECT_FALSE(ItemHelper::IsPotion(ItemId::PetFood));
    EXPECT_TRUE(ItemHelper::IsConsumable(ItemId::PetFood));
    EXPECT_FALSE(ItemHelper::IsConsumable(ItemId::Engagement));
}

}  // namespace

namespace {

// Every item, weapon and ring the code names has its picture and its English texts.
TEST(PossessionsContent, SpritesAndTermsOfEveryItemAndPiece) {
    // Lives through the whole test, because its log is read at the end.
    engine::testing::Harness harness;
    for (ItemId id : engine::EnumValues<ItemId>()) {
        engine::Sprite* sprite = ItemHelper::GetSprite(id);
        // Stops the test here, since the sprite is dereferenced below.
        ASSERT_NE(sprite, nullptr) << engine::Str(id);
        // All books share one picture.
        if (ItemHelper::IsBook(id)) {
            EXPECT_EQ(sprite->ResourcePath(), "Animation/Character/Vize/Skin/Items/Book");
        }
        // A ring's picture lies in the folder of its set, so the path is built from the set and
        // the id.
        if (ItemHelper::IsRing(id)) {
            EXPECT_EQ(sprite->ResourcePath(), "Animation/Character/Vize/Skin/Sets/" +
                                                  engine::Str(EquipmentHelper::GetSet(engine::Str(id))) +
                                                  "/" + engine::Str(id));
        }
        EXPECT_TRUE(engine::Localization::Has(ItemHelper::GetNameTerm(id))) << ItemHelper::GetNameTerm(id);
        EXPECT_TRUE(engine::Localization::Has(ItemHelper::GetDescTerm(id))) << ItemHelper::GetDescTerm(id);
    }
    // Every set is paired with every part, so a new set needs a picture and a name for each part
    // and one description for the set.
    for (SetId set : EquipmentData::SetList()) {
        for (const std::string& part : SetPart::AllPart()) {
            EquipmentIds ids(part, set);
            EXPECT_NE(EquipmentHelper::GetSprite(part, set), nullptr) << ids.Full;
            EXPECT_TRUE(engine::Localization::Has(EquipmentHelper::GetNameTerm(ids.Attachment)))
                << ids.Attachment;
        }
        EXPECT_TRUE(engine::Localization::Has(EquipmentHelper::GetDescTerm(set))) << engine::Str(set);
    }
    // A lookup that only warns could pass the checks above, so the log must hold no warnings
    // either.
    EXPECT_EQ(harness.Logs().Count(engine::LogLevel::Warning), 0);
}

}  // namespace
