// The tavern: the mercenaries' cards (their order, price, states), a hire through a real click,
// the contract counting down and resting, a run-out contract saved before its ending, the help of
// a mercenary by relation level, the Barman's chapter card, and a hired mercenary in the next fight.
#include <gtest/gtest.h>

#include "GameScene.h"
#include <cstdlib>

#include "combat/FighterMerc.h"
#include "engine/render/GoldenImage.h"
#include "state/HomeState.h"
#include "town/HomeTopMenu.h"
#include "town/MainHome.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "persistence/SaveManager.h"
#include "scenes/Dialog.h"
#include "library/GameStats.h"
#include "library/ZBAnimation.h"
#include "state/Days.h"
#include "state/MercData.h"
#include "state/MercState.h"
#include "state/Money.h"
#include "state/MoneySettings.h"
#include "state/StagesState.h"
#include "town/ButtonHireMerc.h"
#include "town/MainTavern.h"
#include "ui/MercAvatar.h"
#include "ui/PopupChapter.h"

namespace gametest {
namespace {

using Merc::MercState;
using Town::ButtonHireMerc;
using Town::MainTavern;

// Drives the tavern from both ends: the tests set unlocks, contract counts and money on the
// states, then enter the scene and read what its cards show, or click a card and read the states
// back. The states, the prices and the dialog box are fetched once in the fixture's constructor,
// while main stays null until Visit has loaded the tavern, so Card and CardOf need a visit first.
// Contracts are moved on by counting fights and adding days on the states. The sized pictures at
// the end form a suite of their own, which draws only when a folder is given.
std::string T(const std::string& term) { return engine::Localization::Get(term); }

class Tavern : public GameScene {
protected:
    Tavern() {
        mercs = State<MercState>();
        money = State<resources::Money>();
        prices = Single<resources::MoneySettings>();
        box = Single<Dialog>();
        // The hiring hint was shown on an earlier visit (its own test clears it).
        RUzevivur::GameStats::Set("TutoHire", 1);
    }
    // Enters the tavern and looks main up again, so a card pointer taken in an earlier visit is
    // not to be used after a new one. A test that changes unlocks or contract counts visits
    // afterwards to see them on the cards.
    void Visit() {
        Enter("Tavern");
        Seconds(2.5f);  // the cards are in
        main = Find<MainTavern>();
        ASSERT_NE(main, nullptr);
    }
    // Picks a card by its slot, switched off or not; at() throws when the slot is past the last
    // card.
    ButtonHireMerc* Card(size_t i) const { return main->ButtonsMerc().at(i).Get(); }
    // Picks a card by its mercenary. Inactive cards are passed over before their id is read, so a
    // mercenary who is not on offer gives null.
    ButtonHireMerc* CardOf(NpcId id) const {
        for (const auto& ref : main->ButtonsMerc())
            if (ref && ref->Owner().ActiveSelf() && ref->Id() == id) return ref.Get();
        return nullptr;
    }
    std::string Duration(ButtonHireMerc& card) const { return card.StatusDuration()->GetText(); }
    MercState* mercs = nullptr;
    resources::Money* money = nullptr;
    resources::MoneySettings* prices = nullptr;
    Dialog* box = nullptr;
    MainTavern* main = nullptr;
};

TEST_F(Tavern, TheHirePriceRisesWithTheRelationLevel) {
    struct Row {
        int done;
        int level;
    };
    // Starting from 0 makes the first comparison demand a positive price; later rows must each be
    // strictly dearer than the one before.
    float last = 0;
    for (const Row& r : {Row{0, 1}, Row{2, 2}, Row{4, 3}, Row{7, 4}, Row{9, 5}}) {
        SCOPED_TRACE(r.done);
        // The other two mercenaries' contracts make up the same total, so only the level moves.
        mercs->Get(NpcId::VizeMerc1).nbContractDone = r.done;
        // Keeps the sum of the two counts at nine: with 4 contracts for the first mercenary the
        // second gets 5, with 7 it gets 2.
        mercs->Get(NpcId::VizeMerc2).nbContractDone = 9 - r.done;
        EXPECT_EQ(Merc::MercData::RelationLevel(r.done), r.level);
        const float price = prices->GetHireMerc(NpcId::VizeMerc1, *mercs);
        EXPECT_GT(price, last);
        last = price;
    }
}

TEST_F(Tavern, CardsShowTheUnlockedMercenariesInTheirOrder) {
    Visit();
    // The three cards exist even with nobody unlocked; a slot without a mercenary is switched off,
    // not removed.
    ASSERT_EQ(main->ButtonsMerc().size(), 3u);
    for (const auto& ref : main->ButtonsMerc()) EXPECT_FALSE(ref->Owner().ActiveSelf()) << "none unlocked";
    // The third mercenary is unlocked before the first, so the order checked below cannot come
    // from the order of unlocking.
    mercs->Get(NpcId::VizeMerc3).unlocked = true;
    mercs->Get(NpcId::VizeMerc1).unlocked = true;
    // Four finished contracts mean relation level 3, which is where the 3 in the expected
    // MercRelation3 comes from.
    mercs->Get(NpcId::VizeMerc1).nbContractDone = 4;
    Visit();
    EXPECT_EQ(Card(0)->Id(), NpcId::VizeMerc1);
    EXPECT_EQ(Card(1)->Id(), NpcId::VizeMerc3);
    EXPECT_FALSE(Card(2)->Owner().ActiveSelf());
    EXPECT_EQ(Card(0)->Relation()->Term(), "Town/Tavern/MercRelation3");
    EXPECT_FLOAT_EQ(Card(0)->Price(), prices->GetHireMerc(NpcId::VizeMerc1, *mercs));
    EXPECT_LT(Card(0)->GetTransform().LocalPosition().x, Card(1)->GetTransform().LocalPosition().x);
    // rfind with position 0 is a prefix test: the animation must begin with idleFight, whatever
    // follows it.
    EXPECT_EQ(Card(0)->Anim()->CurrAnimID().rfind("idleFight", 0), 0u) << Card(0)->Anim()->CurrAnimID();
}

TEST_F(Tavern, TheHiringHintComesAtTheFirstVisitWithAMercenaryOnOfferOnly) {
    // Undoes the fixture's flag, so that the hint counts as not yet shown.
    RUzevivur::GameStats::Set("TutoHire", 0);
    Visit();
    EXPECT_FALSE(Dialog::Running()) << "no mercenary on offer, no hint";
    mercs->DebugUnlock();
    Visit();
    EXPECT_TRUE(Dialog::Running());
    EXPECT_EQ(box->DialogId(), "TutoHire");
    EXPECT_EQ(box->Lines().size(), 2u);
    // The box has to be closed and gone before the next visit, or the last check would see this
    // dialog still running instead of a new one.
    box->Close();
    Seconds(0.6f);
    Visit();
    EXPECT_FALSE(Dialog::Running()) << "once in the whole game";
}

TEST_F(Tavern, AHireThroughAClickTakesThePriceOnceAndTheContractCountsDownThenRests) {
    mercs->DebugUnlock();
    money->Increase(1e7f);
    Visit();
    ButtonHireMerc* card = CardOf(NpcId::VizeMerc2);
    ASSERT_NE(card, nullptr);
    // Purse and price are read before the click, because the hire changes the purse and the
    // expected value needs both from before it.
    const float purse = money->Value();
    const float price = card->Price();
    ClickOn(*card->Rect());
    card->OnPointerDown();  // a second press in the same stride pays nothing
    Step();
    EXPECT_FLOAT_EQ(money->Value(), purse - price);
    EXPECT_EQ(mercs->Hired(), NpcId::VizeMerc2);
    // A new contract covers two fights.
    EXPECT_EQ(mercs->Get(NpcId::VizeMerc2).contractCnt, 2);
    Seconds(1);
    EXPECT_TRUE(Dialog::Running());
    EXPECT_EQ(box->DialogId(), "Hire1Begin");
    EXPECT_EQ(card->Status()->Term(), "Town/Tavern/Hired");
    EXPECT_EQ(Duration(*card), "2 " + T("Town/Tavern/CombatLeft"));
    EXPECT_FALSE(card->Anim()->Owner().ActiveSelf());
    // The loop takes in the hired mercenary's own card too: while a contract runs, no card meets
    // its condition for a hire.
    for (const auto& ref : main->ButtonsMerc()) EXPECT_FALSE(ref->Prerequisit()) << "one contract at a time";
    auto* avatar = Find<Merc::MercAvatar>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_TRUE(avatar->Owner().ActiveSelf()) << "the portrait pops in";
    box->Close();
    Seconds(1);

    // Counts a fight without playing it. The card is not visited again, so its text has to follow
    // the state by itself: 2 fights left, then 1.
    mercs->CountCombat();
    EXPECT_EQ(Duration(*card), "1 " + T("Town/Tavern/CombatLeft"));
    mercs->CountCombat();
    // The second fight uses the contract up, and this check names the mercenary whose contract
    // ended. From then on the card shows the seven days of rest instead of the fights left.
    EXPECT_EQ(mercs->CheckContractEnding(), NpcId::VizeMerc2);
    EXPECT_EQ(card->Status()->Term(), "Town/Tavern/Resting");
    EXPECT_EQ(Duration(*card), "7 " + T("Town/Tavern/RestLeft"));
    EXPECT_FALSE(card->Prerequisit());
    EXPECT_TRUE(CardOf(NpcId::VizeMerc1)->Prerequisit()) << "the others can be hired again";
    State<Days>()->Increase(4.7f);
    EXPECT_EQ(Duration(*card), "3 " + T("Town/Tavern/RestLeft")) << "2.3 days left read as 3";
    // 4.7 and 3 make 7.7 days, past the 7 of the rest, so the mercenary can be hired again and the
    // figure is back on the card.
    State<Days>()->Increase(3);
    EXPECT_TRUE(card->Prerequisit());
    EXPECT_TRUE(card->Anim()->Owner().ActiveSelf());
}

TEST_F(Tavern, AContractWhoseLastFightWasSavedEndsWithItsDialogAfterAReload) {
    mercs->DebugUnlock();
    // Hires straight on the state, without the scene, a click or a payment.
    mercs->Hire(NpcId::VizeMerc1);
    mercs->CountCombat();
    mercs->CountCombat();
    ASSERT_TRUE(State<System::SaveManager>()->Save());
    // Spoils the live values after the save: no contract is ending and two fights are left again.
    // The expectation after the load can then hold only if the ending came out of the save.
    mercs->SetContractEndingWith(NpcId::None);
    mercs->Get(NpcId::VizeMerc1).contractCnt = 2;
    ASSERT_TRUE(State<System::SaveManager>()->Load());
    EXPECT_EQ(mercs->ContractEndingWith(), NpcId::VizeMerc1);
    // Arriving in town carries out the ending that was loaded: the contract is counted as done and
    // the rest starts at 7 days. Its dialog comes some time later, hence the wait.
    Enter("Town");
    EXPECT_EQ(mercs->Get(NpcId::VizeMerc1).nbContractDone, 1);
    EXPECT_EQ(mercs->Get(NpcId::VizeMerc1).restCnt, 7);
    ASSERT_TRUE(H().RunUntil([&] { return Dialog::Running(); }, 120));
    EXPECT_EQ(box->DialogId(), "Hire1End");
}

TEST_F(Tavern, TheHelpListsTheAttacksOfTheRelationLevel) {
    const std::string sheet = "DialogMerc/VizeMerc1/";
    const std::string melee = T("Combat/ActionId/AtkMelee"), special = T("Combat/ActionId/WeaponSpecial"),
                      poison = T("Combat/ActionId/AtkBowPoison"), aimed = T("Combat/ActionId/AtkBowCritic"),
                      potion = T("Combat/ActionId/Potion1");
    // The conjunction stands inside a sentence, so its capitals are lowered. Only A to Z are
    // changed; other bytes, such as those of accented letters, stay as they are.
    std::string conj = T("Common/And");
    for (char& c : conj) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // With a single attack there is neither a comma nor a conjunction, and a second line speaks of
    // what is still to be learnt.
    EXPECT_EQ(MainTavern::HelpLines(NpcId::VizeMerc1, 1),
              (std::vector<std::string>{T(sheet + "Help1") + " " + melee + ".", T(sheet + "InfoLearn")}));
    // With three attacks a comma parts the first two and the conjunction stands before the last.
    EXPECT_EQ(MainTavern::HelpLines(NpcId::VizeMerc1, 3),
              (std::vector<std::string>{T(sheet + "Help3") + " " + melee + ", " + special + " " + conj + " " + poison + ".",
                                        T(sheet + "InfoLearn")}));
    // At level 5 five attacks are listed and the InfoLearn line is gone, so the help is one line
    // long.
    EXPECT_EQ(MainTavern::HelpLines(NpcId::VizeMerc1, 5),
              (std::vector<std::string>{T(sheet + "Help5") + " " + melee + ", " + special + ", " + poison + ", " + aimed +
                                        " " + conj + " " + potion + "."}));

    mercs->DebugUnlock();
    // Four contracts give relation level 3, so the box must show the same lines as HelpLines for
    // level 3.
    mercs->Get(NpcId::VizeMerc1).nbContractDone = 4;
    Visit();
    ClickOn(*CardOf(NpcId::VizeMerc1)->Help()->Rect());
    Seconds(0.5f);
    ASSERT_TRUE(Dialog::Running());
    EXPECT_EQ(box->Lines(), MainTavern::HelpLines(NpcId::VizeMerc1, 3));
    EXPECT_EQ(mercs->Hired(), NpcId::None) << "the help hires no one";
}

TEST_F(Tavern, TheBarmansChapterDialogEndsWithItsTitleCard) {
    CompleteFights(0, 3);
    Visit();
    // Begins the chapter's dialog directly on the box, so the test does not depend on how the
    // Barman comes to offer it.
    box->Begin("Barman", "Chapter3", 0, nullptr, 0.5f, true, true);
    Seconds(0.5f);
    box->Close();
    ASSERT_TRUE(H().RunUntil([&] { return RUzevivur::UI::PopupChapter::Running(); }, 120));
    // Once the title card is up, the location has already moved to the furthest stage that is
    // unlocked.
    EXPECT_EQ(State<Map::StagesState>()->Location(),
              State<Map::StagesState>()->GetHighestStage(Map::StageState::Unlocked));
}

TEST_F(Tavern, AMercenaryHiredWithAClickFightsInTheNextStage) {
    mercs->Get(NpcId::VizeMerc1).unlocked = true;
    money->Increase(1e7f);
    Visit();
    ClickOn(*CardOf(NpcId::VizeMerc1)->Rect());
    Seconds(1);
    // The hire has opened its own dialog, which is closed before the test leaves for the fight.
    box->Close();
    Seconds(1);
    ASSERT_EQ(mercs->Hired(), NpcId::VizeMerc1);
    CompleteFights(0, 0);
    State<Map::StagesState>()->SetLocation("Combat1");
    Load("Combat");
    Seconds(1);
    Combat::FighterMerc* merc = Find<Combat::FighterMerc>();
    ASSERT_NE(merc, nullptr);
    EXPECT_EQ(merc->Id(), NpcId::VizeMerc1);
    // Finding the figure is not enough, since an object can be in the scene and switched off; it
    // has to be active together with its parents.
    EXPECT_TRUE(merc->Owner().ActiveInHierarchy());
}

TEST_F(Tavern, LeavingWhileAFigureEasesBackReachesNothingFreed) {
    mercs->DebugUnlock();
    money->Increase(1e7f);
    Visit();
    ButtonHireMerc* card = CardOf(NpcId::VizeMerc1);
    // Resting the pointer on the card moves its figure. Taking the pointer to the corner starts
    // the way back, and two frames later that motion is still under way when the scene is
    // replaced.
    MoveTo(PixelOf(*card->Rect()));
    Seconds(0.7f);
    MoveTo({2, 2});
    Step(2);
    Load("Town");
    Seconds(1);
    // No value is compared here; the test passes by running on for a second in the new scene and
    // reaching this line.
    SUCCEED();
}

/// Pictures of the home and the tavern for a person to look at (not a test of their pixels): with
/// VIZE_SHOTS=<folder> set, the home half built with its menu open, the home complete, and the
/// tavern's three cards before and after a hire, at both window sizes.
class SizedShots : public GameScene, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The base class needs the window size when it is built, so the parameter is read in the
    // initializer list; gtest sets it before it constructs the fixture.
    SizedShots() : GameScene(GameTestOptions{"", false, GetParam().first, GetParam().second}) { AllowLogs(); }
};

TEST_P(SizedShots, HomeAndTavern) {
    const char* folder = std::getenv("VIZE_SHOTS");
    if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
    const std::string size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    auto* home = State<Home::HomeState>();
    int i = 0;
    // Just these parts are set, which leaves the home unfinished for the first picture.
    for (const char* part : {"Cellar", "CellarFloor", "CellarPillar1", "Floor1a", "Floor1b", "Door1", "Window1",
                             "Barn", "Tower1", "Tower2", "Stair", "Floor2b"})
        home->Set(part, ++i > 0);
    State<resources::Money>()->Increase(1e6f);
    Enter("Home");
    Seconds(5.5f);
    auto* main = Find<Home::MainHome>();
    ClickOn(*main->topMenu->ButtonOpen()->Rect());
    Seconds(1);
    // The size is part of the name, so the runs at the two window sizes do not overwrite each
    // other's pictures.
    engine::testing::golden::SaveFrame(Picture(), folder, "home-open-" + size);
    home->DebugBuildAll();
    main->topMenu->Close();
    Seconds(1);
    // DebugBuildAll changed the state while the scene was already open, so the scene is told to
    // update, and one more frame passes before the picture is taken.
    main->UpdateHome();
    Step();
    engine::testing::golden::SaveFrame(Picture(), folder, "home-complete-" + size);

    State<MercState>()->DebugUnlock();
    State<MercState>()->Get(NpcId::VizeMerc3).nbContractDone = 5;
    Enter("Tavern");
    Seconds(3);
    engine::testing::golden::SaveFrame(Picture(), folder, "tavern-" + size);
    auto* tavern = Find<MainTavern>();
    // The hire is paid from the money added before the home was entered.
    ClickOn(*tavern->ButtonsMerc()[1]->Rect());
    Seconds(2);
    engine::testing::golden::SaveFrame(Picture(), folder, "tavern-hire-" + size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizedShots, ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}));

}  // namespace
}  // namespace gametest
