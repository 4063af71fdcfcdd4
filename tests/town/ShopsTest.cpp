// The shops: the blacksmith's cards (the set on sale, its price, the lock, the forge) and the
// market's cards (prices, coupons, refusals), then both rooms driven as a player would.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "app/GlobalInstaller.h"
#include "app/MainBase.h"
#include "app/ScenesManager.h"
#include "data/Money.h"
#include "data/MoneySettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Contexts.h"
#include "engine/loc/Localization.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "hero/EquipmentData.h"
#include "hero/EquipmentState.h"
#include "hero/ItemData.h"
#include "hero/ItemState.h"
#include "hero/ItemView.h"
#include "hero/MainStats.h"
#include "library/ZBGlobalInstaller.h"
#include "map/StageData.h"
#include "map/StageDataBehaviour.h"
#include "map/StagesState.h"
#include "persistence/SaveManager.h"
#include "presentation/Music.h"
#include "story/Dialog.h"
#include "story/DialogParser.h"
#include "town/ButtonBuyEquipment.h"
#include "town/ButtonBuyItem.h"
#include "town/MainBlacksmith.h"
#include "training/TrainingState.h"
#include "ui/Popup.h"

namespace gametest {
namespace {

using Town::ButtonBuyEquipment;
using Town::ButtonBuyItem;

/// The game's root installers over a screen canvas: the cards are made as the rooms make them.
class Shops : public GameTest {
protected:
    explicit Shops(GameTestOptions o = GameTestOptions{}) : GameTest(o) {
        FreshShell();
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
        C().Resolve<System::SaveManager*>()->CheckMockUpLoad();
        money = C().Resolve<resources::Money*>();
        equipment = C().Resolve<EquipmentState*>();
        items = C().Resolve<ItemState*>();
        stages = C().Resolve<Map::StagesState*>();
        training = C().Resolve<Training::TrainingState*>();
        prices = Single<resources::MoneySettings>();
    }
    ~Shops() override { FreshShell(); }
    static void FreshShell() {
        MainBase::ResetForTests();
        Music::ResetForTests();
        ScenesManager::SetTransitioning(false);
        ButtonBuyEquipment::SetIsBuying(nullptr);
    }
    /// A card of the template, made under the canvas; `name` renames it before it wakes.
    template <typename T>
    T* Card(const std::string& path, const std::string& name = "") {
        engine::SceneObject* holder = engine::SceneObject::Create("Holder");
        holder->SetActive(false);
        holder->SetParent(CanvasRoot(), false);
        engine::SceneObject* o = C().Instantiate(path, holder);
        if (!o) return nullptr;
        if (!name.empty()) o->SetName(name);
        holder->SetActive(true);
        Step();
        return o->GetComponent<T>();
    }
    void Own(const std::string& piece, bool owned) { equipment->State().At(piece).owned = owned; }

    resources::Money* money = nullptr;
    EquipmentState* equipment = nullptr;
    ItemState* items = nullptr;
    Map::StagesState* stages = nullptr;
    Training::TrainingState* training = nullptr;
    resources::MoneySettings* prices = nullptr;
};

std::string TermOf(const ButtonBuyEquipment& card) {
    return card.SetLoc() ? card.SetLoc()->Term() : std::string("(no name)");
}

TEST_F(Shops, TheSetOnSaleAndItsPriceFollowTheLastSetBought) {
    struct Case {
        const char* templ;
        std::vector<const char*> owned, notOwned;
        SetId expected;
        int index;
        bool meleeCurve;
    };
    const std::vector<Case> cases = {
        // Nothing of the category owned: Basic at the curve's minimum.
        {"UI/Shop/CardMelee", {}, {}, SetId::Basic, 0, true},
        {"UI/Shop/CardArmor", {}, {"BodyBasic"}, SetId::Basic, 0, false},
        // The starting armour and bow are Basic: the next is Leather, armour priced on the range curve.
        {"UI/Shop/CardArmor", {}, {}, SetId::Leather, 1, false},
        {"UI/Shop/CardRange", {}, {}, SetId::Leather, 1, false},
        // The highest set owned counts, whatever lies below it.
        {"UI/Shop/CardMelee", {"SwordBronze", "SwordBasic"}, {}, SetId::RedPlate, 5, true},
        {"UI/Shop/CardArmor", {"BodyPirate"}, {}, SetId::MageDark, 9, false},
        {"UI/Shop/CardRange", {"BowAntic"}, {}, SetId::Black, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templ) + " -> " + std::string(engine::Str(c.expected)));
        equipment->SetState(EquipmentState::DefaultState());
        for (const char* p : c.owned) Own(p, true);
        for (const char* p : c.notOwned) Own(p, false);
        ButtonBuyEquipment* card = Card<ButtonBuyEquipment>(c.templ);
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->SoldOut());
        EXPECT_EQ(card->setId, c.expected);
        const resources::PriceDataStru& curve = c.meleeCurve ? prices->EquipmentMelee() : prices->EquipmentRange();
        EXPECT_FLOAT_EQ(card->Price(), curve.Get(static_cast<float>(c.index), 12, 1));
        if (c.index == 0) {
            EXPECT_FLOAT_EQ(card->Price(), curve.Min());
        }
        EXPECT_EQ(TermOf(*card), "Equipment/Name/" + std::string(engine::Str(c.expected)));
        if (c.expected != SetId::Basic || !c.meleeCurve) continue;
        // The pictures show the set's pieces.
        ASSERT_NE(card->ImageOf("Great"), nullptr);
        EXPECT_NE(card->ImageOf("Great")->GetSprite(), nullptr);
    }
    // Every set bought: sold out from the start, the price box gone.
    equipment->SetState(EquipmentState::DefaultState());
    Own("SwordBlack", true);
    ButtonBuyEquipment* done = Card<ButtonBuyEquipment>("UI/Shop/CardMelee");
    EXPECT_TRUE(done->SoldOut());
    EXPECT_FALSE(done->GetMoneyBox()->Owner().ActiveSelf());
    EXPECT_TRUE(done->Owner().FindChild("SoldOut")->ActiveSelf());
}

TEST_F(Shops, ARangeCardIsLockedUntilTheRangeTrainingOpens) {
    money->Increase(1e7f);
    ButtonBuyEquipment* locked = Card<ButtonBuyEquipment>("UI/Shop/CardRange");
    ASSERT_FALSE(training->IsUnlocked(MainStats::Range));
    EXPECT_FALSE(locked->Prerequisit());
    EXPECT_TRUE(locked->Owner().FindChild("Locked")->ActiveSelf());
    const float before = money->Value();
    locked->OnPointerDown();
    EXPECT_FLOAT_EQ(money->Value(), before) << "a locked card takes nothing";
    EXPECT_EQ(ButtonBuyEquipment::IsBuying(), nullptr);

    training->Unlocked().At("Range") = true;
    ButtonBuyEquipment* open = Card<ButtonBuyEquipment>("UI/Shop/CardRange");
    EXPECT_TRUE(open->Prerequisit());
    EXPECT_FALSE(open->Owner().FindChild("Locked")->ActiveSelf());
    open->OnPointerDown();
    EXPECT_FLOAT_EQ(money->Value(), before - open->Price() + 0) << "paid once";
    EXPECT_EQ(ButtonBuyEquipment::IsBuying(), open);
}

TEST_F(Shops, TheLastSetSellsTheCardOutAtTheForgesEndStillShowingIt) {
    money->Increase(1e9f);
    Own("SwordAntic", true);
    ButtonBuyEquipment* card = Card<ButtonBuyEquipment>("UI/Shop/CardMelee");
    ASSERT_EQ(card->setId, SetId::Black);
    card->OnPointerDown();
    ASSERT_EQ(ButtonBuyEquipment::IsBuying(), card);
    EXPECT_FALSE(card->SoldOut()) << "sold out only once the forge ends";
    card->StartForge();
    Seconds(0.4f);
    EXPECT_FALSE(card->SoldOut());
    Seconds(0.5f);
    EXPECT_TRUE(card->SoldOut());
    EXPECT_EQ(card->setId, SetId::Black);
    EXPECT_EQ(TermOf(*card), "Equipment/Name/Black");
}


TEST_F(Shops, MarketPrices) {
    // The stage table fills from the map's stage objects.
    engine::SceneObject* stageObjects = engine::Instantiate("Map/Stages");
    ASSERT_NE(stageObjects, nullptr);
    Map::StageData& data = *C().Resolve<Map::StageData*>();
    data.StoreBehaviourData(stageObjects->GetComponentsInChildren<Map::StageDataBehaviour>(true));
    const int total = data.TotalNbCombat();
    ASSERT_GT(total, 18);
    auto consumable = [&](ItemId id, int combats) {
        stages->SetState(Map::StagesState::DefaultStateClean());
        for (int i = 0; i < combats; ++i) stages->SetState("Combat" + std::to_string(i), Map::StageState::Complete);
        return ButtonBuyItem::PriceOf(*prices, id, data, *stages);
    };
    // A consumable: the battle-won curve at the story's progress times its ratio, halves to even.
    float last = -1;
    for (int combats : {0, 18, total}) {
        SCOPED_TRACE(combats);
        const float p = consumable(ItemId::Potion1, combats);
        const float raw = prices->BattleWon().Get(static_cast<float>(combats), static_cast<float>(total), 1) * 0.15f;
        EXPECT_FLOAT_EQ(p, engine::format::RoundHalfEven(raw));
        EXPECT_GT(p, last) << "grows with the story";
        last = p;
        EXPECT_FLOAT_EQ(consumable(ItemId::PetFood, combats),
                        engine::format::RoundHalfEven(prices->BattleWon().Get(static_cast<float>(combats),
                                                                              static_cast<float>(total), 1) * 0.1f));
    }
    // A unique item: the market curve at its place in the list times its factor, not rounded again.
    struct Unique {
        ItemId id;
        float step, coef;
    };
    for (const Unique& u : {Unique{ItemId::Flute, 0, 3}, Unique{ItemId::RingBLeather, 4, 1}, Unique{ItemId::Rod1, 5, 2},
                            Unique{ItemId::BookDayCycle, 10, 0.2f}, Unique{ItemId::BookRing3, 34, 1}}) {
        SCOPED_TRACE(engine::Str(u.id));
        EXPECT_FLOAT_EQ(ButtonBuyItem::PriceOf(*prices, u.id, data, *stages),
                        prices->MarketItem().Get(u.step, 34, 1) * u.coef);
    }
    EXPECT_FLOAT_EQ(ButtonBuyItem::PriceOf(*prices, ItemId::Flute, data, *stages), prices->MarketItem().Min() * 3);
    // The card shows it.
    ButtonBuyItem* card = Card<ButtonBuyItem>("UI/Shop/CardItem", "Potion3");
    card->UpdateView();
    EXPECT_FLOAT_EQ(card->Price(), consumable(ItemId::Potion3, total));
}

TEST_F(Shops, CouponsPayForConsumablesUntilTheLastOne) {
    ItemView* coupons = Card<ItemView>("UI/ItemView", "Coupon");
    ASSERT_NE(coupons, nullptr);
    items->State().At("Coupon") = 2;
    money->Increase(1e6f);
    std::vector<ButtonBuyItem*> cards;
    int bought = 0;
    for (const char* name : {"Potion1", "Potion2"}) {
        ButtonBuyItem* card = Card<ButtonBuyItem>("UI/Shop/CardItem", name);
        ASSERT_NE(card, nullptr);
        card->SetCouponSource(coupons);
        card->UpdateView();
        card->Bought.Add([&](RUzevivur::ButtonBuy*) { ++bought; });
        cards.push_back(card);
    }
    auto showsCoupon = [](ButtonBuyItem* c) {
        return c->Coupon()->ActiveSelf() && !c->GetMoneyBox()->Owner().ActiveSelf();
    };
    for (ButtonBuyItem* c : cards) EXPECT_TRUE(showsCoupon(c));
    const float purse = money->Value();
    cards[0]->OnPointerDown();
    EXPECT_EQ(items->Get(ItemId::Coupon), 1);
    EXPECT_FLOAT_EQ(money->Value(), purse) << "a coupon pays, not the purse";
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("Buy"));
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("ObtainPotion"));
    for (ButtonBuyItem* c : cards) EXPECT_TRUE(showsCoupon(c));
    cards[1]->OnPointerDown();
    EXPECT_EQ(items->Get(ItemId::Coupon), 0);
    EXPECT_EQ(bought, 2);
    for (ButtonBuyItem* c : cards) EXPECT_FALSE(showsCoupon(c)) << "the last coupon brings the price boxes back";
    cards[0]->OnPointerDown();
    EXPECT_FLOAT_EQ(money->Value(), purse - cards[0]->Price()) << "then the purse pays";
    EXPECT_EQ(bought, 3);
}

TEST_F(Shops, APotionAtItsMaximumIsRefusedOnItsCount) {
    ItemView* coupons = Card<ItemView>("UI/ItemView", "Coupon");
    items->State().At("Coupon") = 1;
    items->State().At("Potion2") = 3;
    money->Increase(1e6f);
    ButtonBuyItem* card = Card<ButtonBuyItem>("UI/Shop/CardItem", "Potion2");
    card->SetCouponSource(coupons);
    card->UpdateView();
    int bought = 0;
    card->Bought.Add([&](RUzevivur::ButtonBuy*) { ++bought; });
    EXPECT_TRUE(card->SoldOut());
    EXPECT_FALSE(card->Coupon()->ActiveSelf());
    EXPECT_FALSE(card->GetMoneyBox()->Owner().ActiveSelf()) << "a sold-out card shows no price";
    const float purse = money->Value();
    card->OnPointerDown();
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(items->Get(ItemId::Coupon), 1);
    EXPECT_EQ(items->Get(ItemId::Potion2), 3);
    EXPECT_FLOAT_EQ(money->Value(), purse);
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("Denied")) << "the count shows the refusal";
}


TEST(ShopsContent, EveryHelpLineAndTheBlacksmithsCompleteExistAndParse) {
    engine::Localization::Reset();
    std::vector<std::pair<std::string, std::string>> dialogs;
    for (ItemId id : ItemData::MarketList) dialogs.emplace_back("Merchant1", engine::Str(id));
    for (ItemId id : {ItemId::Potion1, ItemId::Potion2, ItemId::Potion3, ItemId::PetFood})
        dialogs.emplace_back("Merchant2", engine::Str(id));
    dialogs.emplace_back("Blacksmith", "Complete");
    ASSERT_EQ(dialogs.size(), 40u);
    for (const auto& [npc, id] : dialogs) {
        SCOPED_TRACE(npc + "/" + id);
        const std::vector<std::string> lines = Dialog::GetLines(npc, id, true);
        EXPECT_GE(lines.size(), 1u);
        EXPECT_LE(lines.size(), 3u);
        for (const std::string& line : lines) {
            const ParsedLine parsed = DialogParser::ParseLine(line);
            EXPECT_FALSE(parsed.Line.empty());
            EXPECT_EQ(parsed.Line.find('['), std::string::npos) << "a tag left unread in: " << line;
        }
    }
    engine::Localization::Reset();
}


TEST(ShopsContent, TheBlacksmithsRigSwingsAndStrikesOnItsAnvil) {
    auto rig = engine::SkeletonJson::Load("Animation/Character/Blacksmith/Blacksmith_SkeletonData");
    ASSERT_NE(rig, nullptr);
    EXPECT_NE(rig->FindSlot(Town::MainBlacksmith::SlotAnvil), nullptr);
    EXPECT_NE(rig->FindBone("BonePoint"), nullptr);
    for (const char* anim : {"idle1", "forge", "deny"}) EXPECT_NE(rig->FindAnimation(anim), nullptr) << anim;
    const engine::Animation* forge = rig->FindAnimation(Town::MainBlacksmith::AnimForge);
    ASSERT_NE(forge, nullptr);
    std::vector<std::pair<std::string, float>> raised;
    for (const engine::EventKey& key : forge->Events())
        raised.emplace_back(rig->Events()[static_cast<size_t>(key.event)].name, key.time / forge->Duration());
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].first, Town::MainBlacksmith::EventForgeInit);
    EXPECT_EQ(raised[1].first, Town::MainBlacksmith::EventForge);
    EXPECT_LT(raised[0].second, raised[1].second) << "the swing before the impact";
}

}  // namespace
}  // namespace gametest
