// The tutorial's step machine and script on the game's own root: the edge cases of the machine
// (idle calls, hooks at other steps, the two defeats, the analytics values, the step lists), the
// developer skip's state, a stop in the middle of a step, a step whose target is missing, and the
// forced click that lets through only the clicks inside its window.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ids/VizeArmature.h"
#include "library/GameStats.h"
#include "library/ZBDebug.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "scenes/Dialog.h"
#include "scenes/MainBase.h"
#include "scenes/ScenesManager.h"
#include "state/EquipmentState.h"
#include "state/HeroState.h"
#include "state/TownState.h"
#include "state/TrainingState.h"
#include "state/Tutorial.h"
#include "state/VizeSkin.h"
#include "story/TutorialSteps.h"
#include "ui/ForceClick.h"
#include "ui/MouseListener.h"
#include "ui/Pointer.h"
#include "ui/ZBButton.h"

namespace shell {
namespace {

using RUzevivur::UI::ForceClick;

class TutorialTest : public ShellTest {
protected:
    Tutorial& T() { return Plain<Tutorial>(); }
    /// The script built and the machine running at `step` (its action not run), as after a start.
    void RunningAt(int step) {
        RUzevivur::ZBDebug::SetDebugOn(true);  // the analytics lines go to the debug log
        RUzevivur::SaveSystem::Setup(System::SaveManager::NbSlot, true);
        Plain<System::SaveManager>().Load();  // a new game's states
        // The persistent scenes booted once, as the title does, so that later loads are the
        // player's own.
        ASSERT_TRUE(W().LoadSceneNow("MainTitle"));
        // The scene's name alone is not enough: the boot must also have finished and no load may
        // be pending, or a late load could reach the tutorial once it runs.
        ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "MainTitle" && MainBase::bootedFrom() == ScenesId::None &&
                                              !W().IsSceneLoadPending(); }, 2400));
        // Loaded before Start, because a running tutorial reacts to scene loads.
        ASSERT_TRUE(W().LoadSceneNow("Empty"));
        Step(2);
        // Start builds the script and already advances from -1 to step 0, action included. The
        // step is then overwritten, and the delayed calls of step 0 are killed so that they cannot
        // fire while the test stands at another step.
        T().Start(nullptr);
        Tutorial::SetStep(step);
        engine::Tweens::Kill(Tutorial::TweenDelayed);
    }
    bool Logged(const std::string& text) const {
        // Looks for a substring in all the entries so far, so a line from an earlier part of the
        // same test also counts. The cast is there because H() is not const.
        for (const auto& e : const_cast<TutorialTest*>(this)->H().Logs().Entries())
            if (e.message.find(text) != std::string::npos) return true;
        return false;
    }
    void TearDown() override {
        // Some tests have stopped the tutorial themselves and one never starts it, so Stop must
        // also bear being called while idle.
        T().Stop();
        Step(2);
    }
};

TEST_F(TutorialTest, IdleCallsAndHooksAtOtherStepsDoNothing) {
    // The step is static and can be set without Start, which gives an idle machine at a step that
    // would otherwise advance.
    Tutorial::SetStep(27);
    T().NextStep();
    T().Skip();
    T().HandleCombatEnd(false);
    EXPECT_EQ(Tutorial::Step(), 27) << "nothing advances while the tutorial is idle";
    EXPECT_FALSE(Tutorial::Running());

    AllowErrors();  // the steps' targets are not in the empty scene
    RunningAt(27);
    // A hook given a step list advances only if the current step is in it: closing the menu
    // belongs to 30 and 38, clicking it to 26 and 35. NextStep below makes no such check and goes
    // from 27 to 28.
    T().CheckProgress(Tutorial::StepCloseHeroMenu);
    EXPECT_EQ(Tutorial::Step(), 27) << "closing the hero menu at step 27 is not its step";
    T().CheckProgress(Tutorial::StepClickHeroMenu, "a tab opened");
    EXPECT_EQ(Tutorial::Step(), 27);
    T().NextStep();
    EXPECT_EQ(Tutorial::Step(), 28) << "the NextStep hooks advance at whatever step they come";
}

TEST_F(TutorialTest, TheScriptWritesItsMarkersAsItAppendsTheSteps) {
    RunningAt(0);
    // The steps are numbered from 0, so the last one is 51. The markers are read only after
    // RunningAt, since building the script is what fills them.
    EXPECT_EQ(T().StepsCount(), 52u);
    EXPECT_EQ(Tutorial::StepLoseFight, 6);
    EXPECT_EQ(Tutorial::StepBossRevive, 43);
    EXPECT_EQ(Tutorial::StepBoss, 44);
    EXPECT_EQ(Tutorial::StepBattleChest, 48);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(Tutorial::StepClickMap, (std::vector<int>{3, 42}));
    EXPECT_EQ(Tutorial::StepUnlockTraining, (std::vector<int>{12, 23}));
    EXPECT_EQ(Tutorial::StepTrainingBack, (std::vector<int>{14, 21, 25, 31}));
    EXPECT_EQ(Tutorial::StepUpgradeCamp, (std::vector<int>{17, 18, 19, 20}));
    EXPECT_EQ(Tutorial::StepClickHeroMenu, (std::vector<int>{26, 35}));
    EXPECT_EQ(Tutorial::StepCloseHeroMenu, (std::vector<int>{30, 38}));
    // The upgrade list asked "or after": false to 16, true from 17 on, also past 20.
    for (int step : {0, 16, 17, 20, 21, 51}) {
        // Only the number changes here and no step's action runs. Step 21 tells the two questions
        // apart: it is past the list, so true for "or after" and false for the exact list.
        Tutorial::SetStep(step);
        EXPECT_EQ(Tutorial::IsInSteps(Tutorial::StepUpgradeCamp, true), step >= 17) << step;
        EXPECT_EQ(Tutorial::IsInSteps(Tutorial::StepUpgradeCamp, false), step >= 17 && step <= 20) << step;
    }
}

TEST_F(TutorialTest, TheAnalyticsCarryTheStepLeftFromMinusOneToFifty) {
    AllowErrors();
    RunningAt(0);
    EXPECT_TRUE(Logged("Analytics TutorialStart"));
    EXPECT_TRUE(Logged("Analytics TutorialStep Value=-1")) << "the first advance leaves step -1";
    // Leaving step 50 enters 51, the last step, and that alone completes the tutorial. So 50 is
    // the highest value reported, and no advance out of 51 takes place.
    Tutorial::SetStep(50);
    T().NextStep();
    EXPECT_TRUE(Logged("Analytics TutorialStep Value=50"));
    EXPECT_TRUE(Logged("Analytics TutorialComplete"));
    EXPECT_FALSE(Tutorial::Running());
    EXPECT_EQ(Tutorial::Step(), 51) << "the step is kept after the end";
    EXPECT_EQ(RUzevivur::GameStats::Get("TutorialDone"), 1);
}

TEST_F(TutorialTest, TheScriptedDefeatAdvancesAndABossDefeatReturnsToTheBoss) {
    // Step 6 is the fight marked StepLoseFight; false reports a defeat, and here it simply
    // advances the script.
    RunningAt(6);
    T().HandleCombatEnd(false);
    EXPECT_EQ(Tutorial::Step(), 7) << "the first fight is meant to be lost";

    T().Stop();
    RunningAt(44);
    T().HandleCombatEnd(false);
    // The dialog after a boss defeat comes with a delay, so it is looked for only after 2.5 s.
    Seconds(2.5f);
    ASSERT_TRUE(Dialog::Running());
    EXPECT_EQ(Single<Dialog>()->DialogId(), "TutorialHeroDeath");
    // The dialog may need several closes, each followed by half a second. The limit of 40 keeps
    // the test from hanging if it never ends; the ASSERT after the loop then reports it.
    for (int i = 0; i < 40 && Dialog::Running(); ++i) {
        Single<Dialog>()->Close();
        Seconds(0.5f);
    }
    ASSERT_FALSE(Dialog::Running());
    // The defeat sets the step back from 44 to 43 first. Once the combat scene has loaded, the
    // machine advances to 44 again, so the boss step's action runs anew.
    EXPECT_EQ(Tutorial::Step(), Tutorial::StepBossRevive);
    ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "Combat"; }, 600)) << ActiveScene();
    Step(3);
    EXPECT_EQ(Tutorial::Step(), Tutorial::StepBoss) << "the reload of the combat runs the boss step again";
    AllowErrors();  // the combat scene without the boot of its persistent scenes
}

TEST_F(TutorialTest, TheSkipLeavesTheStateTheWholeTutorialGives) {
    AllowErrors();
    // From step 20 the later steps have not run, so what is checked below must come from Skip
    // itself.
    RunningAt(20);
    T().Skip();
    EXPECT_FALSE(Tutorial::Running());
    EXPECT_EQ(RUzevivur::GameStats::Get("TutorialDone"), 1);
    auto& hero = Plain<HeroState>();
    EXPECT_EQ(hero.Stats().At("Melee"), 20);
    EXPECT_EQ(hero.Stats().At("Defense"), 12);
    auto& equipment = Plain<EquipmentState>();
    for (const char* piece : {"SwordBasic", "BluntBasic", "StaffBasic", "ShieldBasic"})
        EXPECT_TRUE(equipment.State().At(piece).Owned()) << piece;
    EXPECT_TRUE(equipment.State().At("ShieldBasic").IsNew());
    auto* skin = C().Resolve<AnimationArmature::VizeSkin*>("SkinHero");
    EXPECT_EQ(skin->GetAttachment(AnimationArmature::VizeArmature::Weapon), "SwordBasic");
    // The two attachment names follow different patterns: the weapon uses its equipment key, while
    // the shield owned as "ShieldBasic" is attached as "Basic".
    EXPECT_EQ(skin->GetAttachment(AnimationArmature::VizeArmature::Shield), "Basic");
    auto& training = Plain<Training::TrainingState>();
    EXPECT_TRUE(training.IsUnlocked(MainStats::Melee));
    EXPECT_TRUE(training.IsUnlocked(MainStats::Defense));
    auto& town = Plain<Town::TownState>();
    for (ScenesId b : {ScenesId::Map, ScenesId::Training, ScenesId::Blacksmith}) EXPECT_TRUE(town.Get(b));
    // Kill returns how many tweens it ended, so zero proves that none was waiting.
    EXPECT_EQ(engine::Tweens::Kill(Tutorial::TweenDelayed), 0) << "no delayed call of the tutorial is left";
    Step(2);
    EXPECT_FALSE(ScenesManager::Transitioning()) << "the town loads without fade";
    ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "Town"; }, 600)) << ActiveScene();
    AllowErrors();
}

TEST_F(TutorialTest, StoppingInTheMiddleOfAStepLeavesNothingRunning) {
    // Starting from -1 lets NextStep run step 0 with its action; RunningAt(0) would have killed
    // that step's delayed calls.
    RunningAt(-1);
    T().NextStep();  // step 0: the Sailor in 2 s, the camera drawing back
    Seconds(0.5f);
    T().Stop();
    EXPECT_FALSE(Tutorial::Running());
    EXPECT_EQ(engine::Tweens::Kill(Tutorial::TweenDelayed), 0);
    // 0.5 + 3 = 3.5 s is well past the 2 s delay, so a line that had survived the stop would be on
    // screen by now.
    Seconds(3);
    EXPECT_FALSE(Dialog::Running()) << "the Sailor's delayed line died with the stop";
    ASSERT_TRUE(W().LoadSceneNow("Empty"));
    Step(3);
    EXPECT_EQ(Tutorial::Step(), 0) << "no scene load advances a stopped tutorial";
}

TEST_F(TutorialTest, AStepWhoseTargetIsMissingPointsAtTheScreenCentre) {
    AllowErrors();
    RunningAt(2);
    T().NextStep();  // step 3 points at the town's "Map", which this scene lacks
    EXPECT_TRUE(Logged("\"Map\", which is not in the scene"));
    ForceClick* fc = ForceClick::Instance();
    ASSERT_NE(fc, nullptr);
    EXPECT_TRUE(fc->IsShown()) << "the player still has a window to click";
    engine::SceneObject* window = fc->Owner().FindChild("Window");
    ASSERT_NE(window, nullptr);
    const engine::Vector3 at = window->GetTransform().Position();
    // The camera's position stands for the middle of the screen; only x and y are compared, not
    // the depth.
    const engine::Vector3 cam = engine::Camera::Main()->GetTransform().Position();
    EXPECT_NEAR(at.x, cam.x, 0.01f);
    EXPECT_NEAR(at.y, cam.y, 0.01f);
}

TEST_F(TutorialTest, AStepWhoseTargetShowsOnlyLaterFollowsItOnceItShows) {
    // The blacksmith's counter and the fight's chest are switched on after their step begins.
    RunningAt(2);
    engine::SceneObject* town = engine::SceneObject::Create("Town");
    engine::SceneObject* map = engine::SceneObject::Create("Map");
    map->SetParent(town);
    // Switching off the parent hides "Map" while its own flag stays on. The step must still find
    // it and keep it as its target, without logging it as missing.
    town->SetActive(false);
    T().NextStep();  // step 3 points at "Map"
    EXPECT_FALSE(Logged("which is not in the scene"));
    ForceClick* fc = ForceClick::Instance();
    ASSERT_NE(fc, nullptr);
    ASSERT_TRUE(fc->IsShown());
    EXPECT_EQ(fc->TransformToPoint(), map);
    town->SetActive(true);
    // The object moves after the window was first shown, so the window can match only if it keeps
    // following the target.
    map->GetTransform().SetPosition({2, -1, 0});
    Step(2);
    const engine::Vector3 at = fc->Owner().FindChild("Window")->GetTransform().Position();
    EXPECT_NEAR(at.x, 2, 0.01f);
    EXPECT_NEAR(at.y, -1, 0.01f);
}

TEST_F(TutorialTest, AForcedClickTakesOnlyTheClicksInsideItsWindowUntilASceneLoad) {
    ASSERT_TRUE(W().LoadSceneNow("Empty"));
    Step(2);
    // The tutorial is not started in this test, so the instance may not be set yet; the lookup
    // through Single covers that case.
    ForceClick* fc = ForceClick::Instance();
    if (!fc) fc = Single<ForceClick>();
    ASSERT_NE(fc, nullptr);
    // A world object under the pointer, as the town's buildings are.
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    target->GetTransform().SetPosition({3, 1, 0});
    auto* listener = target->AddComponent<RUzevivur::UI::MouseListener>();
    // The collider is wider than the window. The second click lies 1.9 to the right of the centre
    // and 1.6 above it, still on the object, so it is the window that must stop it.
    listener->SetPolygonCollider(4, 4, {0, 0});
    int clicks = 0;
    listener->Click.Add([&](engine::SceneObject&) { ++clicks; });
    fc->Show(engine::Vector3{3, 1, 0}, {1, 1}, 0, false);
    Step(2);
    EXPECT_FALSE(fc->HandPointer()->Owner().ActiveSelf()) << "a window without a hand";
    auto click = [&](engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        // Moving, pressing and releasing each get a frame, so the pointer is already in place when
        // the button goes down.
        H().MovePointer({p.x, p.y});
        Step();
        H().PressMouse(0);
        Step();
        H().ReleaseMouse(0);
        Step();
    };
    click({3, 1, 0});
    EXPECT_EQ(clicks, 1) << "inside the window";
    click({4.9f, 2.6f, 0});
    EXPECT_EQ(clicks, 1) << "outside the window, on the same object";
    ASSERT_TRUE(W().LoadSceneNow("Empty"));
    Step(2);
    // fc is still used after the load, so the component has to live outside the scene that was
    // replaced. Loading the same scene again counts as a load too.
    EXPECT_FALSE(fc->IsShown()) << "a scene load closes it";
}

}  // namespace
}  // namespace shell
