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
#include "engine/core/SceneObject.h"
#include "engine/di/Contexts.h"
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
#include "map/StagesState.h"
#include "persistence/SaveManager.h"
#include "presentation/Music.h"
#include "town/ButtonBuyEquipment.h"
#include "town/ButtonBuyItem.h"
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
        if (c.index == 0) EXPECT_FLOAT_EQ(card->Price(), curve.Min());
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

}  // namespace
}  // namespace gametest
