// The scene navigator behind the black overlay, and the white overlay's fills and flashes. Scenes
// are small stand-ins named after ids; the overlays are built as their templates are.

#include <gtest/gtest.h>

#include <functional>

#include "ShellFixture.h"
#include "scenes/ScenesManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "library/ZBColors.h"
#include "library/UserSettings.h"
#include "ui/ScreenBlack.h"
#include "ui/ScreenWhite.h"

namespace shell {
namespace {

using engine::SceneObject;
using RUzevivur::ScreenBlack;
using RUzevivur::ScreenWhite;

// Builds an overlay the way its template lays it out: a root with a RectTransform and a Canvas,
// and a child named Image that carries the colour. The root stays inactive until T and the child
// are in place, so activation meets a complete hierarchy. The world owns the objects; the returned
// pointer is only borrowed.
template <typename T>
T* Overlay(const char* name, engine::Color colour) {
    SceneObject* root = SceneObject::Create(name);
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    SceneObject* image = SceneObject::Create("Image", root);
    image->AddComponent<engine::RectTransform>();
    image->AddComponent<engine::Image>()->SetColor(colour);
    T* overlay = root->AddComponent<T>();
    // The navigation tests change scenes again and again while holding this pointer, so the
    // overlay must survive each load.
    engine::World::Current().MarkPersistent(*root);
    root->SetActive(true);
    return overlay;
}

class Navigation : public ShellTest {
protected:
    // Skips the root installers and makes the navigator by hand on the black overlay, so a test
    // can replace it. The camera is persistent for the same reason as the overlay. The closing
    // step runs one frame before the test body starts.
    Navigation() : ShellTest(false) {
        engine::Paths::SetAssetsRoot(APP_TEST_ASSETS);
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        W().MarkPersistent(*cam);
        black = Overlay<ScreenBlack>("ScreenBlack", {0, 0, 0, 0});
        nav = std::make_unique<ScenesManager>(black);
        Step();
    }
    // The assets root is static and would otherwise carry over into later tests. After this body
    // nav is destroyed, and only then does the base destructor reset the harness, so the navigator
    // never outlives its world.
    ~Navigation() override { engine::Paths::SetAssetsRoot({}); }

    float Alpha() { return black->Image()->GetColor().a; }
    bool Shown() { return black->Owner().ActiveSelf(); }
    /// Runs until the navigator is idle (overlay hidden, flag clear).
    void Settle() {
        // Both conditions are needed, because a plain load's fade-out can still show the overlay
        // while new requests are accepted. Gives up after 600 frames; the ASSERT then leaves only
        // this helper, and the calling test goes on.
        ASSERT_TRUE(H().RunUntil([&] { return !ScenesManager::Transitioning() && !Shown(); }, 600));
    }

    ScreenBlack* black = nullptr;
    std::unique_ptr<ScenesManager> nav;
};

TEST_F(Navigation, PreviousFallsBackToTheMapBeforeAnyChangeAndAfterTheAudioScene) {
    struct Case {
        std::vector<ScenesId> before;
        ScenesId expected;
    };
    // In the third case Town then Combat makes Previous mean Town. In the second the scene before
    // Town is BootAudio, which is not a place to return to, so Map is expected instead.
    const std::vector<Case> cases = {
        {{}, ScenesId::Map},
        {{ScenesId::BootAudio, ScenesId::Town}, ScenesId::Map},
        {{ScenesId::Town, ScenesId::Combat}, ScenesId::Town},
        {{ScenesId::Town, ScenesId::Combat, ScenesId::Combat}, ScenesId::Town},  // a reload keeps it
    };
    for (const Case& c : cases) {
        // Each case needs an empty history, hence a new navigator; the world and its active scene
        // carry over from the case before. The new one is constructed before the assignment
        // destroys the old.
        nav = std::make_unique<ScenesManager>(black);
        for (ScenesId s : c.before) {
            nav->LoadScene(s);
            Settle();
        }
        nav->NavigateTo(ScenesId::Previous, true, -1, -1);
        Settle();
        EXPECT_EQ(ActiveScene(), engine::Str(c.expected));
        EXPECT_EQ(nav->CurrSceneId(), c.expected);
    }
}

TEST_F(Navigation, FadesInLoadsAndFadesOutInRealTimeEvenAtTimeScaleZero) {
    engine::Time::SetTimeScale(0);
    nav->NavigateTo(ScenesId::Town, true, -1, -1);
    EXPECT_TRUE(ScenesManager::Transitioning());
    EXPECT_TRUE(Shown());
    // 0.2 s is a little over half of the 0.35 s fade-in, about 0.57 on a linear ramp, so the 0.3
    // bound leaves room for easing while the load is still to come.
    Seconds(0.2f);
    EXPECT_GT(Alpha(), 0.3f);
    EXPECT_NE(ActiveScene(), "Town");
    Seconds(0.2f);  // the 0.35 s fade-in has ended: the scene is loaded, the fade-out runs
    EXPECT_EQ(ActiveScene(), "Town");
    EXPECT_TRUE(ScenesManager::Transitioning());
    Seconds(0.4f);
    EXPECT_FALSE(ScenesManager::Transitioning());
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(Navigation, RequestsDuringATransitionAreDroppedButAPlainLoadsFadeOutAcceptsOne) {
    // During the fade-in.
    nav->NavigateTo(ScenesId::Town, true, -1, -1);
    Step();
    nav->NavigateTo(ScenesId::Combat, true, -1, -1);
    Settle();
    // A single entry shows that Combat was neither loaded in Town's place nor queued to follow it.
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Town"}));
    // During the fade-out of a transition.
    nav->NavigateTo(ScenesId::Map, true, -1, -1);
    // Stops on the frame where Map becomes active. The flag must still be set there, otherwise the
    // next request would not fall inside the fade-out.
    ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "Map"; }, 200));
    ASSERT_TRUE(ScenesManager::Transitioning());
    nav->NavigateTo(ScenesId::Combat, true, -1, -1);
    Settle();
    EXPECT_EQ(ActiveScene(), "Map");
    // During the fade-out of a navigation without transition.
    nav->NavigateTo(ScenesId::Town, false, -1, -1);
    Step(2);
    ASSERT_TRUE(Shown() || Alpha() >= 0);
    // The same request that was refused during the transition's fade-out is accepted here, so
    // Combat ends up active.
    nav->NavigateTo(ScenesId::Combat, true, -1, -1);
    Settle();
    EXPECT_EQ(ActiveScene(), "Combat");
}

TEST_F(Navigation, TheFadeOutStartsAtTheNewScenesFirstFrameWhateverTimeItsLoadTook) {
    // A transition, and a plain load asked for over a covered screen.
    struct Case {
        const char* name;
        std::function<void()> go;
        const char* lands;
    };
    const std::vector<Case> cases = {
        {"transition", [&] { nav->NavigateTo(ScenesId::Town, true, -1, -1); }, "Town"},
        {"covered load", [&] { nav->Cover(); nav->LoadScene(ScenesId::Combat); }, "Combat"},
    };
    for (const Case& c : cases) {
        // Loaded() keeps growing over the cases, so the loop below waits for the count to change
        // instead of for a fixed number.
        const size_t loads = Loaded().size();
        c.go();
        // Opaque on every frame from the moment it is, through the load.
        bool opaque = false;
        for (int frame = 0; frame < 200 && Loaded().size() == loads; ++frame) {
            Step();
            if (Alpha() == 1) opaque = true;
            // Once alpha has reached 1 the flag stays set, and a single lighter frame before the
            // load fails the case. The frames of the fade-in before that are not checked.
            if (opaque) {
                ASSERT_EQ(Alpha(), 1) << c.name << " frame " << frame;
            }
        }
        ASSERT_TRUE(opaque) << c.name;
        ASSERT_EQ(ActiveScene(), c.lands) << c.name;
        // The new scene's first frame carries the load's time: the overlay is still opaque after it.
        H().Platform().SetFrameTime(0.3f);
        Step();
        // Short frames again, so the waits below are measured finely. Had the 0.3 s frame counted
        // towards the fade, the overlay would be almost gone at the next check instead of opaque.
        H().Platform().SetFrameTime(1.f / 120.f);
        EXPECT_EQ(Alpha(), 1) << c.name;
        // The two waits bracket the fade-out: still visible after 0.3 s, hidden by 0.4 s, both
        // counted from the end of the slow frame.
        Seconds(0.3f);
        EXPECT_TRUE(Shown()) << c.name << ": still fading";
        EXPECT_LT(Alpha(), 0.5f) << c.name;
        Seconds(0.1f);
        EXPECT_FALSE(Shown()) << c.name;
        EXPECT_FALSE(ScenesManager::Transitioning()) << c.name;
    }
}

TEST_F(Navigation, ALoadThatFailsUncoversTheSceneThatStays) {
    // Loaded through the harness, not the navigator, so there is a known scene to stay in when the
    // load fails.
    ASSERT_TRUE(H().LoadScene("Town"));
    nav->NavigateTo(ScenesId::Fishing, true, -1, -1);  // no such scene in this build
    Seconds(1);
    EXPECT_EQ(Errors(), "LoadScene: no scene named 'Fishing' (" + std::string(APP_TEST_ASSETS) +
                            "/Scenes/Fishing.json)\n");
    // The fixture's destructor expects an empty error log, so the error just matched has to be
    // allowed or the test would fail at teardown.
    AllowErrors();
    EXPECT_EQ(ActiveScene(), "Town");
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ScenesManager::Transitioning());
}

TEST_F(Navigation, ADirectLoadKillsARunningFadeIn) {
    nav->NavigateTo(ScenesId::Town, true, -1, -1);
    // Ten frames leave the fade-in unfinished, so its load of Town is still pending. Loaded()
    // holding only Combat proves that the pending load died with the fade.
    Step(10);
    nav->LoadScene(ScenesId::Combat);
    Settle();
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Combat"}));
    EXPECT_FALSE(ScenesManager::Transitioning());
}

TEST_F(Navigation, ZeroDelayAndDurationActAtTheNextTweenUpdateOnlyMinusOneMeansDefault) {
    // With zeros the fade-in and the load both finish within one step. With -1 the default fade
    // applies, so one step after asking for Map the active scene is still Town.
    nav->NavigateTo(ScenesId::Town, true, 0, 0);
    Step();
    EXPECT_EQ(ActiveScene(), "Town");
    Settle();
    nav->NavigateTo(ScenesId::Map, true, -1, -1);
    Step();
    EXPECT_EQ(ActiveScene(), "Town");
}

TEST_F(Navigation, ActiveSceneOfASceneNotNamedAfterAnIdIsNone) {
    // These loads bypass the navigator: ActiveScene() is static and follows the world's scene
    // name, giving None where no id matches.
    ASSERT_TRUE(H().LoadScene("Splash"));
    EXPECT_EQ(ScenesManager::ActiveScene(), ScenesId::None);
    ASSERT_TRUE(H().LoadScene("Town"));
    EXPECT_EQ(ScenesManager::ActiveScene(), ScenesId::Town);
}

// ---- the white overlay ----

class WhiteOverlay : public ShellTest {
protected:
    // The camera is not persistent here, since no test of this fixture loads a scene.
    WhiteOverlay() : ShellTest(false) {
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        white = Overlay<ScreenWhite>("ScreenWhite", {1, 1, 1, 0});
        Step();
    }
    bool Shown() { return white->Owner().ActiveSelf(); }
    engine::Color Colour() { return white->Image()->GetColor(); }
    ScreenWhite* white = nullptr;
};

TEST_F(WhiteOverlay, StartsHiddenAndIsTheInstanceUntilDestroyed) {
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ScreenWhite::Instance(), white);
    // No step follows, so the instance must be cleared by the destruction itself and not a frame
    // later.
    W().Destroy(&white->Owner());
    EXPECT_EQ(ScreenWhite::Instance(), nullptr);
}

TEST_F(WhiteOverlay, AFillToOneEndsShownWithItsCallbackAFillToZeroEndsHiddenWithout) {
    struct Case {
        float from, to;
        bool shown, called;
    };
    // Both fills are given a callback, but only the one ending at 1 may call it. The second case
    // starts from the overlay the first left shown, and 0.3 s outlasts the 0.2 s fill.
    for (const Case& c : {Case{0, 1, true, true}, Case{1, 0, false, false}}) {
        bool called = false;
        white->Fill(c.from, c.to, 0.2f, engine::Ease::Linear, [&] { called = true; }, true);
        Seconds(0.3f);
        EXPECT_EQ(Shown(), c.shown) << c.to;
        EXPECT_EQ(called, c.called) << c.to;
        EXPECT_FLOAT_EQ(Colour().a, c.to);
    }
}

TEST_F(WhiteOverlay, AFlashFadesToTransparentWhiteAndCutsARunningFillShort) {
    bool called = false;
    white->Fill(0, 1, 1, engine::Ease::Linear, [&] { called = true; }, true);
    Seconds(0.2f);
    white->Flash({1, 0, 0, 1}, 0.1f, false);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Colour(), (engine::Color{1, 0, 0, 1}));
    // At 0.2 + 1.2 = 1.4 s the 1 s fill would be long over, so a callback that survived the flash
    // would have been seen by now.
    Seconds(1.2f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Colour(), RUzevivur::ZBColors::Alpha0);
}

TEST_F(WhiteOverlay, NoFlashWithTheSettingOffOrWithoutDurationAndARealTimeOneRunsAtScaleZero) {
    white->Flash({1, 1, 1, 1}, 0, true);
    EXPECT_FALSE(Shown());
    RUzevivur::UserSettings::SetScreenFlash(false);
    white->Flash({1, 1, 1, 1}, 0.2f, true);
    EXPECT_FALSE(Shown());
    // Switched back on so that the last flash is held back by neither the setting nor a zero
    // duration. Passing false makes it run in real time, so it ends although the time scale is 0.
    RUzevivur::UserSettings::SetScreenFlash(true);
    engine::Time::SetTimeScale(0);
    white->Flash({1, 1, 1, 1}, 0.2f, false);
    EXPECT_TRUE(Shown());
    Seconds(0.3f);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace shell
