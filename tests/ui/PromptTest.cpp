// The quick-time prompt reports success, failure or expiry within its window, exactly one of
// them per start, and holds still while the game is paused.

#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "engine/core/Time.h"
#include "library/GlobalManager.h"
#include "library/Timer.h"
#include "library/ZBGlobalInstaller.h"
#include "library/ZBInput.h"
#include "ui/Prompt.h"

namespace gametest {
namespace {

using engine::KeyCode;
using RUzevivur::Prompt;

// Binds a prompt and its timer into the test container, starts the prompt through Begin and
// records what it reports. The three events add a word to one shared list, while the action handed
// to Start bumps its own counter. Tests move time with Seconds and keys with Tap, then compare the
// whole list with the expected text, so a second report from the same start shows up as an extra
// word.
class Prompts : public GameTest {
protected:
    Prompts() {
        C().Bind<RUzevivur::Timer>().FromNewComponentOnNewObject().AsTransient();
        C().Bind<Prompt>().FromTemplate(Prompt::TemplatePath).AsSingle();
        // The two digit keys have one-character labels that the prompt can show; the arrow key has
        // a longer name and serves the test of the replacement text.
        RUzevivur::ZBInput::SetBinding("Prompt", std::vector<KeyCode>{KeyCode::Alpha1});
        RUzevivur::ZBInput::SetBinding("Right", std::vector<KeyCode>{KeyCode::RightArrow});
        RUzevivur::ZBInput::SetBinding("Other", std::vector<KeyCode>{KeyCode::Alpha2});
        hero = engine::SceneObject::Create("Hero");
        prompt = Single<Prompt>();
        Step();
        // The showing time is half a second, and the waits in the tests are counted from it: a
        // start without delay has expired by 0.6 seconds.
        prompt->Set(&hero->GetTransform(), 0.5f, 1).SetSounds("", "");
        prompt->OnSucess.Add([this] { events.push_back("Sucess"); });
        prompt->OnFail.Add([this] { events.push_back("Fail"); });
        prompt->OnEnd.Add([this] { events.push_back("End"); });
    }
    // The last callback supplies the prompt's position; its fixed point (1, 2, 0) is read back
    // from the transform in the expiry test.
    void Begin(float delay, const char* input = "Prompt") {
        prompt->Start(
            delay, input, [this] { ++actions; },
            [] {
                return engine::Vector3{1, 2, 0};
            });
    }
    // Press and release get a frame each, so the key is up again before the next tap. The two
    // frames also use up a little of the prompt's window.
    void Tap(KeyCode key) {
        H().PressKey(key);
        Step();
        H().ReleaseKey(key);
        Step();
    }
    // Each word is followed by a space, so expected texts end with one too, and the words keep the
    // spelling used when the events were recorded.
    std::string Events() const {
        std::string s;
        for (auto& e : events) s += e + " ";
        return s;
    }

    engine::SceneObject* hero = nullptr;
    Prompt* prompt = nullptr;
    std::vector<std::string> events;
    int actions = 0;
};

// The library's installer binds the one prompt of the run from its template.
TEST(PromptBinding, TheLibraryInstallerMakesOnePromptFromItsTemplate) {
    {
        engine::testing::Harness h;
        auto& project = engine::ProjectContext::Get();
        // This test does without the Prompts fixture, which binds a Prompt itself and would hide
        // whether the installer does.
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.Install();
        EXPECT_TRUE(RUzevivur::ZBGlobalInstaller::IsProvided(RUzevivur::ZBGlobalInstaller::Slot::Prompt));
        Prompt* a = project.Container().Resolve<engine::Ref<Prompt>>().Get();
        Prompt* b = project.Container().Resolve<engine::Ref<Prompt>>().Get();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a, b);
        ASSERT_NE(a->GetTimer(), nullptr);
        h.Step();
        EXPECT_NE(a->Sprite(), nullptr);
        EXPECT_FALSE(Prompt::Running());
    }
}

TEST_F(Prompts, StartsHiddenAndIdle) {
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(Prompt::Running());
    EXPECT_FALSE(prompt->Enabled());
    EXPECT_FLOAT_EQ(prompt->Sprite()->GetColor().a, 0);
    EXPECT_TRUE(prompt->Owner().IsChildOf(*hero));
    EXPECT_TRUE(prompt->GetTimer()->Owner().IsChildOf(prompt->Owner()));
}

TEST_F(Prompts, APressDuringTheAppearDelayFailsAtOnce) {
    Begin(0.5f);
    Step();
    EXPECT_TRUE(Prompt::Running());
    EXPECT_FALSE(Prompt::Validable());
    Tap(KeyCode::Alpha1);
    EXPECT_EQ(Events(), "Fail ");
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(Prompt::Running());
    // Two seconds go well past the delay and the showing time together, so a timer left running
    // after the failure would add "End " here.
    Seconds(2);
    EXPECT_EQ(Events(), "Fail ");
}

TEST_F(Prompts, NoPressLetsItExpireAfterItsShowingTime) {
    Begin(0.5f);
    // 0.5 of delay plus 0.05 of showing: the window has just opened.
    Seconds(0.55f);
    EXPECT_TRUE(Prompt::Validable());
    EXPECT_EQ(prompt->InputText()->GetText(), "1");
    EXPECT_EQ(prompt->GetTransform().Position(), (engine::Vector3{1, 2, 0}));
    // Now 0.95 seconds in, so 0.45 of the 0.5 showing time is used and nothing may be reported
    // yet. The next wait brings it to 1.1, past the end at 1.0.
    Seconds(0.4f);
    EXPECT_EQ(Events(), "");
    Seconds(0.15f);
    EXPECT_EQ(Events(), "End ");
    EXPECT_FALSE(Prompt::Running());
    EXPECT_FLOAT_EQ(prompt->Sprite()->GetColor().a, 0);
    EXPECT_EQ(prompt->InputText()->GetText(), "");
}

TEST_F(Prompts, APressWhileShownSucceedsAndNeverEnds) {
    Begin(0);
    Seconds(0.2f);
    Tap(KeyCode::Alpha1);
    EXPECT_EQ(Events(), "Sucess ");
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(Prompt::Running());
    Seconds(1);
    EXPECT_EQ(Events(), "Sucess ");
    // The next start shows it again from scratch.
    Begin(0);
    // The list is not cleared between starts, so it holds the first start's success followed by
    // the second one's expiry.
    Seconds(0.6f);
    EXPECT_EQ(Events(), "Sucess End ");
}

TEST_F(Prompts, PausedTheDelayAndTheTimerHoldAndPressesAreIgnored) {
    Begin(0.3f);
    Seconds(0.1f);
    RUzevivur::GlobalManager::SetGamePaused(true);
    engine::Time::SetTimeScale(0);
    // Unpaused, a press during the delay would fail the prompt at once.
    Tap(KeyCode::Alpha1);
    Seconds(3);
    EXPECT_EQ(Events(), "");
    EXPECT_FALSE(Prompt::Validable());
    RUzevivur::GlobalManager::SetGamePaused(false);
    engine::Time::SetTimeScale(1);
    // 0.1 seconds before the pause and 0.25 after it make 0.35, just past the 0.3 delay. Had the
    // paused three seconds counted, the window would already have closed.
    Seconds(0.25f);
    EXPECT_TRUE(Prompt::Validable());
    RUzevivur::GlobalManager::SetGamePaused(true);
    engine::Time::SetTimeScale(0);
    Seconds(3);
    EXPECT_EQ(Events(), "");
    EXPECT_TRUE(Prompt::Running());
}

TEST_F(Prompts, ShrinksAwayFromFadeAwayAt) {
    prompt->Set(&hero->GetTransform(), 1, 0.5f);
    Begin(0);
    // The showing time is 1 second here and the shrink starts halfway. The samples fall at 0.45,
    // before it starts, at 0.75, midway through it, and at 0.95, almost at its end.
    Seconds(0.45f);
    EXPECT_GT(prompt->GetTransform().LocalScale().x, 0.5f);
    Seconds(0.3f);
    EXPECT_LT(prompt->GetTransform().LocalScale().x, 0.6f);
    Seconds(0.2f);
    EXPECT_NEAR(prompt->GetTransform().LocalScale().x, 0.01f, 0.05f);
}

TEST_F(Prompts, ALongKeyNameShowsAnExclamationMark) {
    Begin(0, "Right");
    Seconds(0.1f);
    EXPECT_EQ(prompt->InputText()->GetText(), "!");
    prompt->useInputAsText = false;
    prompt->alertText = "Go";
    // The press ends the first start, so the new text settings are checked on a fresh one.
    Tap(KeyCode::RightArrow);
    Begin(0, "Right");
    Seconds(0.1f);
    EXPECT_EQ(prompt->InputText()->GetText(), "Go");
}

// A drill asks for inputs in turn: each prompt names its own key, not the one asked before.
TEST_F(Prompts, InputsAskedInTurnEachShowTheirOwnKey) {
    const struct {
        const char* input;
        KeyCode key;
        const char* label;
    } turns[] = {{"Prompt", KeyCode::Alpha1, "1"}, {"Other", KeyCode::Alpha2, "2"}, {"Prompt", KeyCode::Alpha1, "1"},
                 {"Other", KeyCode::Alpha2, "2"}};
    for (const auto& turn : turns) {
        Begin(0, turn.input);
        Seconds(0.1f);
        EXPECT_EQ(prompt->InputText()->GetText(), turn.label) << turn.input;
        Tap(turn.key);
        // A second outlasts the window, so a tap that did not match the asked input would leave
        // "End " in the list.
        Seconds(1);
    }
    EXPECT_EQ(Events(), "Sucess Sucess Sucess Sucess ");
}

}  // namespace
}  // namespace gametest
