// The shell's small pieces on the game's own scenes: the credits' roll and back button, the
// play-time counter, and the developer shortcuts and cheat sheet, which act only while the build
// settings' developer switch is on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ShellFixture.h"
#include "app/DebugCheat.h"
#include "app/DebugHelper.h"
#include "scenes/EscapeMenu.h"
#include "app/MainCredits.h"
#include "scenes/ScenesManager.h"
#include "state/GameStatsDefault.h"
#include "state/Money.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/GoldenImage.h"
#include "library/GameStats.h"
#include "library/GlobalManager.h"
#include "library/ZBDebug.h"
#include "persistence/SaveSystem.h"
#include "state/TownState.h"
#include "ui/ButtonNavigate.h"
#include "ui/ButtonShowHide.h"

namespace shell {
namespace {

using engine::KeyCode;
using RUzevivur::GameStats;

class Tools : public ShellTest {
protected:
    Tools() { RUzevivur::SaveSystem::Setup(4, true); }
    // Waits for the scene and for the end of the transition, since a scene can be active while the
    // fade still runs. If the scene is already the wanted one and no transition has begun, it
    // returns at once.
    void To(const std::string& scene) {
        ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == scene && !ScenesManager::Transitioning(); }, 1200))
            << "wanted " << scene << ", in " << ActiveScene();
    }
    /// The title after the boot of the persistent scenes.
    void Title() {
        ASSERT_TRUE(W().LoadSceneNow("MainTitle"));
        To("MainTitle");
        Step(2);
    }
    // Counts repeats, so a reload of the same scene shows. Callers compare it with an earlier
    // count, because the boot has already added its own loads.
    long LoadsOf(const std::string& scene) const { return std::count(Loaded().begin(), Loaded().end(), scene); }
    engine::SceneObject* Root(const std::string& name) { return W().ActiveScene().FindRoot(name); }
    // Looked up afresh on each call, as every visit to the credits brings a new scene. Null when
    // the active scene has no such root.
    MainCredits* Credits() {
        engine::SceneObject* r = Root("MainCredits");
        return r ? r->GetComponent<MainCredits>() : nullptr;
    }
    // Goes through Credits() without a null check, so call it only after OpenCredits has
    // succeeded.
    engine::SceneObject& Back() { return Credits()->buttonBack.Get()->Owner(); }
    void OpenCredits() {
        Plain<ScenesManager>().NavigateTo(ScenesId::Credits);
        To("Credits");
        ASSERT_NE(Credits(), nullptr);
    }
};

TEST_F(Tools, TheCreditsShowTheirBackButtonAfterSixtyFiveSecondsAndLeadToTheTitle) {
    Title();
    // Taken before the navigation, so that the time spent in the transition can be subtracted from
    // the 65 seconds below.
    const float start = static_cast<float>(engine::Time::TimeSinceStart());
    OpenCredits();
    Step();
    EXPECT_FALSE(Back().ActiveSelf()) << "hidden from the first frame";
    EXPECT_FALSE(Single<EscapeMenu>()->BtnEscapeMenu()->Owner().ActiveSelf()) << "no pause button in the credits";
    EXPECT_EQ(Credits()->buttonBack.Get()->TargetScene(), ScenesId::MainTitle);
    // The roll started when the scene came up, during the fade-out of the transition.
    const float shown = 65 - (static_cast<float>(engine::Time::TimeSinceStart()) - start) + 0.4f;
    Seconds(shown - 0.5f);
    EXPECT_FALSE(Back().ActiveSelf());
    EXPECT_GT(Credits()->scrolling.Get()->GetTransform().LocalPosition().y, 5000) << "the list has rolled up";
    Seconds(0.6f);
    EXPECT_TRUE(Back().ActiveSelf());
}

TEST_F(Tools, HoldingTheLeftButtonShowsTheBackButtonAtOnce) {
    Title();
    OpenCredits();
    Step(2);
    // Rules out that the button was already there, so what shows it below is the held mouse
    // button. The release comes only after the check.
    ASSERT_FALSE(Back().ActiveSelf());
    H().PressMouse(0);
    Step(2);
    EXPECT_TRUE(Back().ActiveSelf());
    H().ReleaseMouse(0);
    Step();
}

TEST_F(Tools, CreditsOpenedByTheTavernLeadToTheTownOnlyThatOnce) {
    Title();
    // The flag is static and must be set before the scene opens. Opening the credits uses it up,
    // which is why the second visit, with no new call, leads back to the title.
    MainCredits::SetFromTavern(true);
    OpenCredits();
    EXPECT_EQ(Credits()->buttonBack.Get()->TargetScene(), ScenesId::Town);
    EXPECT_FALSE(MainCredits::FromTavern());
    Plain<ScenesManager>().NavigateTo(ScenesId::MainTitle);
    To("MainTitle");
    OpenCredits();
    EXPECT_EQ(Credits()->buttonBack.Get()->TargetScene(), ScenesId::MainTitle);
}

TEST_F(Tools, PlayTimeCountsRealTimeWhilePausedAndOnTheTitle) {
    Title();
    GameStats::SetState(GameStatsDefault::Default());
    const float before = GameStats::Get(GameStatsId::TotalGameTime);
    RUzevivur::GlobalManager::SetGamePaused(true);
    // With the time scale at 0 a counter fed by scaled time would stand still; the two seconds
    // expected below can come only from unscaled time.
    engine::Time::SetTimeScale(0);
    Step(240);  // two seconds of frames
    EXPECT_NEAR(GameStats::Get(GameStatsId::TotalGameTime) - before, 2.f, 0.02f);
    // Both the scale and the pause are global, so they are put back before the test ends.
    engine::Time::SetTimeScale(1);
    RUzevivur::GlobalManager::SetGamePaused(false);
}

// One shortcut each, with the switch off and on: what it did to the title.
struct Shortcut {
    const char* name;
    std::vector<KeyCode> held;  // besides Space
    KeyCode tap;
    long reloads;     // with the switch on
    float money;      // copper added with the switch on
    bool uiHidden;    // the title's "UI" hidden with the switch on
};

TEST_F(Tools, ShortcutsActOnlyWhileTheDeveloperSwitchIsOn) {
    const Shortcut table[] = {
        {"A on a scene without an entry reloads", {}, KeyCode::A, 1, 0, false},
        {"R on a scene without an entry reloads", {}, KeyCode::R, 1, 0, false},
        {"B with keypad 1", {KeyCode::B}, KeyCode::Keypad1, 0, 100, false},
        {"B with keypad 3", {KeyCode::B}, KeyCode::Keypad3, 0, 1e8f, false},
        {"U hides the interface", {}, KeyCode::U, 0, 0, true},
        {"I does nothing on the title", {}, KeyCode::I, 0, 0, false},
    };
    Title();
    auto& money = Plain<resources::Money>();
    // All twelve passes share one booted title, first with the switch off, then on. Each pass
    // therefore has to leave the title as it found it.
    for (bool on : {false, true}) {
        for (const Shortcut& s : table) {
            SCOPED_TRACE(std::string(s.name) + (on ? " (on)" : " (off)"));
            RUzevivur::ZBDebug::SetDebugMode(on);
            // Starting from zero makes the value read later equal to the amount added, for
            // instance 100 for B with keypad 1.
            money.SetValue(0);
            const long loadsBefore = LoadsOf("MainTitle");
            H().PressKey(KeyCode::Space);
            for (KeyCode k : s.held) H().PressKey(k);
            // Gives the held keys a frame of their own, so that they are already down when the
            // last key is tapped.
            Step();
            H().TapKey(s.tap);
            for (KeyCode k : s.held) H().ReleaseKey(k);
            H().ReleaseKey(KeyCode::Space);
            // A reload ends in the scene it began in, so To would be satisfied at once if it were
            // asked before the transition had started. These frames let it start.
            Step(2);
            To("MainTitle");
            Step(2);
            EXPECT_EQ(LoadsOf("MainTitle") - loadsBefore, on ? s.reloads : 0);
            EXPECT_FLOAT_EQ(money.Value(), on ? s.money : 0.f);
            // Fetched after the possible reload, since a pointer taken before it would belong to
            // the old scene.
            engine::SceneObject* ui = Root("UI");
            ASSERT_NE(ui, nullptr);
            EXPECT_EQ(!ui->ActiveSelf(), on && s.uiHidden);
            // Without this second press the interface would stay hidden and the row for I, which
            // comes next and expects it visible, would fail.
            if (!ui->ActiveSelf()) {  // U again shows it
                H().PressKey(KeyCode::Space);
                Step();
                H().TapKey(KeyCode::U);
                H().ReleaseKey(KeyCode::Space);
                Step();
                EXPECT_TRUE(ui->ActiveSelf());
            }
        }
    }
}

TEST_F(Tools, TheCheatSheetShowsWhileLeftShiftIsHeldWithTheSwitchOn) {
    Title();
    DebugCheat* cheat = Single<DebugCheat>();
    ASSERT_NE(cheat, nullptr);
    engine::SceneObject* sheet = cheat->display.Get();
    ASSERT_NE(sheet, nullptr);
    for (bool on : {false, true}) {
        RUzevivur::ZBDebug::SetDebugMode(on);
        H().PressKey(KeyCode::LeftShift);
        Step(2);
        EXPECT_EQ(sheet->ActiveSelf(), on);
        H().ReleaseKey(KeyCode::LeftShift);
        Step(2);
        // Holds in both passes: with the switch off the sheet never came up, with it on the
        // release must hide it.
        EXPECT_FALSE(sheet->ActiveSelf());
    }
}

TEST_F(Tools, SpaceAInTheTownOpensEveryBuildingAndReloads) {
    ASSERT_TRUE(W().LoadSceneNow("Town"));
    To("Town");
    RUzevivur::ZBDebug::SetDebugMode(true);
    auto& town = Plain<Town::TownState>();
    // Market is the building sampled: closed here and open at the end, so the shortcut must have
    // opened it and the state must outlast the reload.
    ASSERT_FALSE(town.Get(ScenesId::Market));
    const long loads = LoadsOf("Town");
    H().PressKey(KeyCode::Space);
    Step();
    H().TapKey(KeyCode::A);
    H().ReleaseKey(KeyCode::Space);
    To("Town");
    EXPECT_EQ(LoadsOf("Town"), loads + 1);
    EXPECT_TRUE(town.Get(ScenesId::Market));
}

}  // namespace
}  // namespace shell

namespace shell {
namespace {

// With VIZE_SHOTS=<folder>: the credits (start, mid-roll with the final boss beaten, the end) and
// the cheat sheet over the title, at 1280x720 and 1920x1080, for a person to look at.
TEST(Shots, CreditsAndCheatSheet) {
    const char* folder = std::getenv("VIZE_SHOTS");
    if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        PictureWorld run(w, h);
        RUzevivur::SaveSystem::Setup(4, true);  // in the world's run and its data folder
        engine::testing::Harness& harness = run.harness;
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        // The size is part of the name, as in "cheatsheet-1280x720.png", so the two passes do not
        // overwrite each other. Nothing is compared with a stored picture.
        auto shot = [&](const std::string& name) {
            engine::testing::golden::SavePng(run.picture.Capture(),
                                             std::filesystem::path(folder) / (name + "-" + size + ".png"));
        };
        auto until = [&](const std::string& scene) {
            return harness.RunUntil(
                [&] { return harness.GetWorld().ActiveSceneName() == scene && !ScenesManager::Transitioning(); }, 2000);
        };
        ASSERT_TRUE(harness.GetWorld().LoadSceneNow("MainTitle"));
        ASSERT_TRUE(until("MainTitle"));
        harness.StepSeconds(1);
        RUzevivur::ZBDebug::SetDebugMode(true);
        harness.PressKey(KeyCode::LeftShift);
        // The sheet shows only while Shift is down, so the picture is taken before the release;
        // the release then keeps the sheet out of the credits pictures.
        harness.StepSeconds(0.2f);
        shot("cheatsheet");
        harness.ReleaseKey(KeyCode::LeftShift);
        // SetState puts a whole set of defaults in place, so the single value has to be set after
        // it, and both before the credits open.
        GameStats::SetState(GameStatsDefault::Default());
        GameStats::Set("ZazeKilled", 1);
        engine::ProjectContext::Get().Container().Resolve<ScenesManager*>()->NavigateTo(ScenesId::Credits);
        ASSERT_TRUE(until("Credits"));
        harness.StepSeconds(1);
        shot("credits-start");
        harness.StepSeconds(30);
        shot("credits-middle");
        // 1 + 30 + 35 = 66 s have now been stepped since the credits were ready, past the 65 s at
        // which the back button appears.
        harness.StepSeconds(35);
        shot("credits-end");
    }
}

}  // namespace
}  // namespace shell
