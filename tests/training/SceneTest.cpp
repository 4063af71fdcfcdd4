// The training scene as a player meets it: the lobby's cards and prices, buying a discipline (the
// shield with Defense), the instruction popup before the first run, a whole melee run cut with the
// keys and its points kept across a save and a reload, the camp menu up to its gong, the back
// button; a golden picture in the middle of a run and, with VIZE_SHOTS set, the screens at two sizes.

#include <cstdlib>
#include <filesystem>

#include "MeleeBot.h"
#include "SceneFixture.h"
#include "state/DialogState.h"
#include "scenes/NpcTown.h"
#include "ui/AlertIcon.h"
#include "state/Money.h"
#include "state/MoneySettings.h"
#include "engine/render/GoldenImage.h"
#include "state/EquipmentState.h"
#include "library/Timer.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "library/UserSettings.h"
#include "state/VizeSkin.h"
#include "training/ButtonTraining.h"
#include "training/HeroMelee.h"
#include "training/TrainingCampView.h"
#include "state/MoneySettings.h"
#include "training/TrainingMelee.h"
#include "training/TrainingTopMenu.h"
#include "training/TrainingUI.h"
#include "ui/ButtonBuy.h"
#include "ui/Popup.h"
#include "ui/PopupInstruction.h"
#include "state/EquipmentIds.h"
#include "ids/SetId.h"
#include "ids/TrainingPartsId.h"
#include "library/ZBDebug.h"
#include "training/HeroMelee.h"
#include "library/ZBAnimation.h"

namespace trainingtest {
namespace {

// Plays one session per picture size and saves a PNG at each stage: lobby, camp menu, bought card,
// run, completed mission, result and the lobby afterwards. It compares nothing, so the pictures
// are for a person to look at. The window size is a constructor option of the fixture, so this is
// a plain TEST that builds a Scene itself for each size.
TEST(TrainingShots, LobbyRunAndCamp) {
    const char* folder = std::getenv("VIZE_SHOTS");
    // Skipped unless a folder is named, so an ordinary test run writes no pictures.
    if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
    std::vector<std::pair<int, int>> sizes{{1280, 720}, {1920, 1080}};
    // Drops the last entry, 1920x1080, and keeps only 1280x720.
    if (std::getenv("VIZE_SHOTS_SMALL")) sizes.pop_back();
    for (auto [w, h] : sizes) {
        struct S : Scene {
            S(int w, int h) : Scene(gametest::GameTestOptions{"", false, w, h}) {}
            // The test framework declares TestBody as pure virtual; the empty override lets the
            // fixture be created as a local object.
            void TestBody() override {}
            using GameTest::Picture;
            using GameTest::W;
            using GameTest::C;
        } s(w, h);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        auto shot = [&](const std::string& name) {
            // The name joins stage and size, for example training-lobby-1280x720.png, so the two
            // sizes do not overwrite each other.
            engine::testing::golden::SavePng(s.Picture().Capture(), std::filesystem::path(folder) / ("training-" + name + "-" + size + ".png"));
        };
        s.Open();
        s.State().SetCampLevel(20);
        // The level was written straight into the state, so the camp view is told to redraw its
        // parts.
        s.W().FindObjectOfType<Training::TrainingCampView>()->UpdateViews();
        s.Seconds(1.5f);
        shot("lobby");
        s.ui->TopMenu()->ButtonOpen()->OnPointerDown();
        s.Seconds(1.f);
        shot("camp");
        // With the camp menu open, the back button closes it and the lobby returns, where the card
        // can be bought.
        s.ui->ButtonBack()->OnPointerDown();
        s.Seconds(1.f);
        s.Buy(MainStats::Melee);
        s.Seconds(1.2f);
        shot("bought");
        RUzevivur::GameStats::Set("MeleeInstructionDone", 1);
        s.Click(s.Card(MainStats::Melee));
        s.Seconds(4.f);
        shot("run");
        TrainingMelee* m = s.Melee();
        MeleeBot bot(s.H());
        auto* missions = s.C().Resolve<Training::MissionState*>();
        // Plays until the first mission is complete, for at most 60 seconds, so the next picture
        // catches its panel.
        for (int i = 0; i < 120 * 60 && missions->GetNum(MainStats::Melee) == 0; ++i) bot.Frame(*m);
        s.Seconds(0.4f);
        shot("mission");
        // Another 20 seconds of play gives the result more gains to count.
        for (int i = 0; i < 120 * 20; ++i) bot.Frame(*m);
        s.ui->ButtonBack()->OnPointerDown();
        // Short enough to catch the result while it is still running; FinishResult then waits for
        // its end.
        s.Seconds(1.2f);
        shot("result");
        s.FinishResult();
        s.Seconds(0.5f);
        shot("after");
        s.AllowLogs();
    }
}

}  // namespace
}  // namespace trainingtest

namespace trainingtest {
namespace {

TEST_F(Scene, AMeleeRunIsBoughtStartedCutMissedAndItsPointsSurviveASaveAndReload) {
    Open();
    ASSERT_FALSE(Card(MainStats::Melee)->Unlocked());
    const float before = C().Resolve<resources::Money*>()->Value();
    Buy(MainStats::Melee);
    EXPECT_TRUE(Card(MainStats::Melee)->Unlocked());
    EXPECT_TRUE(State().IsUnlocked(MainStats::Melee));
    EXPECT_FLOAT_EQ(before - C().Resolve<resources::Money*>()->Value(), 10);
    Click(Card(MainStats::Melee));
    TrainingMelee* m = Melee();
    ASSERT_TRUE(MainTraining::Running());
    EXPECT_FALSE(m->Enabled());  // the instruction popup comes first
    CloseInstruction();
    ASSERT_TRUE(m->Enabled());
    MeleeBot bot(H());
    int seen = 0;
    // Adds one for every frame in which the bot reports something, over 20 seconds of play.
    for (int i = 0; i < 120 * 20; ++i) seen += bot.Frame(*m) > 0;
    EXPECT_GT(seen, 0);
    EXPECT_GT(m->Progress()->Combo(), 10) << "cut with the keys";
    const int hits = m->Progress()->Combo();
    // Let one through.
    Seconds(3);
    EXPECT_LT(m->Progress()->Combo(), hits);
    // Taken before the run stops: the points gained so far are held in StatsGained and reach the
    // stat only through the result.
    const float melee = Hero().GetStats(MainStats::Melee);
    const int gained = m->StatsGained;
    ui->ButtonBack()->OnPointerDown();
    Step(3);
    EXPECT_FALSE(MainTraining::Running());
    EXPECT_TRUE(Training::TrainingResult::Running());
    ASSERT_TRUE(FinishResult());
    EXPECT_EQ(Hero().GetStats(MainStats::Melee), melee + static_cast<float>(gained));
    // The saved slot holds the points.
    auto* save = C().Resolve<System::SaveManager*>();
    // Wiped in memory first, so the points found after Load can only have come from the saved
    // slot.
    Hero().Stats().At("Melee") = 0;
    save->Load();
    EXPECT_EQ(Hero().GetStats(MainStats::Melee), melee + static_cast<float>(gained));
    EXPECT_TRUE(State().IsUnlocked(MainStats::Melee));
    // Back in the lobby: the back button leads to the town.
    ui->ButtonBack()->OnPointerDown();
    Step();
    AllowLogs();
}

}  // namespace
}  // namespace trainingtest

namespace trainingtest {
namespace {

TEST_F(Scene, LockedCardsShowTheNextPriceAndDefenseGivesTheShield) {
    Open();
    const auto& prices = C().Resolve<engine::Ref<resources::MoneySettings>>()->TrainingUnlock;
    // The price depends on how many disciplines are bought and not on which card is asked, so all
    // cards start at the first entry.
    for (ButtonTraining* c : ui->ButtonsTraining()) EXPECT_FLOAT_EQ(c->GetButtonBuy()->Price(), prices[0]);
    int saves = 0;
    // Counts saves from here on: the first purchase must add one, the repeated purchase none.
    C().Resolve<System::SaveManager*>()->OnGameSaved.Add([&] { ++saves; });
    auto* money = C().Resolve<resources::Money*>();
    const float before = money->Value();
    Click(Card(MainStats::Melee));
    EXPECT_FALSE(MainTraining::Running()) << "a locked card starts nothing";
    Buy(MainStats::Melee);
    EXPECT_EQ(saves, 1) << "a bought discipline is saved at once";
    EXPECT_FLOAT_EQ(before - money->Value(), prices[0]);
    Buy(MainStats::Melee);  // its price is gone: nothing more is taken
    EXPECT_EQ(saves, 1);
    EXPECT_FLOAT_EQ(before - money->Value(), prices[0]);
    Buy(MainStats::Agility);
    ASSERT_EQ(State().GetNbUnlocked(), 2);
    for (ButtonTraining* c : ui->ButtonsTraining())
        if (!c->Unlocked()) {
            // With two disciplines bought, the cards still locked move on to the third entry,
            // index 2.
            EXPECT_FLOAT_EQ(c->GetButtonBuy()->Price(), prices[2]) << engine::Str(c->Stats());
        }
    auto& skin = *C().Resolve<AnimationArmature::VizeSkin*>("SkinHero");
    Buy(MainStats::Defense);
    EXPECT_TRUE(State().IsUnlocked(MainStats::Defense));
    ASSERT_NE(C().Resolve<EquipmentState*>()->Get(EquipmentIds("Shield", SetId::Basic).Full), nullptr);
    // Buying Defense has two effects for the shield: the equipment entry becomes owned, and the
    // hero's skin gets its attachment, checked just below.
    EXPECT_TRUE(C().Resolve<EquipmentState*>()->Get(EquipmentIds("Shield", SetId::Basic).Full)->owned);
    EXPECT_EQ(skin.GetAttachment("Shield"), EquipmentIds("Shield", SetId::Basic).Attachment);
    // Every discipline has its drill: no card says it is coming.
    for (ButtonTraining* c : ui->ButtonsTraining()) {
        EXPECT_FALSE(c->Coming()) << engine::Str(c->Stats());
        EXPECT_FALSE(c->Owner().FindChild("Coming", true)->ActiveSelf()) << engine::Str(c->Stats());
    }
}

TEST_F(Scene, EachCardsStateComesFromTheSavedDisciplinesAndThePurse) {
    // Zero asks for no top-up. Open only ever raises the purse to the amount given, so the exact
    // sum is set further down.
    Open(0);
    State().Unlocked().Set("Melee", true);
    State().Unlocked().Set("Range", true);
    // The disciplines were written straight into the state, so the scene is loaded again for the
    // cards to start from it.
    ASSERT_TRUE(W().LoadSceneNow("Training"));  // the lobby of a slot with two disciplines bought
    Step(5);
    // The pointer set by Open belongs to the scene just replaced and has to be fetched again
    // before Card() is used.
    ui = MainTraining::UI();
    auto* money = C().Resolve<resources::Money*>();
    // Empties the purse whatever it held, so that it contains exactly 15 after the next line.
    money->Decrease(money->Value());
    money->Increase(15);  // the next price (the third discipline's) is not within reach
    Step();
    struct Case {
        MainStats stat;
        bool unlocked, coming, canBuy;  // coming: its drill is not in the game
    };
    for (Case c : {Case{MainStats::Melee, true, false, false}, Case{MainStats::Range, true, false, false},
                   Case{MainStats::Agility, false, false, false}, Case{MainStats::Magic, false, false, false}}) {
        SCOPED_TRACE(std::string(engine::Str(c.stat)));
        ButtonTraining* card = Card(c.stat);
        EXPECT_EQ(card->Unlocked(), c.unlocked);
        EXPECT_EQ(card->Coming(), c.coming);
        EXPECT_EQ(card->canEnter(), c.unlocked && !c.coming);
        EXPECT_EQ(card->Owner().FindChild("Coming", true)->ActiveSelf(), c.unlocked && c.coming);
        // canBuy is compared for locked cards only; in the rows of bought cards its value has no
        // effect.
        if (!c.unlocked) { EXPECT_EQ(card->GetButtonBuy()->CanBuy(), c.canBuy); }
    }
    money->Increase(1000);
    // The step lets the cards take in the new sum before their buttons are asked.
    Step();
    EXPECT_TRUE(Card(MainStats::Magic)->GetButtonBuy()->CanBuy()) << "buyable once the purse holds the price";
    Click(Card(MainStats::Melee));
    EXPECT_TRUE(MainTraining::Running()) << "the current card starts its drill";
    EXPECT_EQ(MainTraining::Current(), MainStats::Melee);
    AllowLogs();
}

TEST_F(Scene, TheInstructionComesOnceAndARunWithoutGainsReturnsStraightToTheLobby) {
    Open();
    Buy(MainStats::Melee);
    Click(Card(MainStats::Melee));
    EXPECT_FALSE(Melee()->Enabled());
    CloseInstruction();
    EXPECT_TRUE(Melee()->Enabled());
    ui->ButtonBack()->OnPointerDown();
    Step();
    EXPECT_FALSE(Melee()->Enabled());
    // Nothing was gained, so one step after the press the run is already over, with no result
    // sequence in between.
    EXPECT_FALSE(MainTraining::Running());
    EXPECT_EQ(MainTraining::Current(), MainStats::None);
    EXPECT_TRUE(ui->Lobby()->Owner().ActiveSelf());
    // The press ended the run only; no change of scene was asked for.
    EXPECT_TRUE(navigator.calls.empty());
    Click(Card(MainStats::Melee));
    EXPECT_TRUE(Melee()->Enabled());  // no popup the second time
    AllowLogs();
}

TEST_F(Scene, TheTrainerStandsInTheLobbyAndStepsAsideDuringADrill) {
    Open();
    // A waiting line is what makes the alert icon show, so one is added before the icon is
    // checked.
    C().Resolve<DialogState*>()->AddLine(NpcTownId::Trainer, "Chat1");
    auto npcs = W().FindObjectsOfType<Town::NpcTown>(true);
    // Exactly one must be found, as the first entry is used as the trainer from here on.
    ASSERT_EQ(npcs.size(), 1u);
    Town::NpcTown* trainer = npcs[0];
    EXPECT_EQ(trainer->id, NpcTownId::Trainer);
    EXPECT_TRUE(trainer->Owner().ActiveInHierarchy());
    EXPECT_TRUE(trainer->Alert()->Owner().ActiveSelf()) << "his line waits";
    Buy(MainStats::Melee);
    Click(Card(MainStats::Melee));
    CloseInstruction();
    EXPECT_FALSE(trainer->Owner().ActiveInHierarchy()) << "he and his icon step aside for the drill";
    ui->ButtonBack()->OnPointerDown();
    Step();
    EXPECT_TRUE(trainer->Owner().ActiveInHierarchy());
    // The icon returns with him: his line was not used up by the drill.
    EXPECT_TRUE(trainer->Alert()->Owner().ActiveSelf());
    AllowLogs();
}

TEST_F(Scene, TheCampMenuBuildsTheLastPartWithTheGongAndIsSoldOut) {
    Open();
    // One below the last level, so a single upgrade builds the gong and leaves nothing more to
    // buy.
    State().SetCampLevel(34);
    W().FindObjectOfType<Training::TrainingCampView>()->UpdateViews();
    Training::TrainingTopMenu* menu = ui->TopMenu();
    ASSERT_NE(menu, nullptr);
    Training::TrainingPart* gong = W().FindObjectOfType<Training::TrainingCampView>()->Part(Training::PartsId::Gong);
    ASSERT_NE(gong, nullptr);
    // The gong must be hidden first, or its appearance after the upgrade would prove nothing.
    EXPECT_FALSE(gong->SpriteNormal()->Enabled());
    menu->ButtonOpen()->OnPointerDown();
    Seconds(0.7f);
    ASSERT_TRUE(menu->IsOpen());
    EXPECT_FALSE(ui->Lobby()->Owner().ActiveSelf());
    const float before = C().Resolve<resources::Money*>()->Value();
    menu->ButtonUpgrade()->OnPointerDown();
    Step();
    // The level and the price change in the step of the press, while the gong's sprite follows
    // only after the animation, about 0.75 seconds later.
    EXPECT_EQ(State().CampLevel(), 35);
    EXPECT_LT(C().Resolve<resources::Money*>()->Value(), before);
    // The back button does nothing while the upgrade animates (but hides the pad).
    ui->ButtonBack()->OnPointerDown();
    Step();
    EXPECT_TRUE(menu->IsOpen());
    Seconds(0.8f);
    EXPECT_TRUE(gong->SpriteNormal()->Enabled());
    Seconds(1.2f);
    // Checked about two seconds after the press, once the upgrade has played out.
    EXPECT_TRUE(menu->ButtonUpgrade()->SoldOut());
    ui->ButtonBack()->OnPointerDown();
    Step();
    EXPECT_FALSE(menu->IsOpen());
    // The first press after the upgrade closes the menu and nothing else: no scene change has been
    // requested up to here.
    EXPECT_TRUE(navigator.calls.empty());
    ui->ButtonBack()->OnPointerDown();
    Step();
    AllowLogs();
}

class Golden : public Scene {
protected:
    // A small fixed size, so the captured picture has the same dimensions as the stored one.
    Golden() : Scene(gametest::GameTestOptions{"", false, 640, 360}) {}
};

TEST_F(Golden, AMeleeRunMidWay) {
    Open();
    Buy(MainStats::Melee);
    RUzevivur::GameStats::Set("MeleeInstructionDone", 1);
    Click(Card(MainStats::Melee));
    // The length of this wait decides which moment is pictured; changing it means that the stored
    // picture must be rewritten.
    Seconds(2.5f);
    EXPECT_TRUE(MatchGolden("training/MeleeRun.png").matches) << "VIZE_UPDATE_GOLDEN=1 rewrites it";
    AllowLogs();
}

}  // namespace
}  // namespace trainingtest

namespace trainingtest {
namespace {

TEST_F(Scene, AnAdRewardInTheLobbyIsIgnoredAndTheDevKeysNeedTheDeveloperBuild) {
    Open();
    Main()->Reward(5);
    // In the lobby no drill is running, so the reward is dropped with a warning, and this call
    // accounts for that log line.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "no drill to credit"));
    Buy(MainStats::Melee);
    RUzevivur::GameStats::Set("MeleeInstructionDone", 1);
    Click(Card(MainStats::Melee));
    TrainingMelee* m = Melee();
    ASSERT_TRUE(m->Enabled());
    // With the wave stopped, play adds neither points nor combo, so the exact values 5, 0 and 25
    // below come from the reward and the key alone.
    m->Wave()->Stop();
    Main()->Reward(5);
    EXPECT_EQ(m->StatsGained, 5);
    RUzevivur::ZBDebug::SetDebugMode(false);  // a build without the developer tools
    H().TapKey(engine::KeyCode::F2);
    Step(2);
    // The key did nothing with debug mode off; the same key gives a combo of 25 once the mode is
    // on.
    EXPECT_EQ(m->Progress()->Combo(), 0);
    RUzevivur::ZBDebug::SetDebugMode(true);
    H().TapKey(engine::KeyCode::F2);
    Step(2);
    EXPECT_EQ(m->Progress()->Combo(), 25);
    // The mode is static and would stay on for later tests in the same process.
    RUzevivur::ZBDebug::SetDebugMode(false);
    AllowLogs();
}

TEST_F(Scene, LeavingDuringACampUpgradeOrARunLeavesNothingBehind) {
    Open();
    Buy(MainStats::Melee);
    Training::TrainingTopMenu* menu = ui->TopMenu();
    menu->ButtonOpen()->OnPointerDown();
    Seconds(0.7f);
    menu->ButtonUpgrade()->OnPointerDown();
    Step();
    ASSERT_EQ(State().CampLevel(), 1);
    ASSERT_TRUE(W().LoadSceneNow("Town"));  // the camp's build is due 0.75 s later
    // Waits past the moment the build was due, so a delayed call left over from the old scene
    // would show itself here.
    Seconds(2);
    ASSERT_TRUE(W().LoadSceneNow("Training"));
    Step(5);
    // The scene has been loaded a second time, so the old ui pointer is replaced before Card()
    // uses it.
    ui = MainTraining::UI();
    RUzevivur::GameStats::Set("MeleeInstructionDone", 1);
    Click(Card(MainStats::Melee));
    Seconds(2);  // projectiles, tweens and a drill in flight
    ASSERT_TRUE(W().LoadSceneNow("Town"));
    Seconds(2);
    // These are static pointers and flags that outlive a scene. Each must be cleared on leaving,
    // or the next user would reach an object that is gone or take a run to be in progress.
    EXPECT_EQ(MainTraining::UI(), nullptr);
    EXPECT_FALSE(MainTraining::Running());
    EXPECT_EQ(UIMeleeCtrl::Instance(), nullptr);
    EXPECT_EQ(Training::TrainingManager::Paralax(), nullptr);
    AllowLogs();
}

}  // namespace
}  // namespace trainingtest
