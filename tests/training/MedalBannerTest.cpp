// What the training tells the rest of the game: a medal grade won during a run pops the museum's
// medal banner and hands the fifteen medal grades to the Kartridge statistics, once per grade; the
// camp menu's alert follows whether the camp's next part is affordable.

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "SceneFixture.h"
#include "engine/render/GoldenImage.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "library/GameStats.h"
#include "services/KartridgeAPI.h"
#include "state/Money.h"
#include "training/ButtonTraining.h"
#include "training/ObjectiveUI.h"
#include "training/TrainingCampView.h"
#include "training/TrainingTopMenu.h"
#include "training/TrainingUI.h"
#include "ui/MedalView.h"
#include "ui/MuseumNotif.h"

namespace trainingtest {
namespace {

TEST_F(Scene, AMedalWonDuringARunPopsTheBannerAndSubmitsTheMedalsOncePerGrade) {
    Open();
    Buy(MainStats::Melee);
    Click(Card(MainStats::Melee));
    CloseInstruction();
    ASSERT_TRUE(MainTraining::Running());
    auto* objectives = W().FindObjectOfType<Training::ObjectiveUI>();
    KartridgeAPI* kartridge = KartridgeAPI::Instance();
    MuseumNotif* notif = MuseumNotif::Instance();
    ASSERT_NE(objectives, nullptr);
    ASSERT_NE(kartridge, nullptr);
    ASSERT_NE(notif, nullptr);
    // Later checks count from this size, so whatever was submitted while the scene opened and the
    // run began does not matter.
    const size_t before = kartridge->Submitted().size();
    EXPECT_FALSE(notif->Owner().ActiveInHierarchy()) << "readied at the drill's start, not shown";

    // Control case: a check with no risen grade must neither start the banner nor submit, so the
    // effects below can only come from the stat that is set next.
    objectives->CheckCombos();
    EXPECT_FALSE(MuseumNotif::Running()) << "no grade risen";
    EXPECT_EQ(kartridge->Submitted().size(), before);

    // The stored best is written directly instead of cutting fifty projectiles; nothing is
    // announced until CheckCombos compares it.
    RUzevivur::GameStats::Set("MeleeCombo", 50);  // the first combo grade
    objectives->CheckCombos();
    EXPECT_TRUE(MuseumNotif::Running());
    ASSERT_NE(notif->medalView.Get(), nullptr);
    EXPECT_TRUE(notif->medalView->Owner().ActiveInHierarchy());
    EXPECT_EQ(notif->medalView->Id(), MedalId::Combo);
    ASSERT_NE(notif->title.Get(), nullptr);
    EXPECT_EQ(notif->title->GetText(), "Combo medal!");
    // One risen grade sends the whole batch of fifteen, not just the medal that changed. This is
    // an ASSERT because the next lines index the list at before, which would be out of range if
    // nothing had been added.
    ASSERT_EQ(kartridge->Submitted().size(), before + 15);
    EXPECT_EQ(kartridge->Submitted()[before].id, "MedalMeleeCombo");
    EXPECT_EQ(kartridge->Submitted()[before].value, 1);

    objectives->CheckCombos();  // the same grade again: announced already
    EXPECT_EQ(kartridge->Submitted().size(), before + 15);
    EXPECT_EQ(notif->Queued(), 0u);
    // A second kind of medal rises while the first banner is still up. Its batch goes out at once,
    // 15 + 15 = 30, but the notice has to queue.
    RUzevivur::GameStats::Set("MeleeComboStar", 8);
    objectives->CheckCombos();
    EXPECT_EQ(kartridge->Submitted().size(), before + 30);
    EXPECT_EQ(notif->Queued(), 1u) << "the star medal waits for the first banner";
    // The wait must outlast the first banner's turn; if banners are made to stay longer, this time
    // has to grow with them.
    Seconds(4.5f);
    EXPECT_EQ(notif->medalView->Id(), MedalId::ComboStar);
    EXPECT_EQ(notif->title->GetText(), "Star combo medal!") << "the queued notice shows its own medal";
    AllowLogs();
}

TEST_F(Scene, TheCampMenusAlertShowsWhileTheNextPartIsAffordable) {
    Open();
    Training::TrainingTopMenu* menu = ui->TopMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->alert.Get(), nullptr);
    // Each state is read one frame after its change, so the alert has a frame to catch up.
    Step();
    EXPECT_TRUE(menu->alert->ActiveSelf()) << "a new camp with a full purse";
    auto* money = C().Resolve<resources::Money*>();
    money->SetValue(0);
    Step();
    EXPECT_FALSE(menu->alert->ActiveSelf());
    // The purse is refilled before the level is raised, so the hidden alert can only be due to the
    // camp level and not to missing money.
    money->Increase(100000);
    State().SetCampLevel(35);
    Step();
    EXPECT_FALSE(menu->alert->ActiveSelf()) << "nothing left to build";
    AllowLogs();
}

// With VIZE_SHOTS set to a folder: the medal banner over a run, at two sizes.
TEST(MedalBannerShots, ARun) {
    const char* folder = std::getenv("VIZE_SHOTS");
    if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        // The fixture is built by hand because the screen size goes through its constructor, so it
        // must define the pure virtual TestBody itself. GoogleTest runs no SetUp or TearDown for
        // such an object. It lives for one turn of the loop, so the first game is destroyed before
        // the second starts.
        struct S : Scene {
            S(int w, int h) : Scene(gametest::GameTestOptions{"", false, w, h}) {}
            void TestBody() override {}
            using GameTest::Picture;
            using GameTest::W;
        } s(w, h);
        s.Open();
        s.Buy(MainStats::Melee);
        s.Click(s.Card(MainStats::Melee));
        s.CloseInstruction();
        RUzevivur::GameStats::Set("MeleeCombo", 100);
        s.W().FindObjectOfType<Training::ObjectiveUI>()->CheckCombos();
        s.Seconds(0.8f);
        // The size is part of the name, giving medal-banner-1280x720.png and
        // medal-banner-1920x1080.png, so the second picture does not overwrite the first.
        engine::testing::golden::SavePng(s.Picture().Capture(), std::filesystem::path(folder) /
            ("medal-banner-" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
        s.AllowLogs();
    }
}

}  // namespace
}  // namespace trainingtest
