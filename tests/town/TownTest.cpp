// The town scene: buildings that open with progress, the arrival, the clicks, and its picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "TownFixture.h"
#include "engine/audio/AudioSystem.h"
#include "library/GameStats.h"
#include "persistence/SaveManager.h"
#include "state/Tutorial.h"
#include "state/AlertTownState.h"
#include "state/ItemData.h"
#include "town/MainPetGarden.h"
#include "town/MainTown.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "state/PetState.h"
#include "ui/ZBButtonLite.h"

namespace gametest {
namespace {

// Checks how progress turns into open buildings, first on a bare TownState and then in the loaded
// scene. There a test sets up fights, pets or flags and calls Arrive; the arrival unlocks what has
// been earned, and the fixture's listener gathers the ids in opened. That list keeps growing until
// a test clears it, so it is emptied before a further arrival is judged. The unlock animations
// follow later than the events, which is why the tests let some seconds pass. The remaining tests
// cover clicks, saving, alerts and the picture.
TEST(TownStateRules, UnlockRaisesOncePerBuildingAndDebugUnlockNever) {
    TownState town;
    EXPECT_EQ(town.State().size(), 9u);
    std::vector<ScenesId> opened;
    town.BuildingUnlocked.Add([&](ScenesId id) { opened.push_back(id); });
    town.Unlock(ScenesId::Tavern);
    // Unlocking a building that is already open raises no second event.
    town.Unlock(ScenesId::Tavern);
    EXPECT_EQ(opened, std::vector<ScenesId>{ScenesId::Tavern});
    // The count stays at 1 while the loop below finds all nine buildings open, so this opens them
    // without telling the listeners.
    town.DebugUnlock();
    EXPECT_EQ(opened.size(), 1u);
    for (const auto& [id, open] : town.State()) EXPECT_TRUE(open) << id;
}

TEST_F(TownScene, EighteenCombatsOpenFourBuildingsTogetherAndASecondArrivalNothing) {
    // The bounds are indexes and both are included: 0 to 17 is eighteen fights.
    CompleteFights(0, 17);
    // Starts from the last fight, so that the later check shows the arrival itself moving the
    // location to the town.
    stages->SetLocation("Combat17");
    Arrive();
    EXPECT_EQ(opened, (std::vector<ScenesId>{ScenesId::Tavern, ScenesId::Market, ScenesId::Museum, ScenesId::Home}));
    EXPECT_EQ(stages->Location(), "Town");
    // The four events have been raised by now although no animation runs yet: the state opens
    // first and the picture follows.
    EXPECT_FALSE(ButtonBuilding::IsUnlocking());
    Seconds(0.55f);
    EXPECT_TRUE(ButtonBuilding::IsUnlocking()) << "the animations start half a second after the arrival";
    Seconds(2);
    EXPECT_FALSE(ButtonBuilding::IsUnlocking());
    opened.clear();
    Arrive();
    Seconds(1);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(ButtonBuilding::IsUnlocking());
}

// The market opens with the first fishing spot, after the third fight, so the first rod can be
// bought by the time the lake is reached.
TEST_F(TownScene, EachBuildingOpensOnTheArrivalAfterItsFight) {
    struct Step {
        int fights;
        std::vector<ScenesId> opens;
    };
    // The rows run on one and the same town, so each lists just what is new since the row before:
    // after five fights the Museum alone, as the Tavern and the Market opened earlier.
    const Step steps[] = {{1, {ScenesId::Tavern}},
                          {2, {}},
                          {3, {ScenesId::Market}},
                          {5, {ScenesId::Museum}},
                          {12, {ScenesId::Home}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.fights);
        opened.clear();
        // The count becomes a last index: for three fights, 0 to 2.
        CompleteFights(0, step.fights - 1);
        Arrive();
        Seconds(3);
        EXPECT_EQ(opened, step.opens);
    }
    // The search ends after the first four entries, so a rod further back in the list counts as
    // not found.
    EXPECT_NE(std::find(ItemData::MarketList.begin(), ItemData::MarketList.begin() + 4, ItemId::Rod1),
              ItemData::MarketList.begin() + 4)
        << "the first rod is on the market's first shelf";
}

TEST_F(TownScene, APetOpensTheGardenAndBeatingZazeTheBoat) {
    C().Resolve<Pet::PetState*>()->Catch(NpcId::Turtle, 10);
    RUzevivur::GameStats::Set("ZazeKilled", 1);
    Arrive();
    // The boat has no scene of its own to name and is reported as ScenesId::None, after the
    // garden.
    EXPECT_EQ(opened, (std::vector<ScenesId>{ScenesId::PetsGarden, ScenesId::None}));
    EXPECT_TRUE(Dialog::Running());
    EXPECT_EQ(box->DialogId(), "EndlessIntro");
}

TEST_F(TownScene, ClicksOnTheBuildings) {
    town->DebugUnlock();
    // This waiting line is what makes the training camp refuse further down.
    dialogs->AddLine(NpcTownId::Barman, "Chapter1");
    Arrive();
    Seconds(0.3f);
    // The training camp refuses while the Barman waits, but the visit counts.
    ButtonBuilding* training = Building(ScenesId::Training);
    ASSERT_NE(training, nullptr);
    // Fires the button's click event directly, so neither the pointer nor the building's place on
    // the screen matters here.
    training->Button()->Click.Invoke(training->Owner());
    EXPECT_EQ(RUzevivur::GameStats::Get("TrainingVisited"), 1);
    EXPECT_TRUE(Dialog::Running());
    EXPECT_EQ(box->DialogId(), "TrainingLock");
    box->Close();
    Seconds(1);
    EXPECT_EQ(W().ActiveSceneName(), "Town");
    // The pet garden leads into its scene, and its back button home again.
    ButtonBuilding* garden = Building(ScenesId::PetsGarden);
    garden->Button()->Click.Invoke(garden->Owner());
    EXPECT_EQ(RUzevivur::GameStats::Get("PetsGardenVisited"), 1);
    // The result of the wait is not used; the assertion after it fails on a timeout and shows
    // which scene was active instead.
    H().RunUntil([&] { return W().ActiveSceneName() == "PetsGarden"; }, 300);
    ASSERT_EQ(W().ActiveSceneName(), "PetsGarden");
    Seconds(0.5f);
    auto* room = W().FindObjectsOfType<Town::MainPetGarden>(true).front();
    auto* back = room->Ui()->FindChild("ButtonBack")->GetComponent<engine::RectTransform>();
    ClickOn(*back);
    ASSERT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == "Town"; }, 600));
    Seconds(1);
    // The map leads away.
    ButtonBuilding* map = Building(ScenesId::Map);
    map->Button()->Click.Invoke(map->Owner());
    EXPECT_EQ(RUzevivur::GameStats::Get("MapVisited"), 1);
    H().RunUntil([&] { return W().ActiveSceneName() == "Map"; }, 300);
    EXPECT_EQ(W().ActiveSceneName(), "Map");
}

TEST_F(TownScene, AClosedBuildingIsGreyedAndTakesNoPointerEvents) {
    Arrive();
    ButtonBuilding* museum = Building(ScenesId::Museum);
    ASSERT_NE(museum, nullptr);
    EXPECT_FALSE(museum->Button()->Enabled());
    EXPECT_FALSE(museum->_objTitle->ActiveSelf());
    const engine::Color open = engine::Color::White();
    // A closed building shows its colour multiplied by the tint; with white as its own colour,
    // that is the tint itself.
    EXPECT_EQ(museum->building->GetColor(), open * ButtonBuilding::ClosedTint);
    // Holds whether or not the map is open at the start: the button has to agree with the state.
    EXPECT_TRUE(Building(ScenesId::Map)->Button()->Enabled() == town->Get(ScenesId::Map));
    // Opening gives the sprite its own colour back.
    town->Unlock(ScenesId::Museum);
    Seconds(0.6f);
    EXPECT_TRUE(museum->Button()->Enabled());
    EXPECT_EQ(museum->building->GetColor(), open);
}

TEST_F(TownScene, AnArrivalSavesOnceAndNotDuringTheTutorial) {
    int saves = 0;
    C().Resolve<System::SaveManager*>()->OnGameSaved.Add([&] { ++saves; });
    Arrive();
    Seconds(1);
    EXPECT_EQ(saves, 1);
    Tutorial::SetRunning(true);
    Arrive();
    Seconds(1);
    EXPECT_EQ(saves, 1) << "nothing is saved while the tutorial runs";
    // The flag is set through a static call and not on the fixture, so it is put back for whatever
    // runs next.
    Tutorial::SetRunning(false);
}

TEST_F(TownScene, AnUnknownPredicateIsLoggedOnceAndAnswersFalse) {
    Town::AlertTownState& alerts = *State<Town::AlertTownState>();
    dialogs->AddLine(NpcTownId::Barman, "Chapter1");
    EXPECT_TRUE(alerts.Ask("TavernQuest"));
    // Asks three times, so that the count of log lines below can tell one message per name from
    // one per question.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(alerts.Ask("TavernCoupon"));
    // A second unknown name gets a message of its own, so having logged the first one does not
    // silence the others.
    EXPECT_FALSE(alerts.Ask("HomeDialog"));
    int lines = 0;
    for (const engine::LogEntry& e : Logs().Entries())
        if (e.level == engine::LogLevel::Error && e.message.find("TavernCoupon") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No methods TavernCoupon was found"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No methods HomeDialog was found"));
}

class TownPicture : public TownScene {
protected:
    TownPicture() : TownScene(GameTestOptions{"", false, 1920, 1080}) {}
};

TEST_F(TownPicture, EveryBuildingOpen) {
    // Opens the buildings before the arrival and without unlock events, so the picture shows them
    // simply open.
    town->DebugUnlock();
    dialogs->AddLine(NpcTownId::Barman, "Chapter1");
    Arrive();
    Seconds(6);  // the camera and the layers settle
    engine::testing::golden::Comparison c = MatchGolden("town/Town.png");
    EXPECT_TRUE(c.matches) << c.message;
}

}  // namespace
}  // namespace gametest
