// The input script reader: a line that does not read whole is refused with its line number, and a
// path that is no readable file is refused, each at once. The harness's recording of a run, played
// in a window through the window system's event queue, feeds the game what the harness fed it,
// frame for frame.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "InputScript.h"
#include "engine/app/App.h"
#include "engine/app/SdlPlatform.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputRecorder.h"

namespace {

// The static is initialised at the first call only, so the folder is made once and each caller
// gets the same path. The process id in its name keeps test programs running side by side apart.
std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("vize-input-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

// gtest calls TearDown once after the last test, so the scripts stay on disk for the whole run.
struct RemoveFolder : ::testing::Environment {
    void TearDown() override { std::filesystem::remove_all(Folder()); }
};
// The variable exists to make the registration run during static initialisation, before the tests
// start. gtest takes ownership of the environment and deletes it, so nothing here may.
const auto* removeFolder = ::testing::AddGlobalTestEnvironment(new RemoveFolder);

}  // namespace

TEST(InputScript, ALineThatDoesNotReadWholeIsRefusedWithItsLineNumber) {
    // The expected error is the part that follows the path, line number included. The NUL row
    // states its length, 14 (6 bytes for "log a" and its newline, 6 for "wait 5", the NUL and the
    // last newline), because a string made from the bare literal would end at the NUL.
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // empty: read
    } cases[] = {
        {"good", "scene MainTitle\nwait 5\nclick 0.5 0.25\nkey Escape  # a comment\nlog done\n", ""},
        {"good, as the harness records", "frame 3\nmove 0.5 0.25\ndown left 0.5 0.25\nhold Left Shift\ntype wren\n"
                                         "frame 4\nup right 1 0\nrelease Left Shift\nquit\n", ""},
        {"a frame with a sign", "frame +3\n", ":1: cannot read"},
        {"a button with no name", "down 0.5 0.5\n", ":1: cannot read"},
        {"a button of no mouse", "up sideways 0.5 0.5\n", ":1: cannot read"},
        {"a move outside the window", "move 0.5 -0.1\n", ":1: cannot read"},
        {"a quit with words", "quit now\n", ":1: cannot read"},
        {"exponent", "wait 5\nwait 1e30\n", ":2: cannot read 'wait 1e30'"},
        {"text after the number", "wait 5 frames\n", ":1: cannot read"},
        {"a NUL after the number", std::string("log a\nwait 5\0\n", 14), ":2: a NUL byte"},
        {"a fraction of a frame", "wait 2.5\n", ":1: cannot read"},
        {"beyond a day of frames", "wait 99999999999\n", ":1: cannot read"},
        {"negative", "wait -1\n", ":1: cannot read"},
        {"click with a third figure", "click 0.5 0.5 0.5\n", ":1: cannot read"},
        {"click outside the window", "click 1.5 0.5\n", ":1: cannot read"},
        {"click with text in a figure", "click 0.5x 0.5\n", ":1: cannot read"},
        {"unknown verb", "jump\n", ":1: cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (Folder() / "script.input").string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before Load reads it. Binary mode keeps the bytes as given, and trunc replaces the
        // script of the previous case.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        std::string error;
        // A line asking for a huge number of frames has to be refused on reading, without spending
        // time on it; a second is a generous limit for that.
        const auto start = std::chrono::steady_clock::now();
        const bool read = InputScript::Load(path, error).has_value();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        // An empty error text marks a script that must load, so the expected result is whether the
        // first character is the terminator.
        EXPECT_EQ(read, *c.error == 0) << error;
        if (*c.error) {
            EXPECT_NE(error.find(path + c.error), std::string::npos) << error;
        }
    }
}

TEST(InputScript, APathThatIsNoReadableFileIsRefused) {
    // A folder is a case of its own: it exists, so a check for existence alone would let it
    // through. Both paths must give the same message.
    for (const std::string& path : {Folder().string(), (Folder() / "missing.input").string()}) {
        std::string error;
        EXPECT_FALSE(InputScript::Load(path, error).has_value()) << path;
        EXPECT_NE(error.find("'" + path + "': it is not a readable file"), std::string::npos) << error;
    }
}

// The run is recorded twice, first from the harness and then from a window fed with the first
// recording, and the two scripts are compared as text. A lost, added or shifted event shows up as
// a difference.
TEST(InputScript, TheHarnessRecordingPlayedInAWindowFeedsTheSameEventsOnTheSameFrames) {
    // What the harness feeds: each kind of event, several on a frame, frames with none between.
    std::string recorded;
    {
        // The harness lives in this block only, so it is gone before the App with its own world is
        // built below.
        engine::testing::Harness h;
        engine::testing::InputRecorder recorder(h.GetWorld().Input());
        // The input keeps a pointer to the recorder, so the tap is taken off again before the
        // recorder goes out of scope.
        h.GetWorld().Input().SetTap(&recorder);
        h.Step(3);
        h.MovePointer({480.4f, 270.f});
        h.PressMouse(0);
        h.Step();
        h.ReleaseMouse(0);
        h.PressKey(engine::KeyCode::LeftShift);
        // Too long for one text event, so it has to cross the window's queue in pieces and still
        // be recorded as the same text on the same frame.
        h.Platform().Push([](engine::InputState& s) { s.OnText("wren, a name longer than a text event holds"); });
        h.Step(2);
        h.TapKey(engine::KeyCode::Backspace);
        h.MovePointer({1919.f, 1.f});
        h.PressMouse(1);
        h.ReleaseKey(engine::KeyCode::LeftShift);
        h.Step();
        h.ReleaseMouse(1);
        h.Step(4);
        h.GetWorld().Input().SetTap(nullptr);
        recorded = recorder.Script();
    }
    const std::string path = (Folder() / "recorded.input").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << recorded;
    std::string error;
    std::optional<InputScript> script = InputScript::Load(path, error);
    ASSERT_TRUE(script) << error << "\n" << recorded;

    // The same script again, recorded from the window's events as the game plays it.
    engine::AppConfig config;
    config.windowWidth = 1920;
    config.windowHeight = 1080;
    config.fixedFrames = true;
    engine::App app(std::make_unique<engine::SdlPlatform>(), config);
    const std::filesystem::path dataFolder = engine::Paths::DataFolder();
    const bool opened = app.Open();
    // Put back before the assertion, so that later tests do not work in the player's folder even
    // when the window fails to open.
    engine::Paths::SetDataFolder(dataFolder);  // the window took the player's
    ASSERT_TRUE(opened);
    engine::testing::InputRecorder replayed(app.GetWorld().Input());
    app.GetWorld().Input().SetTap(&replayed);
    // BeforeFrame queues the events of the coming frame, so it must run before Step. It gets the
    // window size because scripts hold positions as fractions: 0.5 of 1920 is pixel 960. The limit
    // of 100 ends the loop if the script never does.
    for (int frame = 0; frame < 100 && script->BeforeFrame(1920, 1080); ++frame) app.Step();
    // When BeforeFrame returns false the loop ends without stepping, so that last frame is run
    // here.
    app.Step();
    app.GetWorld().Input().SetTap(nullptr);
    EXPECT_EQ(replayed.Script(), recorded);
    EXPECT_TRUE(app.QuitRequested()) << "the script closes the game at the frame the harness's run ended";
}
