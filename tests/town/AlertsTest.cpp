// The town's alert icons: each predicate turns on and off with the change that should flip it,
// the purchase icons price as their buildings' cards do, the buildings follow their states while
// the town is shown, and nothing shows while the tutorial runs.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "TownFixture.h"
#include "engine/core/Enum.h"
#include "engine/core/SceneObject.h"
#include "ids/EquipmentCategory.h"
#include "ids/ItemId.h"
#include "library/GameStats.h"
#include "state/AlertTownState.h"
#include "state/EquipmentState.h"
#include "state/HomeState.h"
#include "state/ItemState.h"
#include "state/MercState.h"
#include "state/Money.h"
#include "state/MoneySettings.h"
#include "state/PetState.h"
#include "state/StageData.h"
#include "state/Tutorial.h"
#include "town/ButtonBuyItem.h"
#include "ui/AlertIcon.h"

namespace gametest {
namespace {

using Town::AlertTownState;

class Alerts : public TownScene {
protected:
    Alerts() {
        alerts = State<AlertTownState>();
        money = State<resources::Money>();
        items = State<ItemState>();
        mercs = State<Merc::MercState>();
        pets = State<Pet::PetState>();
        prices = Single<resources::MoneySettings>();
    }
    void Items(ItemId id, int n) { items->State().At(std::string(engine::Str(id))) = n; }
    AlertTownState* alerts = nullptr;
    resources::Money* money = nullptr;
    ItemState* items = nullptr;
    Merc::MercState* mercs = nullptr;
    Pet::PetState* pets = nullptr;
    resources::MoneySettings* prices = nullptr;
};

TEST_F(Alerts, EachPredicateFollowsTheChangeThatFlipsIt) {
    struct Row {
        const char* name;
        std::function<void()> on;   // from a new game, makes it true
        std::function<void()> off;  // then makes it false again
    };
    const std::vector<Row> rows{
        {"HomeVizeon", [this] { money->Increase(1e9f); },
         [this] { this->State<Home::HomeState>()->DebugBuildAll(); }},
        {"TavernVizeon",
         [this] {
             mercs->Get(NpcId::VizeMerc2).unlocked = true;
             money->Increase(1e9f);
         },
         [this] { mercs->Hire(NpcId::VizeMerc2); }},
        {"BlacksmithVizeon", [this] { money->Increase(1e9f); },
         [this] { this->State<EquipmentState>()->DebugUnlockAll(); }},
        {"MarketVizeon", [this] { money->Increase(1e9f); }, [this] { money->SetValue(0); }},
        {"MarketCoupon", [this] { Items(ItemId::Coupon, 1); }, [this] { Items(ItemId::Coupon, 0); }},
        {"MuseumClover", [this] { Items(ItemId::Clover, 6); }, [this] { Items(ItemId::Clover, 5); }},
        {"MuseumBook", [this] { items->SetNew({ItemId::Coupon, ItemId::BookPet1}); },
         [this] { items->SetNew({ItemId::Coupon}); }},
        {"PetsGardenPet", [this] { pets->Catch(NpcId::Turtle, 0); },
         [this] {
             for (auto& [id, pet] : pets->State()) pet.SetIsNew(false);
         }},
        {"PetsGardenPetFood",
         [this] {
             pets->Catch(NpcId::Turtle, 0);
             Items(ItemId::PetFood, 6);
             RUzevivur::GameStats::Set(GameStatsId::StrongestEnemyKilled, 5);
         },
         [this] { Items(ItemId::PetFood, 5); }},
        {"TrainingVizeon", [this] { money->Increase(1e9f); }, [this] { money->SetValue(0); }},
        {"TrainingUpgradeCamp", [this] { money->Increase(1e9f); }, [this] { money->SetValue(0); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        money->SetValue(0);
        EXPECT_FALSE(alerts->Ask(r.name)) << "off in a new game";
        r.on();
        EXPECT_TRUE(alerts->Ask(r.name));
        r.off();
        EXPECT_FALSE(alerts->Ask(r.name));
    }
}

TEST_F(Alerts, ARestingMercenaryOrACompleteShopShowsNoPurchase) {
    money->Increase(1e9f);
    mercs->Get(NpcId::VizeMerc1).unlocked = true;
    mercs->Get(NpcId::VizeMerc1).restCnt = 0.5f;
    EXPECT_FALSE(alerts->TavernVizeon()) << "half a day of rest is not rested";
    mercs->Get(NpcId::VizeMerc1).restCnt = 0;
    EXPECT_TRUE(alerts->TavernVizeon());
    // Every melee set bought and the range training closed: the melee top price is never offered.
    auto* equipment = State<EquipmentState>();
    equipment->DebugUnlockAll();
    ASSERT_TRUE(equipment->HasBoughtAll(EquipmentCategory::Melee));
    EXPECT_FALSE(alerts->BlacksmithVizeon());
}

TEST_F(Alerts, TheMarketIconPricesTheFirstItemAsItsCardDoes) {
    const std::vector<ItemId> stock = items->GetForSales();
    ASSERT_FALSE(stock.empty());
    const float card =
        Town::ButtonBuyItem::PriceOf(*prices, stock.front(), *State<Map::StageData>(), *State<Map::StagesState>());
    money->SetValue(card);
    EXPECT_TRUE(alerts->MarketVizeon()) << "the money covers the card";
    money->SetValue(card - 1);
    EXPECT_FALSE(alerts->MarketVizeon());
}

TEST_F(Alerts, TheBuildingsFollowTheirStatesAndShowNothingDuringTheTutorial) {
    town->DebugUnlock();
    Arrive();
    Seconds(1);
    RUzevivur::UI::AlertIcon* home = Building(ScenesId::Home)->Alert(AlertId::Vizeon);
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->Owner().ActiveSelf());
    money->Increase(1e9f);
    EXPECT_TRUE(home->Owner().ActiveSelf()) << "the purse's change is seen at once";
    dialogs->AddLine(NpcTownId::Barman, "Chapter1");
    EXPECT_TRUE(Building(ScenesId::Tavern)->Alert(AlertId::Quest)->Owner().ActiveSelf());
    Tutorial::SetRunning(true);
    money->Increase(1);
    EXPECT_FALSE(home->Owner().ActiveSelf());
    EXPECT_FALSE(Building(ScenesId::Tavern)->Alert(AlertId::Quest)->Owner().ActiveSelf());
    Tutorial::SetRunning(false);
}

// Each building carries an icon for every predicate named after its scene and an alert kind, so
// that none of them is answered and never shown (the museum once showed only its dialog).
TEST_F(Alerts, EveryBuildingCarriesTheIconOfEachOfItsPredicates) {
    town->DebugUnlock();
    Arrive();
    const std::vector<ButtonBuilding*> buildings = W().FindObjectsOfType<ButtonBuilding>(true);
    ASSERT_FALSE(buildings.empty());
    std::set<std::string> covered;
    for (const ButtonBuilding* b : buildings)
        for (AlertId kind : engine::EnumValues<AlertId>()) {
            const std::string name = std::string(engine::Str(b->TargetScene())) + std::string(engine::Str(kind));
            if (!AlertTownState::Members().FindMethod(name)) continue;
            covered.insert(name);
            EXPECT_NE(b->Alert(kind), nullptr) << name << " has no icon on its building";
        }
    // Every predicate but the two that are not the buildings' (the camp menu's and Mushy's).
    for (const std::string& name : AlertTownState::Members().MethodNames()) {
        if (name == "TrainingUpgradeCamp" || name == "MuseumMushy") continue;
        EXPECT_EQ(covered.count(name), 1u) << name << " names no building of the town";
    }
}

}  // namespace
}  // namespace gametest
