// The shops: the blacksmith's cards (the set on sale, its price, the lock, the forge) and the
// market's cards (prices, coupons, refusals), then both rooms driven as a player would.
#include <gtest/gtest.h>

#include <cmath>

#include "GameScene.h"
#include "presentation/Loot.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "state/EquipmentIds.h"
#include "state/EquipmentPieceState.h"
#include "state/SetPart.h"
#include "presentation/Particles.h"
#include "library/ZBAnimation.h"
#include "state/DialogState.h"
#include "ids/NpcTownId.h"
#include "town/MainMarket.h"
#include "scenes/NpcTown.h"
#include "state/PetState.h"
#include "ui/ButtonNavigate.h"
#include "ui/PopupEquipment.h"
#include "ui/PopupItem.h"
#include "state/Money.h"
#include "state/MoneySettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Contexts.h"
#include "engine/loc/Localization.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "state/EquipmentData.h"
#include "state/EquipmentState.h"
#include "state/ItemData.h"
#include "state/ItemState.h"
#include "ui/ItemView.h"
#include "ids/MainStats.h"
#include "state/StageData.h"
#include "state/StageDataBehaviour.h"
#include "state/StagesState.h"
#include "scenes/Dialog.h"
#include "scenes/DialogParser.h"
#include "town/ButtonBuyEquipment.h"
#include "town/ButtonBuyItem.h"
#include "town/MainBlacksmith.h"
#include "state/TrainingState.h"
#include "ui/Popup.h"

namespace gametest {
namespace {

using Town::ButtonBuyEquipment;
using Town::ButtonBuyItem;

/// The game's root installers over a screen canvas: the cards are made as the rooms make them.
class Shops : public GameScene {
protected:
    // Resolves the state objects once; the fixture only borrows them. The same pointers go on
    // being used after a room is loaded, in the tests of the rooms further down.
    explicit Shops(GameTestOptions o = GameTestOptions{}) : GameScene(o) {
        money = State<resources::Money>();
        equipment = State<EquipmentState>();
        items = State<ItemState>();
        stages = State<Map::StagesState>();
        training = State<Training::TrainingState>();
        prices = Single<resources::MoneySettings>();
    }
    /// A card of the template, made under the canvas; `name` renames it before it wakes.
    template <typename T>
    T* Card(const std::string& path, const std::string& name = "") {
        // The card is instantiated under an inactive holder so that it does not wake before it has
        // its final name. A market card takes its item from that name: "Potion3" on the item
        // template gives the card that sells Potion3.
        engine::SceneObject* holder = engine::SceneObject::Create("Holder");
        holder->SetActive(false);
        holder->SetParent(CanvasRoot(), false);
        engine::SceneObject* o = C().Instantiate(path, holder);
        // A template that cannot be made gives null, which callers have to check before they use
        // the card.
        if (!o) return nullptr;
        if (!name.empty()) o->SetName(name);
        // Activating the holder wakes the card, and the step gives it one frame. What the card
        // reads as it wakes, such as the sets owned, must therefore be written before Card is
        // called.
        holder->SetActive(true);
        Step();
        return o->GetComponent<T>();
    }
    // Writes the flag straight into the table. The tests call it before the card is made or the
    // room is loaded, since that is when a card picks the set it sells.
    void Own(const std::string& piece, bool owned) { equipment->State().At(piece).owned = owned; }

    resources::Money* money = nullptr;
    EquipmentState* equipment = nullptr;
    ItemState* items = nullptr;
    Map::StagesState* stages = nullptr;
    Training::TrainingState* training = nullptr;
    resources::MoneySettings* prices = nullptr;
};

std::string TermOf(const ButtonBuyEquipment& card) {
    // A card without a name label yields a readable placeholder, so the comparison fails with a
    // message instead of dereferencing null.
    return card.SetLoc() ? card.SetLoc()->Term() : std::string("(no name)");
}

TEST_F(Shops, TheSetOnSaleAndItsPriceFollowTheLastSetBought) {
    // One row: the template, the pieces to add to or take from the default state, then the set
    // expected on sale and its place on the price curve. Places count from 0 for Basic to 11 for
    // Black.
    struct Case {
        const char* templ;
        std::vector<const char*> owned, notOwned;
        SetId expected;
        int index;
        bool meleeCurve;
    };
    // The default state already owns the Basic armour and bow but no sword. That is why the melee
    // card starts at Basic with nothing removed, while the armour card does so only once BodyBasic
    // is taken away.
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
        // Each row starts from the default state, or a piece granted by one row would raise the
        // set expected in the next. The flags are set before the card is made because it settles
        // its set on waking.
        equipment->SetState(EquipmentState::DefaultState());
        for (const char* p : c.owned) Own(p, true);
        for (const char* p : c.notOwned) Own(p, false);
        ButtonBuyEquipment* card = Card<ButtonBuyEquipment>(c.templ);
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(card->SoldOut());
        EXPECT_EQ(card->setId, c.expected);
        // Only melee has its own curve; armour and range share the other. SwordBronze, for
        // example, puts RedPlate on sale at place 5 of the melee curve, and BodyPirate puts
        // MageDark at place 9 of the range curve.
        const resources::PriceDataStru& curve = c.meleeCurve ? prices->EquipmentMelee() : prices->EquipmentRange();
        EXPECT_FLOAT_EQ(card->Price(), curve.Get(static_cast<float>(c.index), 12, 1));
        // Place 0 has to land exactly on the lower end of the curve, which checks the curve's own
        // arithmetic as well as the card's use of it.
        if (c.index == 0) {
            EXPECT_FLOAT_EQ(card->Price(), curve.Min());
        }
        EXPECT_EQ(TermOf(*card), "Equipment/Name/" + std::string(engine::Str(c.expected)));
        // Only the first row gets past this line: it alone expects Basic on the melee curve.
        if (c.expected != SetId::Basic || !c.meleeCurve) continue;
        // The pictures show the set's pieces.
        ASSERT_NE(card->ImageOf("Great"), nullptr);
        EXPECT_NE(card->ImageOf("Great")->GetSprite(), nullptr);
    }
    // Every set bought: sold out from the start, the price box gone.
    equipment->SetState(EquipmentState::DefaultState());
    // Black is the last set, and owning its sword is enough: the highest set counts, so the eleven
    // below it may stay unowned.
    Own("SwordBlack", true);
    ButtonBuyEquipment* done = Card<ButtonBuyEquipment>("UI/Shop/CardMelee");
    EXPECT_TRUE(done->SoldOut());
    EXPECT_FALSE(done->GetMoneyBox()->Owner().ActiveSelf());
    EXPECT_TRUE(done->Owner().FindChild("SoldOut")->ActiveSelf());
}

TEST_F(Shops, ARangeCardIsLockedUntilTheRangeTrainingOpens) {
    // The purse is filled first so that the lock is the only thing that can stop the purchase.
    money->Increase(1e7f);
    ButtonBuyEquipment* locked = Card<ButtonBuyEquipment>("UI/Shop/CardRange");
    ASSERT_FALSE(training->IsUnlocked(MainStats::Range));
    EXPECT_FALSE(locked->Prerequisit());
    EXPECT_TRUE(locked->Owner().FindChild("Locked")->ActiveSelf());
    const float before = money->Value();
    // The handler is called directly, without mouse or hit test, so the refusal has to come from
    // the card itself.
    locked->OnPointerDown();
    EXPECT_FLOAT_EQ(money->Value(), before) << "a locked card takes nothing";
    EXPECT_EQ(ButtonBuyEquipment::IsBuying(), nullptr);

    // Training is opened in the state and a second card is made, so this checks the lock as a card
    // wakes, not a card that unlocks while it is shown.
    training->Unlocked().At("Range") = true;
    ButtonBuyEquipment* open = Card<ButtonBuyEquipment>("UI/Shop/CardRange");
    EXPECT_TRUE(open->Prerequisit());
    EXPECT_FALSE(open->Owner().FindChild("Locked")->ActiveSelf());
    open->OnPointerDown();
    // Price() is read after the purchase and still gives the amount paid, because the card moves
    // on to the next set only when the forge ends.
    EXPECT_FLOAT_EQ(money->Value(), before - open->Price() + 0) << "paid once";
    // The card being bought is kept in one static place shared by the cards; it stays set from the
    // payment until the purchase is over.
    EXPECT_EQ(ButtonBuyEquipment::IsBuying(), open);
}

TEST_F(Shops, TheLastSetSellsTheCardOutAtTheForgesEndStillShowingIt) {
    money->Increase(1e9f);
    // Antic is the set just before Black, so the card offers the last one and there is no next set
    // to move on to.
    Own("SwordAntic", true);
    ButtonBuyEquipment* card = Card<ButtonBuyEquipment>("UI/Shop/CardMelee");
    ASSERT_EQ(card->setId, SetId::Black);
    card->OnPointerDown();
    ASSERT_EQ(ButtonBuyEquipment::IsBuying(), card);
    EXPECT_FALSE(card->SoldOut()) << "sold out only once the forge ends";
    // No room is loaded here and so no blacksmith strikes the anvil; the test starts the card's
    // forge by hand.
    card->StartForge();
    // The forge lasts 0.8 s. The first look comes halfway at 0.4 s, the second at 0.9 s, just past
    // the end.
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
    // The story's length comes from this table, so it must be filled before TotalNbCombat is read
    // or a consumable is priced.
    data.StoreBehaviourData(stageObjects->GetComponentsInChildren<Map::StageDataBehaviour>(true));
    const int total = data.TotalNbCombat();
    // Keeps the three samples below, 0, 18 and the total, strictly rising; otherwise the check
    // that the price grows would mean nothing.
    ASSERT_GT(total, 18);
    // Prices an item after a given number of fights won. It wipes the stages and completes fights
    // 0 to combats - 1, so 0 combats asks for a last fight of -1 and completes none. The progress
    // it sets stays in the shared state after it returns.
    auto consumable = [&](ItemId id, int combats) {
        stages->SetState(Map::StagesState::DefaultStateClean());
        CompleteFights(0, combats - 1);
        return ButtonBuyItem::PriceOf(*prices, id, data, *stages);
    };
    // A consumable: the battle-won curve at the story's progress times its ratio, halves to even.
    float last = -1;
    // The start, a point on the way and the end of the story. The previous price starts at -1, so
    // the first comparison passes even for a price of zero.
    for (int combats : {0, 18, total}) {
        SCOPED_TRACE(combats);
        const float p = consumable(ItemId::Potion1, combats);
        const float raw = prices->BattleWon().Get(static_cast<float>(combats), static_cast<float>(total), 1) * 0.15f;
        // Rounding halves to even means 2.5 becomes 2 and 3.5 becomes 4. Ordinary rounding would
        // give 3 for the first and be one coin off.
        EXPECT_FLOAT_EQ(p, engine::format::RoundHalfEven(raw));
        EXPECT_GT(p, last) << "grows with the story";
        last = p;
        EXPECT_FLOAT_EQ(consumable(ItemId::PetFood, combats),
                        engine::format::RoundHalfEven(prices->BattleWon().Get(static_cast<float>(combats),
                                                                              static_cast<float>(total), 1) * 0.1f));
    }
    // A unique item: the market curve at its place in the list times its factor, not rounded again.
    struct Unique {
        // step is the item's place in the market list counted from 0, coef the factor on the
        // curve's value.
        ItemId id;
        float step, coef;
    };
    // The list holds 35 items, so places run from 0 to 34 and BookRing3 sits at the far end of the
    // curve. BookDayCycle, at place 10, costs a fifth of what the curve gives there.
    for (const Unique& u : {Unique{ItemId::Flute, 0, 3}, Unique{ItemId::Rod1, 1, 2}, Unique{ItemId::RingBLeather, 5, 1},
                            Unique{ItemId::BookDayCycle, 10, 0.2f}, Unique{ItemId::BookRing3, 34, 1}}) {
        SCOPED_TRACE(engine::Str(u.id));
        EXPECT_FLOAT_EQ(ButtonBuyItem::PriceOf(*prices, u.id, data, *stages),
                        prices->MarketItem().Get(u.step, 34, 1) * u.coef);
    }
    // The Flute is at place 0, where the curve gives its minimum, so its price is three times that
    // minimum.
    EXPECT_FLOAT_EQ(ButtonBuyItem::PriceOf(*prices, ItemId::Flute, data, *stages), prices->MarketItem().Min() * 3);
    // The card shows it.
    ButtonBuyItem* card = Card<ButtonBuyItem>("UI/Shop/CardItem", "Potion3");
    // The last pass of the consumables loop left the story fully won, so the card prices itself at
    // that progress, and the expected value below is computed for the same total.
    card->UpdateView();
    EXPECT_FLOAT_EQ(card->Price(), consumable(ItemId::Potion3, total));
}

TEST_F(Shops, CouponsPayForConsumablesUntilTheLastOne) {
    // One coupon view serves as the source for both cards, so a coupon spent through one has to
    // show on the other.
    ItemView* coupons = Card<ItemView>("UI/ItemView", "Coupon");
    ASSERT_NE(coupons, nullptr);
    // The count is written before the cards are given their source and updated, so both start out
    // showing the coupon.
    items->State().At("Coupon") = 2;
    money->Increase(1e6f);
    std::vector<ButtonBuyItem*> cards;
    int bought = 0;
    for (const char* name : {"Potion1", "Potion2"}) {
        ButtonBuyItem* card = Card<ButtonBuyItem>("UI/Shop/CardItem", name);
        ASSERT_NE(card, nullptr);
        card->SetCouponSource(coupons);
        card->UpdateView();
        // Both cards raise the same counter, which therefore counts purchases however they were
        // paid for.
        card->Bought.Add([&](RUzevivur::ButtonBuy*) { ++bought; });
        cards.push_back(card);
    }
    // The coupon and the price box exclude each other; a card showing both at once does not pass.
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
    // One coupon is left, so both cards still offer to pay with it.
    for (ButtonBuyItem* c : cards) EXPECT_TRUE(showsCoupon(c));
    cards[1]->OnPointerDown();
    EXPECT_EQ(items->Get(ItemId::Coupon), 0);
    EXPECT_EQ(bought, 2);
    // The first card is checked as well as the one just pressed: spending the last coupon has to
    // refresh cards that took no part in the purchase.
    for (ButtonBuyItem* c : cards) EXPECT_FALSE(showsCoupon(c)) << "the last coupon brings the price boxes back";
    cards[0]->OnPointerDown();
    // Third purchase, with the coupons gone: the same press that cost nothing before now takes the
    // price from the purse.
    EXPECT_FLOAT_EQ(money->Value(), purse - cards[0]->Price()) << "then the purse pays";
    EXPECT_EQ(bought, 3);
}

TEST_F(Shops, APotionAtItsMaximumIsRefusedOnItsCount) {
    ItemView* coupons = Card<ItemView>("UI/ItemView", "Coupon");
    items->State().At("Coupon") = 1;
    // Three is the most of Potion2 that can be held. A coupon and a full purse are both at hand,
    // so the maximum alone explains the refusal.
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
    // The purchase is refused as a whole: no event, no coupon spent, no potion added, no money
    // taken.
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(items->Get(ItemId::Coupon), 1);
    EXPECT_EQ(items->Get(ItemId::Potion2), 3);
    EXPECT_FLOAT_EQ(money->Value(), purse);
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("Denied")) << "the count shows the refusal";
}


TEST(ShopsContent, EveryHelpLineAndTheBlacksmithsCompleteExistAndParse) {
    // The localization is shared by the whole process, so it is reset before the test and again at
    // its end, to carry nothing in or out.
    engine::Localization::Reset();
    // Each pair is a speaker and a dialog id. Merchant1 explains the unique items and Merchant2
    // the consumables, and the item's own name serves as the id.
    std::vector<std::pair<std::string, std::string>> dialogs;
    for (ItemId id : ItemData::MarketList) dialogs.emplace_back("Merchant1", engine::Str(id));
    for (ItemId id : {ItemId::Potion1, ItemId::Potion2, ItemId::Potion3, ItemId::PetFood})
        dialogs.emplace_back("Merchant2", engine::Str(id));
    dialogs.emplace_back("Blacksmith", "Complete");
    // 35 market items, 4 consumables and the blacksmith's one line make 40. An item added to the
    // market list changes this count and needs its own help dialog.
    ASSERT_EQ(dialogs.size(), 40u);
    for (const auto& [npc, id] : dialogs) {
        SCOPED_TRACE(npc + "/" + id);
        const std::vector<std::string> lines = Dialog::GetLines(npc, id, true);
        EXPECT_GE(lines.size(), 1u);
        EXPECT_LE(lines.size(), 3u);
        for (const std::string& line : lines) {
            const ParsedLine parsed = DialogParser::ParseLine(line);
            EXPECT_FALSE(parsed.Line.empty());
            // The parser takes the tags out of a line, so a bracket still in the text is one it
            // did not recognise and the player would read it.
            EXPECT_EQ(parsed.Line.find('['), std::string::npos) << "a tag left unread in: " << line;
        }
    }
    engine::Localization::Reset();
}


TEST(ShopsContent, TheBlacksmithsRigSwingsAndStrikesOnItsAnvil) {
    auto rig = engine::SkeletonJson::Load("Animation/Character/Blacksmith/Blacksmith_SkeletonData");
    ASSERT_NE(rig, nullptr);
    // The slot, bone and animations are looked up by name, so renaming one in the rig would
    // otherwise show only when the room runs.
    EXPECT_NE(rig->FindSlot(Town::MainBlacksmith::SlotAnvil), nullptr);
    EXPECT_NE(rig->FindBone("BonePoint"), nullptr);
    for (const char* anim : {"idle1", "forge", "deny"}) EXPECT_NE(rig->FindAnimation(anim), nullptr) << anim;
    const engine::Animation* forge = rig->FindAnimation(Town::MainBlacksmith::AnimForge);
    ASSERT_NE(forge, nullptr);
    // Event names with their time as a fraction of the animation, so the order is checked whatever
    // the length of the forge.
    std::vector<std::pair<std::string, float>> raised;
    for (const engine::EventKey& key : forge->Events())
        raised.emplace_back(rig->Events()[static_cast<size_t>(key.event)].name, key.time / forge->Duration());
    // Exactly two events: a further one, or the two swapped, would put the swing or the impact at
    // the wrong moment of a purchase.
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].first, Town::MainBlacksmith::EventForgeInit);
    EXPECT_EQ(raised[1].first, Town::MainBlacksmith::EventForge);
    EXPECT_LT(raised[0].second, raised[1].second) << "the swing before the impact";
}


/// A room of the shops loaded as a scene, through the boot of the persistent scenes.
class ShopRoom : public Shops {
protected:
    ShopRoom() : Shops(GameTestOptions{"", false}) {}
    // Lets a derived fixture choose its own options, such as the size of the screen.
    explicit ShopRoom(GameTestOptions o) : Shops(o) {}
    void Visit(const std::string& scene) {
        // The wait matters for Press, which aims at the place where an element stands: a card
        // still on its way in would be a moving target.
        Load(scene);
        Seconds(2.5f);  // the cards are in
    }
    /// Presses and releases the left button over a screen element, a frame each.
    void Press(engine::SceneObject& o) {
        // An assertion in a void helper leaves only the helper, not the test. If the element has
        // no rectangle the failure is recorded and the test runs on without the click.
        auto* rt = o.GetComponent<engine::RectTransform>();
        ASSERT_NE(rt, nullptr);
        ClickOn(*rt);
    }
    // Clicks wherever the pointer happens to be. Press and release fall in separate frames so that
    // both are seen, with two seconds before them for the popup to open and 0.6 s after for it to
    // close.
    void ClosePopup() {
        Seconds(2);
        H().PressMouse(0);
        Step();
        H().ReleaseMouse(0);
        Seconds(0.6f);
    }
    bool Playing(const char* group) { return engine::AudioSystem::Current().IsPlaying(group); }
};

class Blacksmith : public ShopRoom {
protected:
    // Loads the room and finds its objects again. Each visit builds new ones, so main and melee
    // from an earlier visit must not be used after the next scene is loaded.
    void Enter() {
        Visit("Blacksmith");
        main = Find<Town::MainBlacksmith>();
        ASSERT_NE(main, nullptr);
        ASSERT_NE(main->Npc(), nullptr);
        for (const auto& ref : main->ButtonsBuy())
            if (ref && ref->Category() == EquipmentCategory::Melee) melee = ref.Get();
        ASSERT_NE(melee, nullptr);
    }
    Town::MainBlacksmith* main = nullptr;
    ButtonBuyEquipment* melee = nullptr;
};

TEST_F(Blacksmith, APurchaseForgesThrowsThePiecesAndWaitsForTheirPopup) {
    money->Increase(1e7f);
    Enter();
    RUzevivur::ZBAnimation* smith = main->Npc()->Anim();
    // The set is copied now because the card shows the next one as soon as the pieces burst out,
    // while the checks on the pieces still need the one bought.
    const SetId set = melee->setId;
    ASSERT_EQ(set, SetId::Basic);
    const float purse = money->Value();
    // Kept from before the press, as the resting place against which the shake is measured.
    const engine::Vector3 origin = melee->GetTransform().LocalPosition();

    Press(melee->Owner());
    EXPECT_FLOAT_EQ(money->Value(), purse - melee->Price()) << "paid once";
    EXPECT_TRUE(Playing("Buy"));
    EXPECT_EQ(smith->CurrAnimID(), "forge");
    EXPECT_EQ(ButtonBuyEquipment::IsBuying(), melee);
    // From here until the popup closes the room refuses input, which is checked again at the end
    // of the test.
    EXPECT_FALSE(main->canInteract());

    // The swing, then the impact.
    float t = 0;
    while (!Playing("Swing") && t < 1) Step(), t += engine::Time::DeltaTime();
    // The loop adds up frame times from the press and gives up after one second, so a missing
    // sound fails here instead of hanging. The two marks agree on a forge of 1.2 s: 40 % is 0.48 s
    // and 70 % is 0.84 s.
    EXPECT_NEAR(t, 0.48f, 0.05f) << "the swing sounds at 40 % of the forge";
    while (!Playing("ImpactForge") && t < 1.5f) Step(), t += engine::Time::DeltaTime();
    // The clock was not reset between the two loops, so this too is counted from the press, not
    // from the swing.
    EXPECT_NEAR(t, 0.84f, 0.05f) << "the impact at 70 %";
    engine::ParticleSystem* sparks = RUzevivur::Particles::Get(ParticleId::Forge);
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->IsPlaying());
    // The sparks must appear at the rig's bone point, where the hammer lands, and not at the place
    // where the particle system was left.
    const engine::Vector3 point = smith->BonePointPos();
    EXPECT_NEAR(sparks->GetTransform().Position().x, point.x, 0.01f);
    EXPECT_NEAR(sparks->GetTransform().Position().y, point.y, 0.01f);
    EXPECT_TRUE(engine::Tweens::IsTweening(smith->TweenPulseID() + "Anvil")) << "the anvil pulses";

    // The card shakes and glows for 0.8 s, then the six pieces burst out.
    Seconds(0.4f);
    // Halfway through the 0.8 s: the glow is visible, the card is off its place and no piece
    // exists yet.
    EXPECT_GT(melee->Fill()->GetColor().a, 0.05f);
    const engine::Vector3 shaken = melee->GetTransform().LocalPosition();
    EXPECT_TRUE(shaken.x != origin.x || shaken.y != origin.y) << "the card shakes";
    EXPECT_TRUE(W().FindObjectsOfType<resources::Loot>().empty());
    // Together with the 0.4 s above this makes 0.95 s since the impact, so the burst at 0.8 s is
    // over.
    Seconds(0.55f);
    auto pieces = W().FindObjectsOfType<resources::Loot>();
    EXPECT_EQ(pieces.size(), 6u);
    EXPECT_EQ(melee->setId, SetId::Leather) << "the next set is on the card";
    EXPECT_TRUE(Playing("UnlockMajor"));

    // They are taken into one popup listing them; until it closes nothing responds.
    auto* popup = Single<RUzevivur::UI::PopupEquipment>();
    // The pieces fly to the corner before the popup opens, so the test waits for the popup itself,
    // with a limit, and not for a fixed time.
    ASSERT_TRUE(H().RunUntil([&] { return popup->IsOpen(); }, 600));
    int shown = 0;
    // The popup has frames it may leave hidden, so only active ones are counted.
    for (auto& frame : popup->iconFrames) shown += frame->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 6);
    // A piece's key joins the part and the set, as in SwordBasic. Each of the parts has to be both
    // owned and marked new.
    for (const std::string& part : SetPart::MeleeParts) {
        const EquipmentPieceState* piece = equipment->Get(EquipmentIds(part, set).Full);
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->Owned() && piece->IsNew()) << part;
    }
    // The pieces are already owned, but the purchase counts as running while the popup is open.
    EXPECT_EQ(ButtonBuyEquipment::IsBuying(), melee);
    const float afterPurchase = money->Value();
    // The handlers are called directly, past the popup and the hit test, so the cards and the back
    // button have to refuse by themselves.
    for (const auto& ref : main->ButtonsBuy()) ref->OnPointerDown();
    main->ButtonBack()->OnPointerDown();
    Step();
    EXPECT_FLOAT_EQ(money->Value(), afterPurchase) << "no card responds";
    EXPECT_TRUE(navigator.calls.empty() || W().ActiveSceneName() == "Blacksmith");
    ClosePopup();
    // Closing the popup is what ends the purchase and gives the room back to the player.
    EXPECT_EQ(ButtonBuyEquipment::IsBuying(), nullptr);
    EXPECT_TRUE(main->canInteract());
}

TEST_F(Blacksmith, ARefusalPaysNothingAndTheBlacksmithShakesHisHeadUnlessForging) {
    Enter();
    // With an empty purse the refusal comes from the price, since the melee card has no lock in
    // the way.
    money->SetValue(0);
    Press(melee->Owner());
    EXPECT_FLOAT_EQ(money->Value(), 0);
    EXPECT_EQ(ButtonBuyEquipment::IsBuying(), nullptr);
    EXPECT_EQ(main->Npc()->Anim()->CurrAnimID(), "deny");
    EXPECT_TRUE(Playing("Denied")) << "the price box shows the refusal";
    // Leaves time for the head shake to finish before the next press, which has to start the
    // forge.
    Seconds(2);
    // While he forges, a refusal (from anywhere) leaves the hammer going.
    money->Increase(1e6f);
    Press(melee->Owner());
    Seconds(0.2f);
    // The purse is asked directly for more than it holds, without a card. The blacksmith hears of
    // refusals from the purse itself, so this one reaches him too, 0.2 s into a forge of 1.2 s.
    EXPECT_FALSE(money->TryUse(1e9f));
    EXPECT_EQ(main->Npc()->Anim()->CurrAnimID(), "forge");
}

TEST_F(Blacksmith, CompleteIsQueuedOnceWhenTheLastMeleeOrRangePopupClosesWithTheOtherComplete) {
    auto* dialogs = C().Resolve<DialogState*>();
    money->Increase(1e9f);
    // owned is added to the default state, buy is the card pressed, and complete says whether the
    // blacksmith should then have his line.
    struct Case {
        std::vector<const char*> owned;
        EquipmentCategory buy;
        bool complete;
    };
    // In the first row the range sets are finished and melee lacks only Black, so this purchase
    // completes both. The second row is the mirror of it. In the third, armour reaches its end
    // while the bow is still Basic.
    const std::vector<Case> cases = {
        {{"SwordAntic", "BowBlack"}, EquipmentCategory::Melee, true},
        {{"SwordBlack", "BowAntic"}, EquipmentCategory::Range, true},
        // Every armour set does not count.
        {{"BodyAntic", "SwordBlack"}, EquipmentCategory::Armor, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::Str(c.buy)));
        // Both the queued and the already said lines are cleared, since either could carry over
        // from the row before and change the outcome.
        dialogs->SetQueued({});
        dialogs->SetSaid({});
        equipment->SetState(EquipmentState::DefaultState());
        // Without range training the range card is locked and the second row could not buy. It has
        // to be set before the room is entered.
        training->Unlocked().At("Range") = true;
        for (const char* p : c.owned) Own(p, true);
        Enter();
        ButtonBuyEquipment* card = nullptr;
        for (const auto& ref : main->ButtonsBuy())
            if (ref->Category() == c.buy) card = ref.Get();
        ASSERT_NE(card, nullptr);
        Press(card->Owner());
        auto* popup = Single<RUzevivur::UI::PopupEquipment>();
        ASSERT_TRUE(H().RunUntil([&] { return popup->IsOpen(); }, 900));
        // The pieces are owned by now, yet the line must wait: queued any earlier, it would be
        // ready while the popup is still showing.
        EXPECT_FALSE(dialogs->HasAnyLineToSay(NpcTownId::Blacksmith)) << "only as the popup closes";
        ClosePopup();
        EXPECT_TRUE(card->SoldOut());
        EXPECT_EQ(dialogs->HasAnyLineToSay(NpcTownId::Blacksmith), c.complete);
        if (!c.complete) continue;
        // Counts the line across the whole queue whatever its key, so a duplicate filed under
        // another key is found too.
        auto completes = [&] {
            int n = 0;
            for (const auto& [key, line] : dialogs->Queued()) n += line == "Complete" ? 1 : 0;
            return n;
        };
        EXPECT_EQ(completes(), 1);
        // Opens the popup once more by hand with a piece of the last set. Both categories are
        // still complete as it closes, so only the guard against repeating keeps the count at one.
        popup->Pop({EquipmentIds("Sword", SetId::Black)});
        ClosePopup();
        EXPECT_EQ(completes(), 1) << "queued once at most";
    }
}

TEST_F(Blacksmith, LeavingMidForgeOrWithThePopupOpenReachesNothingFreed) {
    money->Increase(1e7f);
    // Two moments at which the room is left: while the card is still shaking, and after the pieces
    // were taken, with the popup waiting for its click.
    for (bool withPopup : {false, true}) {
        SCOPED_TRACE(withPopup ? "popup open" : "mid-forge");
        Enter();
        Press(melee->Owner());
        auto* popup = Single<RUzevivur::UI::PopupEquipment>();
        if (withPopup) {
            ASSERT_TRUE(H().RunUntil([&] { return popup->IsOpen(); }, 900));
        } else {
            // The impact falls at 0.84 s and the burst 0.8 s later, at 1.64 s, so at 1.1 s the
            // card is in the middle of its shake.
            Seconds(1.1f);  // the card shakes
        }
        ASSERT_TRUE(W().LoadSceneNow("Town"));
        // Runs well past 1.64 s, when the burst was due, so a callback still tied to the destroyed
        // card would fire during this wait.
        Seconds(1.5f);
        // The static pointer must not go on naming a destroyed card; left set, it would also block
        // purchases on the next visit.
        EXPECT_EQ(ButtonBuyEquipment::IsBuying(), nullptr) << "the gate opens with the card gone";
        if (withPopup) {
            // The popup outlives the room, so it can still be open in the town and has to close
            // normally there.
            ClosePopup();
            EXPECT_FALSE(popup->IsOpen());
        }
        Seconds(1);
        EXPECT_FALSE(RUzevivur::UI::Popup::Running());
        // The card went with its scene. Clearing the pointer also lets the check in Enter notice a
        // second visit that finds no melee card.
        melee = nullptr;
    }
}

TEST_F(Blacksmith, APurchaseEndsWhenItsPiecesAreTakenWithoutTheirPopup) {
    money->Increase(1e7f);
    Enter();
    Press(melee->Owner());
    ASSERT_TRUE(H().RunUntil([&] { return !W().FindObjectsOfType<resources::Loot>().empty(); }, 600));
    Seconds(0.5f);  // every piece is on its way to the corner
    // Another popup opens before they land: no equipment popup lists them.
    Single<RUzevivur::UI::PopupItem>()->Pop(ItemId::Flute);
    // Long enough for the pieces to land while the other popup is open.
    Seconds(2);
    EXPECT_FALSE(Single<RUzevivur::UI::PopupEquipment>()->IsOpen());
    const EquipmentPieceState* sword = equipment->Get("SwordBasic");
    ASSERT_NE(sword, nullptr);
    // The pieces are granted even though no equipment popup listed them, so the purchase has to
    // end without waiting for one to close.
    EXPECT_TRUE(sword->Owned());
    EXPECT_EQ(ButtonBuyEquipment::IsBuying(), nullptr) << "the room is not locked";
}

TEST_F(Blacksmith, AHammerBlowWithoutAPurchaseForgesNothing) {
    Enter();
    RUzevivur::ZBAnimation* smith = main->Npc()->Anim();
    const SetId before = melee->setId;
    // The animation raises its forge events whoever started it. With no purchase running they must
    // have no effect: no impact sound, no pieces, no new set. The 1.5 s cover the whole 1.2 s of
    // the animation.
    smith->Play("forge", false);
    Seconds(1.5f);
    EXPECT_FALSE(Playing("ImpactForge"));
    EXPECT_TRUE(W().FindObjectsOfType<resources::Loot>().empty());
    EXPECT_EQ(melee->setId, before);
    EXPECT_EQ(ButtonBuyEquipment::IsBuying(), nullptr);
}

class Market : public ShopRoom {
protected:
    void Enter() {
        Visit("Market");
        main = Find<Town::MainMarket>();
        ASSERT_NE(main, nullptr);
    }
    // The unique items on show, in the order of the cards. A card that is inactive is not on sale,
    // so it is left out.
    std::vector<ItemId> Stock() {
        std::vector<ItemId> ids;
        for (const auto& ref : main->BtnUnique())
            if (ref && ref->Owner().ActiveSelf()) ids.push_back(ref->Id());
        return ids;
    }
    Town::MainMarket* main = nullptr;
};

TEST_F(Market, TheStockTheConsumablesAndThePetFood) {
    items->State().At("Flute") = 1;
    items->State().At("BookMusicMoleBrown") = 1;
    Enter();
    // The list is wrapped in parentheses because the preprocessor would otherwise split it at the
    // commas inside the braces. Four cards are expected, with the two owned items passed over.
    EXPECT_EQ(Stock(), (std::vector<ItemId>{ItemId::Rod1, ItemId::BookPet1, ItemId::BookMusicMoskitoBlue,
                                            ItemId::RingBLeather}));
    std::vector<ItemId> consumables;
    for (const auto& ref : main->BtnConsum()) {
        // Checked for hidden cards as well, so the pet food must have its ratio even while it is
        // not offered.
        ASSERT_NE(prices->LastChestRatio.Find(std::string(engine::Str(ref->Id()))), nullptr)
            << engine::Str(ref->Id()) << " has a price ratio";
        if (ref->Owner().ActiveSelf()) consumables.push_back(ref->Id());
    }
    EXPECT_EQ(consumables, (std::vector<ItemId>{ItemId::Potion1, ItemId::Potion2, ItemId::Potion3}))
        << "no pet food without a pet";

    // Everything owned: the unique fan is empty; a pet brings the pet food.
    for (ItemId id : ItemData::MarketList) items->State().At(std::string(engine::Str(id))) = 1;
    C().Resolve<Pet::PetState*>()->Catch(NpcId::Turtle, 10);
    // The room is entered again because the stock is decided on arrival; main now points at the
    // new room.
    Enter();
    EXPECT_TRUE(Stock().empty());
    ASSERT_NE(main->CardOf(ItemId::PetFood), nullptr);
}

TEST_F(Market, ARingIsEquipmentABookHasNoPopupTheFluteTheItemPopup) {
    // With both music books owned, the fan holds one of each kind the test needs: the Flute, a
    // book and a ring.
    items->State().At("BookMusicMoleBrown") = 1;
    items->State().At("BookMusicMoskitoBlue") = 1;
    money->Increase(1e7f);
    Enter();
    ASSERT_EQ(Stock(), (std::vector<ItemId>{ItemId::Flute, ItemId::Rod1, ItemId::BookPet1, ItemId::RingBLeather}));
    auto* popupEquipment = Single<RUzevivur::UI::PopupEquipment>();
    auto* popupItem = Single<RUzevivur::UI::PopupItem>();

    Press(main->CardOf(ItemId::RingBLeather)->Owner());
    // The ring is counted twice over, as an item and as a piece of equipment, and the popup
    // follows the equipment side.
    EXPECT_EQ(items->Get(ItemId::RingBLeather), 1);
    const EquipmentPieceState* ring = equipment->Get("RingBLeather");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->Owned() && ring->IsNew());
    EXPECT_TRUE(popupEquipment->IsOpen());
    EXPECT_FALSE(popupItem->IsOpen());
    ClosePopup();

    Press(main->CardOf(ItemId::BookPet1)->Owner());
    EXPECT_EQ(items->Get(ItemId::BookPet1), 1);
    // Nothing opens here, so there is no popup to close; the test only waits a second before the
    // next press.
    EXPECT_FALSE(RUzevivur::UI::Popup::Running()) << "a book shows no popup";
    Seconds(1);

    ButtonBuyItem* flute = main->CardOf(ItemId::Flute);
    Press(flute->Owner());
    EXPECT_TRUE(popupItem->IsOpen());
    EXPECT_FALSE(popupEquipment->IsOpen());
    EXPECT_TRUE(flute->SoldOut());
    ClosePopup();
    // The ring, the book and the Flute are gone and nothing has taken their places, although the
    // market list has more to sell.
    EXPECT_EQ(Stock(), (std::vector<ItemId>{ItemId::Rod1})) << "bought cards leave the fan until the next visit";
}

// Each purchase closes the unique fan up while the pointer still rests on the cards, whose hover
// effects move a card back to its origin: once settled, no two cards may share a place.
TEST_F(Market, BuyingEachCardInTurnLeavesTheOthersApart) {
    money->Increase(1e7f);
    Enter();
    // Neighbours stand one interval apart. Half of it leaves room for small differences in
    // position and still catches two cards on the same spot, where the distance would be zero.
    const float apart = main->intervalUnique.x / 2;
    // The stock is read afresh on each pass, and the loop ends only because each purchase takes a
    // card out of it.
    while (!Stock().empty()) {
        ButtonBuyItem* card = main->CardOf(Stock().front());
        ASSERT_NE(card, nullptr);
        const ItemId bought = card->Id();
        Press(card->Owner());
        // Also keeps the loop finite: a purchase that failed would leave the same card in front
        // forever.
        ASSERT_TRUE(card->SoldOut()) << engine::Str(bought);
        // Books open no popup, so the click to close one is made only when there is one.
        if (RUzevivur::UI::Popup::Running()) ClosePopup();
        Seconds(1.5f);
        std::vector<ButtonBuyItem*> shown;
        for (const auto& ref : main->BtnUnique())
            if (ref && ref->Owner().ActiveInHierarchy()) shown.push_back(ref.Get());
        // Compares each pair once: with three cards left, that is the first with the second and
        // third, then the second with the third.
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_GE(std::abs(shown[i]->GetTransform().LocalPosition().x - shown[j]->GetTransform().LocalPosition().x),
                          apart)
                    << engine::Str(shown[i]->Id()) << " and " << engine::Str(shown[j]->Id()) << " after buying "
                    << engine::Str(bought);
    }
}

TEST_F(Market, HelpMakesAMerchantTellTheItem) {
    Enter();
    Dialog* box = Single<Dialog>();
    struct Case {
        ItemId item;
        const char* merchant;
        // The speaker's figure in this room, so the test can tell that the merchant on stage talks
        // and not some other figure with the same lines.
        RUzevivur::ZBAnimation* figure;
    };
    for (const Case& c : {Case{ItemId::Potion1, "Merchant2", main->merchant2.Get()},
                          Case{ItemId::Flute, "Merchant1", main->merchant1.Get()}}) {
        SCOPED_TRACE(engine::Str(c.item));
        ButtonBuyItem* card = main->CardOf(c.item);
        ASSERT_NE(card, nullptr);
        // Presses the help button on the card and not the card itself, which would buy the item.
        Press(card->Help()->Owner());
        Seconds(0.5f);
        EXPECT_TRUE(Dialog::Running());
        EXPECT_EQ(box->DialogId(), std::string(engine::Str(c.item)));
        EXPECT_EQ(box->Lines(), Dialog::GetLines(c.merchant, engine::Str(c.item), true));
        EXPECT_EQ(box->Anim(), c.figure) << "the merchant himself speaks";
        // The dialog has to be closed and gone before the next card's help can be pressed.
        box->Close();
        Seconds(1);
    }
}

/// The rooms drawn as they settle: a golden picture of each at 1280x720 and, with VIZE_SHOTS set to
/// a folder, both sizes (and the blacksmith mid-forge and with his popup) for a look.
class ShopPicture : public ShopRoom {
protected:
    // The golden pictures use the default size; the shots pass their own.
    explicit ShopPicture(int w = 1280, int h = 720) : ShopRoom(GameTestOptions{"", false, w, h}) {}
    void Settle(const std::string& scene) {
        // These amounts are part of the picture: the purse and the coupons decide what the cards
        // show, and the pet brings the pet food. Changing them, or setting them after the visit,
        // would no longer match the stored image.
        money->Increase(20000);
        items->State().At("Coupon") = 3;
        C().Resolve<Pet::PetState*>()->Catch(NpcId::Turtle, 10);
        Visit(scene);
        Seconds(1.5f);
    }
};

TEST_F(ShopPicture, BlacksmithSettled) {
    Settle("Blacksmith");
    engine::testing::golden::Comparison c = MatchGolden("town/Blacksmith.png");
    EXPECT_TRUE(c.matches) << c.message;
}

TEST_F(ShopPicture, MarketSettled) {
    Settle("Market");
    engine::testing::golden::Comparison c = MatchGolden("town/Market.png");
    EXPECT_TRUE(c.matches) << c.message;
}

class ShopShots : public ShopPicture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GetParam can be read here because the framework sets the parameter before it constructs the
    // fixture.
    ShopShots() : ShopPicture(GetParam().first, GetParam().second) {}
};

TEST_P(ShopShots, Rooms) {
    const char* folder = std::getenv("VIZE_SHOTS");
    // Without the folder the test is skipped, not failed. It compares nothing and only writes
    // pictures to look at.
    if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the rooms";
    Settle("Market");
    engine::testing::golden::SaveFrame(Picture(), folder, "market");
    ButtonBuyItem* potion = Find<Town::MainMarket>()->CardOf(ItemId::Potion1);
    Press(potion->Help()->Owner());
    Seconds(2);
    engine::testing::golden::SaveFrame(Picture(), folder, "market-help");
    Single<Dialog>()->Close();
    Seconds(1);
    // Visit and not Settle, which would add money and coupons a second time.
    Visit("Blacksmith");
    Seconds(1.5f);
    engine::testing::golden::SaveFrame(Picture(), folder, "blacksmith");
    auto* main = Find<Town::MainBlacksmith>();
    ButtonBuyEquipment* armor = nullptr;
    for (const auto& ref : main->ButtonsBuy())
        if (ref->Category() == EquipmentCategory::Armor) armor = ref.Get();
    Press(armor->Owner());
    // Caught about 0.36 s into the shake, since the impact comes at 0.84 s.
    Seconds(1.2f);
    engine::testing::golden::SaveFrame(Picture(), folder, "blacksmith-forge");
    // Brings the time since the press to about 1.7 s, just after the burst at 1.64 s, with the
    // pieces in the air.
    Seconds(0.5f);
    engine::testing::golden::SaveFrame(Picture(), folder, "blacksmith-pieces");
    auto* popup = Single<RUzevivur::UI::PopupEquipment>();
    H().RunUntil([&] { return popup->IsOpen(); }, 900);
    Seconds(1);
    engine::testing::golden::SaveFrame(Picture(), folder, "blacksmith-popup");
    // The purse is emptied before the popup closes, so the last picture shows the next set beside
    // a purse that cannot pay for it.
    money->SetValue(0);
    ClosePopup();
    Seconds(1);
    engine::testing::golden::SaveFrame(Picture(), folder, "blacksmith-next");
}
// Runs the whole series once for each size, as width and height.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopShots, ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}));

}  // namespace
}  // namespace gametest
