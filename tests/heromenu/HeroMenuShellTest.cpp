// The hero menu over the real town: opening from the portrait hides the town's interface, the
// pause button and the purse behind the blurred menu; the "Inventory" binding and Escape; what the tutorial and
// a rank-up refuse; closing saves, brings the interface back and raises Closed; the alert markers.

#include <gtest/gtest.h>

#include <cstdlib>

#include "TownMenuFixture.h"
#include "scenes/EscapeMenu.h"
#include "state/XpHero.h"
#include "engine/audio/AudioSystem.h"
#include "scenes/HeroAvatar.h"
#include "state/HeroState.h"
#include "heromenu/HeroMenu.h"
#include "heromenu/HeroMenuAlert.h"
#include "ui/StatsMainView.h"
#include "heromenu/TabAnimation.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "presentation/ZBBlur.h"
#include "state/Tutorial.h"
#include "ui/ButtonShowHide.h"
#include "ui/MoneyView.h"
#include "ui/TabSystem.h"
#include "ui/ZBButton.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/ZBDebug.h"
#include "state/EquipmentState.h"
#include "state/HeroStats.h"
#include "state/StatsHelper.h"
#include "heromenu/ButtonStats.h"
#include "heromenu/StatsView.h"
#include "heromenu/TabInventory.h"
#include "heromenu/TabStats.h"
#include "state/TrainingState.h"

namespace shell {
namespace {

// Drives the hero menu inside the loaded town with simulated keys, direct button calls and stepped
// time, then checks what is shown, heard and stored. The cases share the fixture's town and menu;
// the town's interface root is looked up during set-up. Opening and closing are fades, so a case
// steps about 0.4 seconds before it relies on the menu being fully open or gone, and a close asked
// for too early is refused. State is often set straight on the state objects, so that one rule can
// be tried alone. The closing picture run builds worlds of its own and saves frames instead of
// comparing values.
class Menu : public TownMenu {
protected:
    engine::SceneObject* townUi = nullptr;

    // A failed ASSERT returns only from the function it stands in. The wrapper stops this set-up
    // when the base one failed, before the scene is searched for its UI root.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TownMenu::SetUp());
        townUi = W().ActiveScene().FindRoot("UI");
        ASSERT_NE(townUi, nullptr);
    }
    // Reads the menu object's own active flag, not the progress of the fade: right after opening
    // it is already true while Animation()->IsOpen() is still false.
    bool Shown() { return menu->Owner().ActiveSelf(); }
    // Steps once with the key down and once with it up, so two calls in a row count as two
    // separate presses. Both fit well inside the fade-in, which the quick double press further
    // down depends on.
    void Tap(engine::KeyCode key) {
        H().PressKey(key);
        Step();
        H().ReleaseKey(key);
        Step();
    }
    engine::SceneObject& Pause() { return Single<EscapeMenu>()->BtnEscapeMenu()->Owner(); }
};

TEST_F(Menu, ThePortraitOpensItOverTheTownAndBackClosesAndSaves) {
    auto* avatar = townUi->FindPath("HeroAvatar")->GetComponent<Hero::HeroAvatar>();
    int closed = 0;
    // Counts accepted closes across the whole case: it must read 1 after the back button and 2
    // after the press outside the panel. The close refused during the fade-in must leave it
    // untouched.
    menu->Closed.Add([&] { ++closed; });
    avatar->Button()->OnPointerDown();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(townUi->ActiveSelf()) << "the town's interface hides under the menu";
    EXPECT_FALSE(Pause().ActiveSelf());
    ASSERT_NE(resources::MoneyView::Instance(), nullptr);
    EXPECT_FALSE(resources::MoneyView::Instance()->Visible()) << "the purse would draw over the panel";
    EXPECT_FALSE(menu->Animation()->IsOpen()) << "open only once the fade-in ends";
    menu->Close();
    EXPECT_TRUE(Shown()) << "a close during the fade-in is refused";
    Seconds(0.4f);
    EXPECT_TRUE(menu->Animation()->IsOpen());
    EXPECT_GT(menu->Blur()->Amount(), 0.9f);

    // The town saved on arrival; closing the menu saves once more.
    int saves = 0;
    C().Resolve<System::SaveManager*>()->OnGameSaved.Add([&] { ++saves; });
    menu->ButtonBack()->OnPointerDown();
    EXPECT_EQ(saves, 1) << "closing saves";
    EXPECT_EQ(closed, 1);
    // No step lies between the press and these checks, so saving, raising Closed and bringing back
    // the interface, pause button and purse must all happen within the button's own call. The menu
    // object is looked at later, once the fade-out has had its time.
    EXPECT_TRUE(townUi->ActiveSelf());
    EXPECT_TRUE(Pause().ActiveSelf());
    EXPECT_TRUE(resources::MoneyView::Instance()->Visible());
    Seconds(0.4f);
    EXPECT_FALSE(Shown());

    // The area outside the panel closes it too.
    OpenOn();
    menu->ButtonOut()->OnPointerDown();
    EXPECT_EQ(closed, 2);
}

TEST_F(Menu, TheShortcutTwiceQuicklyOpensOnceWithTwoSoundsAndEscapeClosesOnlyWhenOpen) {
    Tap(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown());
    Tap(engine::KeyCode::Escape);  // that one was the pause menu's: closed again
    Seconds(0.5f);
    Tap(engine::KeyCode::Tab);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("ButtonDownBase"));
    // Silences the first press's sound, so that the next IsPlaying check can be satisfied only by
    // the second press.
    engine::AudioSystem::Current().Stop("ButtonDownBase");
    Tap(engine::KeyCode::Tab);
    EXPECT_TRUE(Shown()) << "the second press falls in the fade-in: the close is refused";
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("ButtonDownBase")) << "but it still sounds";
    Seconds(0.4f);
    // The fade-in is over by now, so this Escape is accepted as a close, unlike the Tab press
    // before it.
    Tap(engine::KeyCode::Escape);
    Seconds(0.4f);
    EXPECT_FALSE(Shown());
}

TEST_F(Menu, NothingDuringTheTutorialOrARankUp) {
    Tutorial::SetRunning(true);
    Tap(engine::KeyCode::Tab);
    EXPECT_FALSE(Shown()) << "no shortcut during the tutorial";
    // Switched off before the menu is opened, so that in the rest of the case the rank-up flag
    // alone can be what refuses a press.
    Tutorial::SetRunning(false);

    OpenOn();
    StatsMainView::SetRankingUp(true);
    menu->ButtonBack()->OnPointerDown();
    EXPECT_TRUE(menu->Animation()->IsOpen()) << "back is ignored during a rank-up";
    // Main tabs are addressed by index: 2 is skills here, and 1 is the inventory in the SetTab
    // call below. The same button is pressed during and after the rank-up, so the flag is the only
    // difference between the two results.
    RUzevivur::UI::ZBButton* skills = menu->MainTabs()->Tabs().at(2).btn.Get();
    skills->OnPointerDown();
    EXPECT_EQ(menu->CurrTab(), Tabs::STATS) << "and so are the tabs";
    StatsMainView::SetRankingUp(false);
    skills->OnPointerDown();
    EXPECT_EQ(menu->CurrTab(), Tabs::SKILLS);
    // The arguments are main tab, category within it and page; -1 is passed where none is asked
    // for.
    menu->SetTab(1, -1, -1);
    EXPECT_EQ(menu->CurrTab(), Tabs::INVENTORY);
}

TEST_F(Menu, ItsHooksAdvanceTheTutorialOnlyAtTheirSteps) {
    Tutorial::SetRunning(true);
    Tutorial::SetStep(26);
    OpenOn();
    EXPECT_EQ(Tutorial::Step(), 27) << "a tab opened at a hero-menu step";
    menu->Close();  // 27 is no closing step
    EXPECT_EQ(Tutorial::Step(), 27);
    // Lets the fade-out finish before the menu is opened again for the closing step.
    Seconds(0.4f);
    Tutorial::SetStep(29);
    OpenOn();
    // Set by hand after the opening, which overrides whatever the opening did to step 29. The move
    // from 30 to 31 can then come only from the close.
    Tutorial::SetStep(30);
    menu->Close();
    EXPECT_EQ(Tutorial::Step(), 31);
}

TEST_F(Menu, TheMarkersFollowThePointsAndNews) {
    auto& hero = Plain<HeroState>();
    // Starts without points, so the stats marker is dark and the level-up below is what lights it.
    hero.SetStatsPoints(0);
    OpenOn();
    HeroMenuAlert* alerts = menu->Alerts();
    ASSERT_NE(alerts, nullptr);
    EXPECT_FALSE(alerts->statsTab->ActiveSelf());
    ASSERT_TRUE(alerts->itemsTab);
    EXPECT_FALSE(alerts->itemsTab->ActiveSelf()) << "never lit";
    auto& xp = Plain<resources::XpHero>();
    // The extra 1 carries the XP past the threshold instead of just onto it. No step follows, so
    // the markers must react within the change itself.
    xp.Increase(static_cast<float>(xp.GetNeededForLevel()) + 1);
    EXPECT_TRUE(alerts->statsTab->ActiveSelf()) << "a level-up brings points";
    EXPECT_TRUE(alerts->statsPoint->ActiveSelf());
}

// The portrait stays on screen under the menu: its markers go out on the very change that spends
// the last point or clears the last new mark, not at the next scene.
TEST_F(Menu, ThePortraitsMarkersGoOutWithTheLastPointAndTheLastNewMark) {
    auto* avatar = townUi->FindPath("HeroAvatar")->GetComponent<Hero::HeroAvatar>();
    ASSERT_NE(avatar, nullptr);
    auto& hero = Plain<HeroState>();
    auto& equipment = Plain<EquipmentState>();
    // A locked stat takes no points, so the spending loop below needs Melee unlocked.
    Plain<Training::TrainingState>().Unlocked().At("Melee") = true;
    // Clears marks left from the start, so that the three pieces unlocked next are the only news.
    for (auto& [key, record] : equipment.State()) record.SetIsNew(false);
    hero.SetStatsPoints(3);
    for (const char* piece : {"SwordBone", "HelmetBone", "BowBone"}) equipment.Unlock(piece, true);
    OpenOn(Tab::Stats);
    ASSERT_TRUE(avatar->alertStats->Owner().ActiveSelf());
    ASSERT_TRUE(avatar->alertInventory->Owner().ActiveSelf());

    auto* stats = menu->GetComponentInChildren<TabStats>(true);
    ASSERT_NE(stats, nullptr);
    engine::PointerEventData pointer;
    // How much a press spends depends on the hero's level, so the loop goes on until nothing is
    // left. The limit of 10 ends it if presses spend nothing, and the assertion after it then
    // reports the failure.
    for (int i = 0; i < 10 && hero.StatsPoints() > 0; ++i) stats->Main("Melee")->OnPointerDown(pointer);
    ASSERT_FLOAT_EQ(hero.StatsPoints(), 0);
    EXPECT_FALSE(avatar->alertStats->Owner().ActiveSelf()) << "no point left";
    EXPECT_FALSE(menu->Alerts()->statsTab->ActiveSelf());

    menu->SetTab(Tab::Inventory, 0, -1);
    Seconds(0.2f);
    // Equip-best leaves the marks of rings alone, but the three new pieces are a sword, a helmet
    // and a bow, so one press can clear all the news. The melee category is chosen first because
    // the button is off on the items and rings tabs.
    menu->Inventory()->BtnEquipBest()->OnPointerDown();
    EXPECT_FALSE(equipment.GetNews().Any());
    EXPECT_FALSE(menu->Alerts()->inventoryTab->ActiveSelf()) << "every new mark cleared";
    EXPECT_FALSE(avatar->alertInventory->Owner().ActiveSelf());
    menu->Close();
    Seconds(0.4f);
    // Checked again after closing, since the return to the town must not light the markers anew.
    EXPECT_FALSE(avatar->alertStats->Owner().ActiveSelf());
    EXPECT_FALSE(avatar->alertInventory->Owner().ActiveSelf());
}

TEST_F(Menu, StatsTabSpendsByTheLevelPreviewsAndRefusesLockedStats) {
    auto& xp = Plain<resources::XpHero>();
    // The level sets how much a press spends, so it is pinned to 10 and asserted before any amount
    // is compared.
    xp.SetValue(xp.GetTotalXpFromLevel(10));
    ASSERT_EQ(xp.Level(), 10);
    auto& hero = Plain<HeroState>();
    hero.SetStatsPoints(25);
    auto& training = Plain<Training::TrainingState>();
    training.Unlocked().At("Melee") = true;
    training.Unlocked().At("Range") = false;
    Tutorial::SetRunning(true);
    Tutorial::SetStep(Tutorial::StepSpendStats);
    OpenOn();
    auto* tab = menu->GetComponentInChildren<TabStats>(true);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->StatsPoints()->GetText(), "25 pts");
    ButtonStatsMain* melee = tab->Main("Melee");
    ASSERT_NE(melee, nullptr);
    const float before = hero.Stats().At("Melee");
    engine::PointerEventData pointer;
    // At level 10 a press spends up to 10 points: 25 goes to 15, then 5, then 0, the last press
    // taking the 5 that remain. The preview shows what the next press would take, so it reads +10,
    // +5 and then nothing.
    for (auto [spent, left, preview] : {std::tuple{10.f, 15.f, "+10"}, std::tuple{10.f, 5.f, "+5"}, std::tuple{5.f, 0.f, ""}}) {
        melee->OnPointerDown(pointer);
        EXPECT_FLOAT_EQ(hero.StatsPoints(), left);
        EXPECT_EQ(melee->View()->StatsValueAdd()->GetText(), preview) << "the next click's amount";
    }
    EXPECT_FLOAT_EQ(hero.Stats().At("Melee"), before + 25);
    EXPECT_EQ(melee->View()->StatsValue()->GetText(), engine::format::Shortest(before + 25));
    EXPECT_EQ(Tutorial::Step(), Tutorial::StepSpendStats + 1) << "the points are spent";
    Tutorial::SetRunning(false);

    // Points are put back in hand, so that a refusal can come only from the lock and not from an
    // empty balance.
    hero.SetStatsPoints(4);
    ButtonStatsMain* range = tab->Main("Range");
    const float rangeBefore = hero.Stats().At("Range");
    range->OnPointerDown(pointer);
    EXPECT_FLOAT_EQ(hero.StatsPoints(), 4) << "a locked stat takes nothing";
    EXPECT_FLOAT_EQ(hero.Stats().At("Range"), rangeBefore);
    EXPECT_FALSE(engine::AudioSystem::Current().IsPlaying("Denied")) << "and is not even denied";

    // Health is driven by Defense and Agility: it previews the hovered one's change.
    training.Unlocked().At("Defense") = true;
    training.Unlocked().At("Agility") = true;
    // The unlocks were changed while the stats tab was showing; leaving it and coming back makes
    // it read them.
    menu->SetTab(1, -1, -1);
    menu->SetTab(0, -1, -1);  // a refresh reads the unlocks
    auto* health = tab->Derived("Health");
    ASSERT_NE(health, nullptr);
    auto& stats = Plain<HeroStats>();
    // The expected text is computed from the hero's stats with the step StatsPointPitch gives, so
    // the check holds whatever the numbers are. Leaving the first stat before entering the second
    // shows that the highlight goes with the pointer.
    for (const char* main : {"Defense", "Agility"}) {
        tab->Main(main)->OnPointerEnter(pointer);
        EXPECT_EQ(health->View()->StatsValueAdd()->GetText(),
                  StatsHelper::Format("Health", stats.GetValueIncrease(main, "Health", stats.StatsPointPitch()), true))
            << main;
        EXPECT_TRUE(health->View()->Highlighted());
        tab->Main(main)->OnPointerExit(pointer);
        EXPECT_FALSE(health->View()->Highlighted());
    }
    // A locked stat highlights its rows without variations.
    range->OnPointerEnter(pointer);
    EXPECT_TRUE(tab->Derived("RangeDmg")->View()->Highlighted());
    // Four points are still unspent here, so it is the lock that keeps the preview empty.
    EXPECT_EQ(range->View()->StatsValueAdd()->GetText(), "");
}

TEST_F(Menu, TheDevelopersHeldPressPoursPointsIn) {
    auto& xp = Plain<resources::XpHero>();
    xp.SetValue(xp.GetTotalXpFromLevel(10));
    auto& hero = Plain<HeroState>();
    Plain<Training::TrainingState>().Unlocked().At("Melee") = true;
    OpenOn();
    auto* tab = menu->GetComponentInChildren<TabStats>(true);
    engine::SceneObject& melee = tab->Main("Melee")->Owner();
    auto* canvas = menu->GetComponent<engine::Canvas>();
    // A real pointer and mouse button are used instead of a direct call, because the held press
    // has to be seen frame by frame. The centre of the button's screen rectangle is the target.
    engine::Rect r = canvas->ScreenRectOf(*melee.GetComponent<engine::RectTransform>());
    H().MovePointer({r.x + r.width / 2, r.y + r.height / 2});
    Step();
    // The first round has neither debug mode nor Space, the second has both. Over the same four
    // frames, a plain press spends once, 25 to 15, while the pouring one spends 10, 10 and 5, so
    // it is empty after three presses with a frame to spare.
    for (bool modifier : {false, true}) {
        hero.SetStatsPoints(25);
        RUzevivur::ZBDebug::SetDebugOn(modifier);
        if (modifier) H().PressKey(engine::KeyCode::Space);
        H().PressMouse(0);
        Step(4);
        H().ReleaseMouse(0);
        if (modifier) H().ReleaseKey(engine::KeyCode::Space);
        Step();
        EXPECT_FLOAT_EQ(hero.StatsPoints(), modifier ? 0 : 15) << (modifier ? "held: a press every frame" : "one press");
        // While this flag is set the menu ignores its back button and tabs, so it is cleared
        // before the next round.
        StatsMainView::SetRankingUp(false);
    }
    RUzevivur::ZBDebug::SetDebugOn(false);
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

// With VIZE_SHOTS=<folder>: the menu open over the town, on each tab, at 1280x720 and 1920x1080.
TEST(Shots, HeroMenuTabs) {
    // Without the variable the case is skipped and no world is built, so an ordinary run writes no
    // pictures.
    const char* folder = std::getenv("VIZE_SHOTS");
    if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        {
            // Lives for one pass of the loop: the world of one size is gone before that of the
            // next is built.
            PictureWorld run(w, h);
            RUzevivur::SaveSystem::Setup(4, true);
            ASSERT_TRUE(run.harness.GetWorld().LoadSceneNow("Town"));
            run.harness.Step(30);
            auto& xp = *engine::ProjectContext::Get().Container().Resolve<resources::XpHero*>();
            xp.Increase(static_cast<float>(xp.GetTotalXpFromLevel(12)));
            HeroMenu* menu = HeroMenu::Instance();
            menu->Open();
            run.harness.StepSeconds(1);
            auto& equipment = *engine::ProjectContext::Get().Container().Resolve<EquipmentState*>();
            // Unlocked as new while the menu is already open; the tab switches below come
            // afterwards, with half a second to settle before each frame is saved.
            for (const char* piece : {"SwordIron", "DaggersLeather", "HelmetIron", "BodyIron", "ShieldBone", "BowIron",
                                      "RingAIron", "RingBBone"})
                equipment.Unlock(piece, true);
            for (int tab : {0, 1, 2}) {
                menu->SetTab(tab, -1, -1);
                run.harness.StepSeconds(0.5f);
                engine::testing::golden::SaveFrame(run.picture, folder, "heromenu-" + engine::Str(static_cast<Tabs>(tab)));
            }
            for (int category : {1, 3, 4}) {
                menu->SetTab(1, category, -1);
                run.harness.StepSeconds(0.5f);
                engine::testing::golden::SaveFrame(run.picture, folder, "heromenu-inventory-" + std::to_string(category));
            }
        }
    }
}

}  // namespace
}  // namespace shell
