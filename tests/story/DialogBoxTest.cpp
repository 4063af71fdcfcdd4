// The dialog box on its real template: queueing, clicks, holding, typing pauses and sounds, the
// shake setting, the figures, and a box destroyed while it talks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameFixture.h"
#include "scenes/EscapeMenu.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/di/Contexts.h"
#include "engine/render/GoldenImage.h"
#include "engine/ui/TextReveal.h"
#include "library/UserSettings.h"
#include "library/ZBAnimation.h"
#include "scenes/Dialog.h"
#include "state/Tutorial.h"
#include "ui/Pointer.h"
#include "ui/Popup.h"

namespace gametest {
namespace {

using Lines = std::vector<std::string>;

// Fixture around the real dialog box. It counts completions and records the line indices announced
// by Write, so tests can check how often and in what order the box reports.
class DialogBox : public GameTest {
protected:
    explicit DialogBox(GameTestOptions options = {}) : GameTest(options) {
        // The root is installed first because the box is looked up among what it creates.
        InstallRoot();
        box = Single<Dialog>();
        completed = Dialog::Completed.Add([this] { ++completions; });
        written = Dialog::Write.Add([this](int i) { writes.push_back(i); });
    }
    ~DialogBox() override {
        // The events are static while the handlers capture this fixture, so they must be removed
        // before it goes away, or a later dialog would call into a dead object.
        Dialog::Completed.Remove(completed);
        Dialog::Write.Remove(written);
    }
    engine::AudioSystem& Audio() { return engine::AudioSystem::Current(); }
    // Press and release get a frame each, so the box sees a button going down and then up. A click
    // in one frame could be missed or read as a hold.
    void Click() {
        H().PressMouse(0);
        Step();
        H().ReleaseMouse(0);
        Step();
    }
    engine::TextReveal& Reveal() { return *box->Reveal(); }
    std::string Shown() const { return box->content->Text()->GetText(); }
    /// Steps until the line has typed `count` characters (or the frame budget runs out).
    void TypeUntil(size_t count) {
        // Running out of the 600 frames is not reported here, so callers that depend on the count
        // check it afterwards.
        H().RunUntil([&] { return Reveal().VisibleCount() >= count; }, 600);
    }
    /// Begins manual lines and waits for the first to start.
    void Say(const std::string& speaker, Lines lines) {
        // An empty dialog id with explicit lines bypasses the scripted dialogs. The wait is
        // slightly longer than the 0.5 seconds passed to Begin, so the first line has started but
        // a long one is still typing.
        box->Begin(speaker, "", 0, nullptr, 0.5f, true, false, lines);
        Seconds(0.55f);
    }

    Dialog* box = nullptr;
    int completions = 0;
    std::vector<int> writes;
    engine::EventToken completed, written;
};

TEST_F(DialogBox, ThreeBeginsShowOneAfterAnotherAndCompleteOnce) {
    ASSERT_NE(box, nullptr);
    box->Begin("Trainer", "Chat1");
    box->Begin("Trainer", "Chat2");
    box->Begin("Trainer", "TrainingLock");
    EXPECT_TRUE(Dialog::Running());
    // The first Begin takes the box at once; only the other two wait.
    EXPECT_EQ(box->QueuedCount(), 2u);
    std::vector<std::string> shown;
    for (int dialog = 0; dialog < 3; ++dialog) {
        Seconds(0.6f);
        shown.push_back(box->DialogId());
        // The number of lines is read before any click, because the last click closes the dialog.
        const size_t lines = box->Lines().size();
        ASSERT_GT(lines, 0u);
        for (size_t i = 0; i < lines; ++i) {
            Click();  // the whole line
            Click();  // the next one, or the closing
        }
        EXPECT_EQ(completions, 0) << "Completed before the last dialog closed";
        // Lets the slide out finish so that the next queued dialog can start. Completion is
        // reported when the queue is empty, not for each dialog.
        Seconds(0.45f);  // the slide out
    }
    EXPECT_EQ(shown, (Lines{"Chat1", "Chat2", "TrainingLock"}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Dialog::Running());
    EXPECT_FALSE(box->Owner().ActiveSelf());
    // More idle time shows that no late call reports completion a second time.
    Seconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogBox, AClickShowsTheLineTheNextWritesTheNextAndTheLastCloses) {
    Say("Trainer", {"A first line that takes a while to type.", "Second."});
    EXPECT_EQ(writes, std::vector<int>{0});
    // If the line had already finished, the click would move on to the next line instead of
    // showing the whole one.
    ASSERT_TRUE(Reveal().IsRunning());
    Click();
    EXPECT_TRUE(box->LineComplete());
    EXPECT_EQ(Shown(), "A first line that takes a while to type.");
    EXPECT_TRUE(box->BoxPointer()->Owner().ActiveSelf()) << "the pointer asks for the next click";
    Click();
    EXPECT_EQ(box->LineIndex(), 1);
    EXPECT_EQ(writes, (std::vector<int>{0, 1}));
    // The short second line types itself out in this time, so a single click is enough to close.
    Seconds(0.5f);
    EXPECT_TRUE(box->LineComplete());
    Click();
    EXPECT_FALSE(Dialog::Running());
    // Running() turns false as soon as closing starts, while the box is still sliding out.
    // Completion and the switching off of the object come after the slide.
    EXPECT_TRUE(box->IsClosing());
    Seconds(0.45f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(box->Owner().ActiveSelf());
}

TEST_F(DialogBox, ClicksAreIgnoredUnderAPopupTheMenuAndBeforeTheFirstLine) {
    box->Begin("Trainer", "", 0.5f, nullptr, 0.5f, true, false, {"One line to type out slowly."});
    Step(5);
    Click();  // before the first line started
    // The index stays at -1 until a line has started, so the early click neither skipped nor
    // completed anything.
    EXPECT_EQ(box->LineIndex(), -1);
    Seconds(1);
    ASSERT_EQ(box->LineIndex(), 0);
    const size_t typed = Reveal().VisibleCount();
    // The two blockers are raised one after the other, so each is shown to stop the click by
    // itself.
    RUzevivur::UI::Popup::SetRunning(true);
    Click();
    EXPECT_FALSE(box->LineComplete()) << "a popup is open";
    RUzevivur::UI::Popup::SetRunning(false);
    EscapeMenu* menu = Single<EscapeMenu>();
    ASSERT_NE(menu, nullptr);
    menu->Menu()->Enable();
    Click();
    EXPECT_FALSE(box->LineComplete()) << "the escape menu is open";
    menu->Menu()->Disable();
    // Typing went on under the popup and the menu. Only the clicks were ignored, and the same
    // click works once both are gone.
    EXPECT_GT(Reveal().VisibleCount(), typed);
    Click();
    EXPECT_TRUE(box->LineComplete());
}

TEST_F(DialogBox, HoldingOneAndAHalfSecondsClosesExceptInTheTutorial) {
    Tutorial::SetRunning(true);
    Say("Trainer", {"Hold on.", "Still here."});
    H().PressMouse(0);
    Seconds(2);
    EXPECT_TRUE(Dialog::Running()) << "holding never closes a tutorial dialog";
    // The button is released before the tutorial ends, so the two seconds already held do not
    // count towards the next hold.
    H().ReleaseMouse(0);
    Step();
    Tutorial::SetRunning(false);
    H().PressMouse(0);
    // The checks at 1.4 and 1.55 seconds bracket the limit of 1.5. The hold closes the dialog
    // although its second line has not been shown.
    Seconds(1.4f);
    EXPECT_TRUE(Dialog::Running());
    Seconds(0.15f);
    EXPECT_FALSE(Dialog::Running());
    H().ReleaseMouse(0);
    Seconds(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogBox, PunctuationPausesByEmotionAndSpeaker) {
    // The characters are counted as shown, without the emotion tag: in "[shout]Ab. Cd" the period
    // is the third. A period pauses right after itself, while the comma, exclamation and question
    // marks wait for the blank, which is why their count is 4.
    struct Case {
        const char* speaker;
        const char* line;
        size_t at;      // characters typed when it pauses
        float seconds;  // the pause (0: none)
    } cases[] = {
        {"Trainer", "Ab. Cd", 3, 0.2f},
        {"Trainer", "Ab, Cd", 4, 0.2f},       // the comma pauses once the blank after it is typed
        {"Trainer", "Ab! Cd", 4, 0.25f},
        {"Trainer", "Ab? Cd", 4, 0.25f},
        {"Trainer", "Ab!Cd", 3, 0},           // no blank after the mark
        {"Trainer", "[shout]Ab. Cd", 3, 0},  // shouting never pauses
        {"Trainer", "Ab-Cd", 3, 0},           // a dash pauses only the second mercenary
        {"VizeMerc2", "Ab-Cd", 3, 0.2f},
    };
    for (const Case& c : cases) {
        Say(c.speaker, {c.line});
        Reveal().Pause();  // hold it at the start, then let it run one character at a time
        Reveal().Play();
        TypeUntil(c.at);
        EXPECT_EQ(Reveal().IsPaused(), c.seconds > 0) << c.line;
        if (c.seconds > 0) {
            ASSERT_EQ(Reveal().VisibleCount(), c.at) << c.line;
            // Measures the pause from both sides. For 0.2 seconds the text must still stand at
            // 0.15 and have moved on by 0.25.
            Seconds(c.seconds - 0.05f);
            EXPECT_EQ(Reveal().VisibleCount(), c.at) << c.line;
            Seconds(0.1f);
            EXPECT_GT(Reveal().VisibleCount(), c.at) << c.line;
        }
        box->Close();
        // The slide out has to end before the next case begins, because a Begin during it cancels
        // the completion, and the total checked after the loop would then be too small.
        Seconds(0.5f);
    }
    EXPECT_EQ(completions, static_cast<int>(std::size(cases)));
}

TEST_F(DialogBox, TypingSoundsAndTheStartSound) {
    RUzevivur::UserSettings::SetTextShake(true);
    // Which groups start during the next frame.
    auto nextFrame = [&] {
        // Sounds are stopped before the step, so a group that plays afterwards must have started
        // in that one frame.
        Audio().StopAll();
        Step();
        std::string s;
        for (const char* g : {"DialogTypeNeutral", "DialogTypeLoud", "DialogShout"})
            if (Audio().IsPlaying(g)) s += std::string(s.empty() ? "" : " ") + g;
        return s;
    };
    box->Begin("Trainer", "", 0, nullptr, 0.5f, true, false, {"[loud]A B"});
    // Stops just short of the line's start, so sounds of the opening are silenced and what plays
    // next belongs to the line.
    Seconds(0.45f);
    Audio().StopAll();
    // The line starts, its first character types: both typing sounds.
    H().RunUntil([&] { return Reveal().VisibleCount() >= 1; }, 60);
    EXPECT_TRUE(Audio().IsPlaying("DialogTypeNeutral"));
    EXPECT_TRUE(Audio().IsPlaying("DialogTypeLoud"));
    std::string blank;
    while (Reveal().VisibleCount() < 2) blank = nextFrame();
    // The variable is overwritten each frame, so it holds the sounds of the frame in which the
    // second character, the blank, appeared.
    EXPECT_EQ(blank, "") << "a typed blank makes no sound";
    box->Close();
    Seconds(0.5f);

    box->Begin("Trainer", "", 0, nullptr, 0.5f, true, false, {"[shout]GO!"});
    Seconds(0.45f);
    Audio().StopAll();
    H().RunUntil([&] { return box->LineIndex() == 0; }, 60);
    EXPECT_TRUE(Audio().IsPlaying("DialogShout"));
    box->Close();
    Seconds(0.5f);

    RUzevivur::UserSettings::SetTextShake(false);
    box->Begin("Trainer", "", 0, nullptr, 0.5f, true, false, {"[shout]GO!"});
    Seconds(0.45f);
    Audio().StopAll();
    // The resting position is taken before the line starts, as the reference for the check that
    // the frame does not shake.
    const engine::Vector3 framePos = box->frame->GetTransform().LocalPosition();
    H().RunUntil([&] { return box->LineIndex() == 0; }, 60);
    EXPECT_FALSE(Audio().IsPlaying("DialogShout")) << "no start sound with the shake setting off";
    Step(3);
    EXPECT_GT(box->frame->GetTransform().LocalScale().x, 1.001f) << "the frame bumps";
    EXPECT_NEAR(box->frame->GetTransform().LocalPosition().x, framePos.x, 0.001f) << "and does not shake";
}

TEST_F(DialogBox, ADialogWithoutLinesOpensAndClosesWithoutWrite) {
    box->Begin("Trainer", "NoSuchDialog");
    EXPECT_TRUE(Dialog::Running());
    // With no line to show, the box still opens, then closes by itself and reports completion, so
    // code waiting for the end of the dialog is not left hanging.
    Seconds(0.55f);
    EXPECT_FALSE(Dialog::Running());
    Seconds(0.45f);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogBox, ABeginDuringTheClosingSlideCancelsTheClosedDialogsCompletion) {
    Say("Trainer", {"One."});
    box->Close();
    // Falls within the slide out, when the dialog no longer counts as running but has not yet
    // reported completion.
    Seconds(0.2f);
    box->Begin("Trainer", "", 0, nullptr, 0.5f, true, false, {"Two."});
    EXPECT_TRUE(Dialog::Running());
    // The new dialog takes the box at once instead of waiting behind the one that is closing.
    EXPECT_EQ(box->QueuedCount(), 0u);
    // Long enough for the old slide to have ended. The count stays 0 because its completion was
    // dropped and the second dialog is still open.
    Seconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(box->Lines(), Lines{"Two."});
}

TEST_F(DialogBox, TheFigureThatTalks) {
    // The box's own figure: the speaker's skeleton slides in and talks in the line's emotion.
    box->Begin("Trainer", "", 0, nullptr, 0.5f, true, true, {"[shout]Again!"});
    Seconds(0.7f);
    RUzevivur::ZBAnimation* own = box->internalAnim.Get();
    ASSERT_EQ(box->Anim(), own);
    EXPECT_TRUE(own->Owner().ActiveSelf());
    // The tolerance leaves room for the last part of the slide, since the figure may not stand
    // exactly on its end position yet.
    EXPECT_NEAR(own->GetTransform().LocalPosition().x, Dialog::AvatarPosIn.x, 0.5f);
    EXPECT_EQ(own->CurrAnimID(), "talkShout");
    box->Close();
    Seconds(0.5f);
    EXPECT_NEAR(own->GetTransform().LocalPosition().x, Dialog::AvatarPosOut.x, 0.5f);

    // A figure of the scene talks instead; with no figure, none does.
    auto* external = engine::SceneObject::Create("External")->AddComponent<RUzevivur::ZBAnimation>();
    box->Begin("Trainer", "", 0, external, 0.5f, true, true, {"Hello."});
    EXPECT_EQ(box->Anim(), external);
    // A figure passed in takes precedence, even though this Begin also asks for the box's own
    // figure, which is hidden.
    EXPECT_FALSE(own->Owner().ActiveSelf());
    box->Close();
    Seconds(0.5f);
    box->Begin("Sailor", "", 0, nullptr, 0.5f, true, false, {"Ahoy."});
    EXPECT_EQ(box->Anim(), nullptr);
    EXPECT_FALSE(own->Owner().ActiveSelf());
    // The title is a display name looked up from the speaker's id, so the two may differ.
    EXPECT_EQ(box->title->GetText(), "Salty");
}

TEST_F(DialogBox, DestroyedMidDialogLeavesNothingBehind) {
    box->Begin("Trainer", "Chat1");
    box->Begin("Trainer", "Chat2");
    Seconds(0.6f);
    // Brings the first dialog to the middle of a line, with the second still queued, so that
    // typing, timers and the queue are all alive when the box goes.
    TypeUntil(5);
    W().Destroy(&box->Owner());
    Step();
    // The running state is static and outlives the box, so the destruction has to clear it;
    // otherwise the game would believe a dialog is still open. From here on the pointer to the box
    // must not be used.
    EXPECT_FALSE(Dialog::Running());
    Seconds(3);  // pending pauses, slides and the line's delayed calls find nothing
    EXPECT_EQ(completions, 0);
}

// Frames of the box for a person to look at: the figure, a typed line, a shout, the pointer.
class DialogShowcase : public DialogBox, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The parameter is the picture's width and height. It can be read here because gtest sets it
    // before it builds the fixture.
    DialogShowcase() : DialogBox(GameTestOptions{"", true, GetParam().first, GetParam().second}) {}
};

TEST_P(DialogShowcase, Frames) {
    // Skipping leaves the test at once, so ordinary runs draw and write no pictures.
    if (!std::getenv("VIZE_SHOTS")) GTEST_SKIP() << "set VIZE_SHOTS=1 to draw the frames (slow under the sanitizers)";
    auto frame = [&](const std::string& name) {
        // An empty result means that no picture was saved, and the test reports the name of that
        // frame.
        EXPECT_FALSE(engine::testing::golden::SaveFrame(Picture(), STORY_SHOWCASE_OUT, name).empty()) << name;
    };
    box->Begin("Trainer", "", 0, nullptr, 0.5f, true, true,
               {"Your stance is getting better. Your face, less so.", "[shout]NOW SWING!"});
    Seconds(1.0f);
    frame("dialog-typing");
    Seconds(1.5f);
    frame("dialog-line");
    // By now the first line has finished typing, so one click goes straight to the shouted line.
    // The short wait after it catches the frame during the shout.
    Click();
    Seconds(0.1f);
    frame("dialog-shout");
    box->Close();
    Seconds(0.5f);
    box->Begin("VizeMerc2", "EncounterBegin");
    Seconds(3.0f);
    frame("dialog-merc");
}

// Runs the same frames once per picture size, so the layout can be compared between the two.
INSTANTIATE_TEST_SUITE_P(Sizes, DialogShowcase,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}));

}  // namespace
}  // namespace gametest
