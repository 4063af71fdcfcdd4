// What each reward source makes: the pieces of a bundle and their values, the battle chest with its
// tiers, equipment and clovers, the enemy drop's delays, the mushroom, the forged set and the
// tutorial's coins; a piece made from the template that is thrown, rests and is collected; and a
// collected piece that comes back for the next drop with nothing of its last use.

#include <set>

#include "GameFixture.h"
#include "LootBindings.h"
#include "presentation/Loot.h"
#include "state/LootData.h"
#include "ui/LootFactory.h"
#include "ui/LootManager.h"
#include "state/Money.h"
#include "state/MoneySettings.h"
#include "state/XPSettings.h"
#include "state/XpHero.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "state/EquipmentState.h"
#include "state/ItemState.h"
#include "state/SetPart.h"
#include "state/EndlessState.h"
#include "state/StageData.h"
#include "state/StageDataBehaviour.h"
#include "state/StagesState.h"
#include "presentation/BouncingObject.h"
#include "presentation/ObjectSpawner.h"
#include "state/HomeState.h"
#include "state/TownState.h"

namespace gametest {
namespace {

using resources::Loot;
using resources::LootFactory;
using resources::LootSource;
using resources::LootType;

/// The project container with the factory and everything it reads, over the real stage table.
class LootFactoryTest : public GameTest {
protected:
    // BindShared has to run first, because BindLootFactory resolves EquipmentState without binding
    // it. The resolved pointers are the same single instances the factory reads, so a test that
    // changes the town, the items or the equipment changes what the next drop makes.
    LootFactoryTest() {
        BindShared();
        engine::DiContainer& c = C();
        stages = BindLootFactory(c);
        table = c.Resolve<Map::StageData*>();
        stagesState = c.Resolve<Map::StagesState*>();
        town = c.Resolve<Town::TownState*>();
        equipment = c.Resolve<EquipmentState*>();
        items = c.Resolve<ItemState*>();
        factory = c.Resolve<LootFactory*>();
        manager = Single<resources::LootManager>();
    }

    // Sets the museum's entry in the town state, keyed by the scene's name. The tests below expect
    // clovers only while it is true.
    void OpenMuseum(bool open) { town->State().Set(engine::Str(ScenesId::Museum), open); }

    /// A copy of a stage record with another combat number and chest loot.
    Map::StageDataStru Stage(int combatNum, EquipmentLoot loot = EquipmentLoot::None, int lootNb = 0,
                             SetId set = SetId::Iron) {
        // Works on a copy, so the shared stage table stays as loaded. The story boss flag is
        // cleared because a boss doubles the money, and the loot fields are overwritten so that
        // nothing of Combat10's own reward slips into the counts.
        Map::StageDataStru s = *table->Get("Combat10");
        s.SetId("Combat" + std::to_string(combatNum));
        s.SetStoryBoss(false);
        s.SetLootType(loot);
        s.SetLootNb(lootNb);
        s.SetLootId(set);
        return s;
    }

    static int Count(const LootFactory::Pieces& list, LootType type) {
        int n = 0;
        for (Loot* l : list) n += l->Kind == type ? 1 : 0;
        return n;
    }
    // Adds up the values the pieces carry after rounding, so the sum can differ from the amount
    // that was asked for; callers compare it with a tolerance.
    static float Total(const LootFactory::Pieces& list, LootType type) {
        float sum = 0;
        for (Loot* l : list)
            if (l->Kind == type) sum += l->Value;
        return sum;
    }

    engine::SceneObject* stages = nullptr;
    Map::StageData* table = nullptr;
    Map::StagesState* stagesState = nullptr;
    Town::TownState* town = nullptr;
    EquipmentState* equipment = nullptr;
    ItemState* items = nullptr;
    LootFactory* factory = nullptr;
    resources::LootManager* manager = nullptr;
};

// A piece is worth the amount divided by the count, rounded to whole copper and at least 1. So 5
// in 3 pieces is 1.67, which gives 2 each, and 5000 in 12 is 416.67, which gives 417. An override
// of -1 lets the factory choose the count from amount and source, while 0 makes no pieces.
TEST_F(LootFactoryTest, BundlesSplitTheirAmountIntoRegisteredPieces) {
    struct Case {
        LootType type;
        float value;
        LootSource src;
        int overrideNb;
        size_t pieces;
        float pieceValue;
    } cases[] = {
        {LootType::Money, 5, LootSource::Enemy, 3, 3, 2},        // six copper in all
        {LootType::Money, 1, LootSource::Enemy, 3, 3, 1},        // never below one copper
        {LootType::Money, 999, LootSource::Catch, -1, 12, 83},   // a sold fish at the top of copper
        {LootType::Money, 1000, LootSource::Catch, -1, 4, 250},  // one silver: back to the fewest
        {LootType::Money, 5000, LootSource::Chest, -1, 12, 417},
        {LootType::Money, 40, LootSource::Dialog, -1, 1, 40},
        {LootType::Money, 40, LootSource::Chest, 0, 0, 0},
    };
    // Counts the pieces of all cases to compare with the pool at the end: a piece is registered
    // when it is made, even while its object is still inactive.
    size_t registered = 0;
    for (const Case& c : cases) {
        const LootFactory::Pieces list = factory->createResourceBundle(c.type, c.value, c.src, 0.1f, c.overrideNb, "");
        ASSERT_EQ(list.size(), c.pieces) << c.value;
        registered += list.size();
        for (Loot* l : list) {
            EXPECT_EQ(l->Kind, c.type);
            EXPECT_FLOAT_EQ(l->Value, c.pieceValue) << c.value;
            EXPECT_FLOAT_EQ(l->AutoCollectDelay(), 0.1f);
            EXPECT_TRUE(l->Alive());
            EXPECT_FALSE(l->Owner().ActiveSelf()) << "waits for its spawner";
        }
    }
    EXPECT_EQ(manager->PoolSize(), registered);

    // A sold fish is worth the reference chest x its rarity / 12: the fire fish ten times the red.
    stagesState->CompleteStage("Combat0");
    // Read after Combat0 is completed, since the fish prices below are shares of this value.
    const float reference = factory->referenceValue();
    ASSERT_GT(reference, 0);
    const LootFactory::Pieces fire = factory->CatchSold(Fishing::CatchId::Fire);
    // Rounding moves a coin by at most half a copper and the minimum of 1 by less than one, so a
    // tolerance of one copper per piece covers the whole sum.
    EXPECT_NEAR(Total(fire, LootType::Money), reference * 10 / 12, fire.size());
    EXPECT_NEAR(Total(factory->CatchSold(Fishing::CatchId::Red), LootType::Money), reference / 12, 12);
    EXPECT_FLOAT_EQ(fire[0]->AutoCollectDelay(), 0.1f);

    const LootFactory::Pieces purse = factory->MuseumIncome(0, 5);
    ASSERT_EQ(purse.size(), 5u);
    for (Loot* l : purse) EXPECT_FLOAT_EQ(l->Value, 1) << "an empty stash still pays a copper a coin";

    const LootFactory::Pieces clovers = factory->createItemBundle(ItemId::Potion2, 3, -1);
    // Unlike money, an item count is not split: three pieces are made and each carries the full 3.
    // Adding their values would give 9. Pieces made through Item carry 0 instead, as the last line
    // checks.
    ASSERT_EQ(clovers.size(), 3u);
    EXPECT_EQ(clovers[0]->ItemId, ItemId::Potion2);
    EXPECT_FLOAT_EQ(clovers[0]->Value, 3) << "an item bundle's pieces carry its count";
    EXPECT_FLOAT_EQ(factory->Item(ItemId::Clover, 1, 0.4f)[0]->Value, 0);
}

TEST_F(LootFactoryTest, ABattleChestsMoneyTiersEquipmentAndClovers) {
    // The main bundle, then up to four pieces more for each tier the amount passes.
    const auto& prices = *Single<resources::MoneySettings>();
    // The expected amount, count and piece value come from the same settings and LootCount helpers
    // the game has, so the test follows a change of prices. An amount above 1000 passes a second
    // tier and may bring 8 extra pieces instead of 4.
    const float a = prices.battleWon.Get(10, static_cast<float>(table->TotalNbCombat()), 1);
    const int tiers = a > 1000 ? 2 : 1;
    const int mainNb = resources::LootCount::NbPieces(*C().Resolve<resources::LootData*>(), LootType::Money, a,
                                                      LootSource::Chest, -1);
    const float mainValue = resources::LootCount::PieceValue(a, mainNb);
    std::set<size_t> sizes;
    // The extra pieces are random, so thirty chests are made: every one has to respect the limits,
    // and together they must show more than two different sizes.
    for (int round = 0; round < 30; ++round) {
        const LootFactory::Pieces list = factory->BattleChest(Stage(10));
        int main = 0;
        for (Loot* l : list) {
            EXPECT_EQ(l->Kind, LootType::Money) << "no equipment, no clover with the museum closed";
            EXPECT_EQ(l->AutoCollectDelay(), -1) << "nothing of a chest collects itself";
            // Recognises a main piece by its exact value. A tier piece can happen to be worth the
            // same, which is why the check below asks for at least mainNb and not for equality.
            main += l->Value == mainValue ? 1 : 0;
        }
        EXPECT_GE(main, mainNb);
        EXPECT_LE(list.size(), static_cast<size_t>(mainNb + 4 * tiers));
        sizes.insert(list.size());
    }
    EXPECT_GT(sizes.size(), 2u) << "the tier pieces vary from chest to chest";

    // A story boss doubles the chest.
    Map::StageDataStru boss = Stage(10);
    boss.SetStoryBoss(true);
    // Seeding with 7 before both chests gives them the same start of the random sequence, so the
    // story boss flag is the difference under test. The ratio is near 2 but not exact, because
    // pieces are rounded to whole copper.
    engine::Random::InitState(7);
    const float plain = Total(factory->BattleChest(Stage(10)), LootType::Money);
    engine::Random::InitState(7);
    const float doubled = Total(factory->BattleChest(boss), LootType::Money);
    EXPECT_NEAR(doubled / plain, 2, 0.15);

    OpenMuseum(true);
    // Both stages are copies of the same record, so the combat number alone decides between 3
    // clovers and 2. With the museum closed, stage 9 gives none.
    EXPECT_EQ(Count(factory->BattleChest(Stage(9)), LootType::Item), 3);
    EXPECT_EQ(Count(factory->BattleChest(Stage(10)), LootType::Item), 2);
    OpenMuseum(false);
    EXPECT_EQ(Count(factory->BattleChest(Stage(9)), LootType::Item), 0);

    // Armour parts not yet owned, distinct; none once the set is owned; the set's first ring.
    const LootFactory::Pieces armour = factory->BattleChest(Stage(12, EquipmentLoot::Armor, 2, SetId::Bronze));
    // The set of full ids drops repeats, so its size of 2 shows that the two parts differ and not
    // merely that two pieces came.
    std::set<std::string> parts;
    for (Loot* l : armour)
        if (l->Kind == LootType::Equipment) {
            parts.insert(l->EquipId.Full);
            EXPECT_EQ(l->EquipId.Set, SetId::Bronze);
            EXPECT_EQ(l->AutoCollectDelay(), -1);
        }
    EXPECT_EQ(parts.size(), 2u);
    // Once all armour parts of the set are owned, the chest holds no equipment even though the
    // record still asks for two; owned parts are not handed out again.
    for (const std::string& part : SetPart::ArmorParts) equipment->Unlock(EquipmentIds(part, SetId::Bronze).Full, false);
    EXPECT_EQ(Count(factory->BattleChest(Stage(12, EquipmentLoot::Armor, 2, SetId::Bronze)), LootType::Equipment), 0);
    const LootFactory::Pieces ring = factory->BattleChest(Stage(12, EquipmentLoot::Ring, 1, SetId::Pirate));
    ASSERT_EQ(Count(ring, LootType::Equipment), 1);
    for (Loot* l : ring)
        if (l->Kind == LootType::Equipment) {
            EXPECT_EQ(l->EquipId.Full, "RingAPirate");
        }
}

TEST_F(LootFactoryTest, EnemyDropsShareOneDelayPerBundle) {
    const resources::LootManager& m = *manager;
    int clovers = 0;
    for (int round = 0; round < 40; ++round) {
        const LootFactory::Pieces drop = factory->EnemyDrop(5);
        const int money = Count(drop, LootType::Money), xp = Count(drop, LootType::Xp);
        EXPECT_TRUE(money >= 1 && money <= 4) << money;
        EXPECT_TRUE(xp >= 3 && xp <= 6) << xp;
        // One set of delays per kind: a single entry after the loop means the delay is drawn once
        // for a bundle and shared by its pieces, so they fly off together. Money and experience
        // are drawn apart and may differ.
        std::set<float> moneyDelays, xpDelays;
        for (Loot* l : drop) {
            const float d = l->AutoCollectDelay();
            EXPECT_TRUE(d >= m.AutoCollectDelayDefault().Min() && d <= m.AutoCollectDelayDefault().Max()) << d;
            (l->Kind == LootType::Money ? moneyDelays : xpDelays).insert(d);
        }
        EXPECT_EQ(moneyDelays.size(), 1u);
        EXPECT_EQ(xpDelays.size(), 1u);
        clovers += Count(drop, LootType::Item);
    }
    EXPECT_EQ(clovers, 0) << "no lucky clover owned: no chance of one";

    // The best lucky clover gives a 6 % chance per kill, only while the museum is open.
    items->State().Set(engine::Str(ItemId::LuckyClover3), 1);
    for (int round = 0; round < 300; ++round) clovers += Count(factory->EnemyDrop(5), LootType::Item);
    EXPECT_EQ(clovers, 0);
    OpenMuseum(true);
    // At 6 % a kill, 300 kills give about 18 clovers with a standard deviation near 4. The limits
    // of 3 and 45 lie more than three deviations away, so chance alone rarely breaks the test.
    for (int round = 0; round < 300; ++round) clovers += Count(factory->EnemyDrop(5), LootType::Item);
    EXPECT_GT(clovers, 3);
    EXPECT_LT(clovers, 45);

    // Pickpocketed pieces are money alone and share a fixed delay of 0.3 s, where a kill draws its
    // delay from the manager's range.
    for (Loot* l : factory->EnemyPickpocket(5)) {
        EXPECT_EQ(l->Kind, LootType::Money);
        EXPECT_FLOAT_EQ(l->AutoCollectDelay(), 0.3f);
    }
}

TEST_F(LootFactoryTest, TheMushroomsRewardsByRarity) {
    struct Case {
        int rarity;
        size_t money, xp;
    } cases[] = {{1, 4, 5}, {2, 17, 17}, {3, 30, 30}};
    auto* hero = C().Resolve<resources::XpHero*>();
    // The money reward is a fifth of this value per step of rarity: 0.2 of it at rarity 1 and 0.6
    // at rarity 3. The tolerance is again one unit per piece.
    const float reference = factory->referenceValue();
    for (const Case& c : cases) {
        const LootFactory::Pieces money = factory->Mushy(MushyReward::Money, c.rarity);
        const LootFactory::Pieces xp = factory->Mushy(MushyReward::Xp, c.rarity);
        EXPECT_EQ(money.size(), c.money) << c.rarity;
        EXPECT_EQ(xp.size(), c.xp) << c.rarity;
        const float ratio = resources::XPSettings::MushyLevelUpRatio[static_cast<size_t>(c.rarity)];
        EXPECT_NEAR(Total(xp, LootType::Xp), ratio * static_cast<float>(hero->GetNeededForLevel(-1)), c.xp)
            << "a share of the level with no gain coefficient";
        EXPECT_NEAR(Total(money, LootType::Money), 0.2f * static_cast<float>(c.rarity) * reference, c.money);
    }
    EXPECT_TRUE(factory->Mushy(MushyReward::StatsPoints, 2).empty()) << "the caller grants the points";

    const LootFactory::Pieces potions = factory->Mushy(MushyReward::Consumable, 2);
    // Rarity 2 gives two pieces of one and the same consumable. Which one it is stays open, so the
    // ids are compared with each other and not with a fixed name.
    ASSERT_EQ(potions.size(), 2u);
    EXPECT_EQ(potions[0]->Kind, LootType::Item);
    EXPECT_EQ(potions[0]->ItemId, potions[1]->ItemId);
    // Sets each consumable that still has room to 999, so that none can be picked. The fallback
    // then gives 30 money pieces, the same count as the money reward of rarity 3 in the table
    // above.
    EXPECT_EQ(potions[0]->AutoCollectDelay(), -1);
    // Every consumable full: the money reward of the same rarity.
    for (ItemId id : items->GetConsumableNotMaxed(1)) items->State().Set(engine::Str(id), 999);
    const LootFactory::Pieces instead = factory->Mushy(MushyReward::Consumable, 3);
    EXPECT_EQ(instead.size(), 30u);
    EXPECT_EQ(Count(instead, LootType::Money), 30);

    // A rarity outside the range still pays, with as many pieces as rarity 3, and logs an error,
    // so a bad number does not cost the player the reward.
    EXPECT_EQ(factory->Mushy(MushyReward::Money, 5).size(), 30u);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Mushy rarity 5 is outside 1 to 3"));
}

TEST_F(LootFactoryTest, ForgedSetsTutorialCoinsAndEmptyAttachments) {
    const LootFactory::Pieces set = factory->EquipmentSet(SetId::Iron, EquipmentCategory::Armor);
    ASSERT_EQ(set.size(), SetPart::ArmorParts.size());
    for (size_t i = 0; i < set.size(); ++i) {
        // The pieces come in the order of ArmorParts, and a full id is the part's name followed by
        // the set's name. Code that relies on the index depends on this order.
        EXPECT_EQ(set[i]->EquipId.Full, SetPart::ArmorParts[i] + "Iron");
        EXPECT_FLOAT_EQ(set[i]->AutoCollectDelay(), 0.2f);
        EXPECT_EQ(set[i]->Owner().FindChild("Equipment")->GetComponent<engine::SpriteRenderer>()->SortingLayerName(),
                  "UI top");
    }

    const LootFactory::Pieces coins = factory->TutoriallMoney();
    ASSERT_EQ(coins.size(), 6u);
    EXPECT_FLOAT_EQ(coins[0]->Value, 10);
    EXPECT_FLOAT_EQ(coins[1]->Value, 50);
    const auto& prices = *Single<resources::MoneySettings>();
    // The third coin is worth one copper more than the training price at these arguments. It is
    // read from the settings, so the coin keeps up when the price curve changes.
    EXPECT_FLOAT_EQ(coins[2]->Value, prices.trainingUpgrade.Get(0, 3, 1) + 1);
    for (Loot* l : coins) {
        EXPECT_EQ(l->AutoCollectDelay(), -1);
        EXPECT_EQ(l->Owner().FindChild("Money")->GetComponent<engine::SpriteRenderer>()->SortingLayerName(),
                  "particles4");
    }

    // The pool size is taken before both calls: the empty id must register nothing and the bow
    // exactly one piece, so the pool grows by one in total.
    const size_t before = manager->PoolSize();
    EXPECT_TRUE(factory->Equipment({EquipmentIds()}).empty()) << "an id without an attachment makes nothing";
    EXPECT_EQ(factory->Equipment({EquipmentIds("Bow", SetId::Iron)}).size(), 1u);
    EXPECT_EQ(manager->PoolSize(), before + 1);
}

// A piece from the template, thrown by a spawner, bounces to rest and is taken by the pointer.
TEST_F(LootFactoryTest, AThrownPieceRestsAndFliesIntoThePurse) {
    auto* spawner = engine::SceneObject::Create("Spawner")->AddComponent<RUzevivur::ObjectSpawner>();
    // An amount of 30 in three pieces gives coins of 10. The delay of -1 keeps them from
    // collecting themselves, so the pointer alone takes them and the purse shows its work.
    const LootFactory::Pieces coins = factory->createResourceBundle(LootType::Money, 30, LootSource::Dialog, -1, 3, "");
    spawner->Spawn(coins, {0, 1, 0}, 1, 0);
    Seconds(3);
    for (Loot* l : coins) {
        ASSERT_TRUE(l->Owner().ActiveSelf());
        EXPECT_TRUE(l->CanCollectManually()) << "alive and at rest";
    }
    auto* purse = C().Resolve<resources::Money*>();
    const float before = purse->Value();
    for (Loot* l : coins) {
        const engine::Vector3 p = MainCamera()->WorldToScreenPoint(l->GetTransform().Position());
        // Passing the pointer over a resting coin is enough to take it; no button is pressed.
        MoveTo({p.x, p.y});
    }
    // The value reaches the purse at the end of the flight, so the test waits before reading it.
    // The coins then leave the pool, which must be empty.
    Seconds(1.3f);
    EXPECT_FLOAT_EQ(purse->Value() - before, 30);
    EXPECT_EQ(manager->PoolSize(), 0u);
}


// A collected piece is put away and serves the next piece made, of any kind. Nothing of its
// last use may show in the new one: amount, kind, delay, size, layer, colour, running fades, its
// parent, or a spawner that still listed it.
TEST_F(LootFactoryTest, ACollectedPieceComesBackWithNothingOfItsLastUse) {
    // Puts one free piece under the manager's holder before anything is dropped. With a single
    // free piece, each later bundle of one has to reuse it, and the pointer comparisons below rest
    // on that.
    factory->Prepare(LootType::Xp, 1);
    ASSERT_EQ(manager->FreeCount(LootType::Xp), 1u);
    ASSERT_EQ(manager->FreeHolder()->ChildCount(), 1u);
    Loot* fresh = manager->FreeHolder()->Child(0)->GetComponent<Loot>();
    // Taken before the first use, as the reference for the third: later the scale may already have
    // been changed by a spawner or a flight.
    const engine::Vector3 madeScale = fresh->GetTransform().LocalScale();

    // A first use: experience drawn on another layer, thrown, collected by time, applied.
    const LootFactory::Pieces first = factory->createResourceBundle(LootType::Xp, 30, LootSource::Dialog, 0.1f, 1, "UI top");
    ASSERT_EQ(first.size(), 1u);
    Loot* piece = first.front();
    ASSERT_EQ(piece, fresh) << "the free piece is reused";
    auto* xp = piece->Owner().FindChild("Xp")->GetComponent<engine::SpriteRenderer>();
    // Written out because the piece already draws on "UI top" here, so the template's layer can no
    // longer be read from it.
    const std::string madeLayer = "fighters";
    ASSERT_EQ(xp->SortingLayerName(), "UI top");
    auto* spawner = engine::SceneObject::Create("Spawner")->AddComponent<RUzevivur::ObjectSpawner>();
    spawner->Spawn(first, {0, 1, 0}, 1.5f, 0);
    Seconds(3);
    ASSERT_EQ(manager->PoolSize(), 0u) << "collected and applied";
    // The pointer is the same in all three uses, so this number is what tells them apart: taking
    // the piece out again leaves it unchanged, and putting it away raises it by one.
    const unsigned life = piece->Life();
    EXPECT_EQ(piece->Owner().Parent(), manager->FreeHolder());
    EXPECT_FALSE(piece->Owner().ActiveSelf());
    EXPECT_FALSE(piece->Alive());
    EXPECT_EQ(spawner->Container().ChildCount(), 0u) << "the spawner reads empty";

    // A second use listed by a spawner that waits, then put away mid-fade before it throws.
    const LootFactory::Pieces second = factory->createResourceBundle(LootType::Money, 7, LootSource::Dialog, -1, 1, "");
    ASSERT_EQ(second.front(), piece);
    EXPECT_EQ(piece->Life(), life);
    auto* late = engine::SceneObject::Create("Late")->AddComponent<RUzevivur::ObjectSpawner>();
    // The delay of 0.5 s keeps this spawner waiting while the piece it lists is put away and made
    // into another one. It must not throw that new piece when its time comes.
    late->Spawn(second, {5, 1, 0}, 1, 0.5f);
    auto* money = piece->Owner().FindChild("Money")->GetComponent<engine::SpriteRenderer>();
    const engine::Vector3 moneyScale = money->GetTransform().LocalScale();
    Step(2);
    ASSERT_GT(money->GetColor().a, 0.f) << "fading in";
    ASSERT_LT(money->GetColor().a, 1.f) << "fading in";
    // Flight and fade-in are both running when Release is called. Either one, if it were not
    // stopped, would go on writing to the piece's transform or colour during its next use.
    manager->DebugLoot(piece);  // its flight starts
    manager->Release(*piece);   // and is cut short
    EXPECT_EQ(manager->PoolSize(), 0u);
    EXPECT_EQ(piece->Life(), life + 1);
    // These steps give a leftover fade the chance to write. The colour must be opaque white, not
    // the half-faded value from before, or the next coin would appear partly transparent.
    Step(3);
    EXPECT_EQ(money->GetColor(), engine::Color(1, 1, 1, 1)) << "no fade of the last use goes on";
    EXPECT_FALSE(engine::Tweens::IsTweeningTarget(&piece->GetTransform())) << "no flight goes on";

    // The third use: a coin, as made, thrown by another spawner only.
    const LootFactory::Pieces third = factory->createResourceBundle(LootType::Money, 9, LootSource::Dialog, -1, 1, "");
    ASSERT_EQ(third.front(), piece);
    EXPECT_EQ(piece->Owner().Parent(), nullptr) << "a root again, as a new piece";
    EXPECT_EQ(piece->Kind, LootType::Money);
    EXPECT_FLOAT_EQ(piece->Value, 9);
    EXPECT_EQ(piece->AutoCollectDelay(), -1);
    EXPECT_TRUE(piece->Alive());
    EXPECT_EQ(piece->GetTransform().LocalScale(), madeScale) << "neither the spawner's nor the orb's size";
    // Compares sizes without their sign, so a sprite mirrored along x still counts as unchanged.
    EXPECT_FLOAT_EQ(std::abs(money->GetTransform().LocalScale().x), std::abs(moneyScale.x));
    EXPECT_EQ(xp->SortingLayerName(), madeLayer);
    EXPECT_FALSE(xp->Owner().ActiveSelf());
    auto* own = engine::SceneObject::Create("Own")->AddComponent<RUzevivur::ObjectSpawner>();
    own->Spawn(third, {-5, 1, 0}, 1, 0);
    // One second is longer than the other spawner's 0.5 s delay, so it has had its turn by now.
    // The two stand at x = 5 and x = -5, so a piece left of zero can only come from its own
    // spawner.
    Seconds(1);
    EXPECT_EQ(piece->Owner().Parent(), &own->Container());
    EXPECT_EQ(late->Container().ChildCount(), 0u) << "the waiting spawner passed over it";
    EXPECT_FALSE(late->IsSpawning());
    EXPECT_LT(piece->GetTransform().Position().x, 0.f) << "thrown from its own spawner";
    EXPECT_EQ(money->GetColor(), engine::Color(1, 1, 1, 1)) << "faded in";
}

}  // namespace
}  // namespace gametest
