#pragma once
// InputScript: a file of player input that the game feeds to itself through the window system's
// own event queue, one command a line ("#" starts a comment). X, Y are fractions of the window
// from its top left; Button is left, right or middle; a key is named as the window system
// spells it ("Escape", "Return", "Space", "A", "Left Shift").
//
//   scene Name      wait until the scene Name is up and no transition runs
//   wait N          let N frames pass
//   frame N         wait until frame N of the script (its first frame is 0); the input lines
//                   that follow, up to the next scene, wait or frame, all land on that frame
//   click X Y       move the pointer to X, Y, press the left button, release it at the next frame
//   key Name        press a key, release it at the next frame
//   hold Name / release Name
//   move X Y        move the pointer to X, Y
//   down Button X Y / up Button X Y
//                   press / let go of a mouse button with the pointer at X, Y
//   type Text       type the rest of the line
//   log Text        write the rest of the line to the log
//   quit            close the game, as the window's close button does
//
// Each input line takes a frame of its own, but those after a frame line share its frame. The
// harness writes a test's whole input as such a script (engine::testing::InputRecorder): a frame
// line before each frame's events, played back frame for frame by a run with the same seed and
// frame time (vize --input File --seed N). A frame line the run has passed already (a scene that
// came later than in the recording) is logged as a warning, and its lines land at once. While a
// script runs, each frame whose scene is another than the last frame's is logged
// ("Input script: frame N: Town"), as the harness's recording notes them. The
// script runs alongside the game (it never skips a screen), so any build accepts it. A line that
// does not read as one of these, whole, is refused with its line number.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class InputScript {
public:
    /// The longest wait a line may ask: a day of frames at 60 per second.
    static constexpr long MaxWaitFrames = 60L * 60 * 60 * 24;

    /// The script in `path`, or nothing (with the reason in `error`).
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    /// Before each frame: pushes this frame's events. False once the script has ended.
    bool BeforeFrame(int windowWidth, int windowHeight);

private:
    struct Command {
        std::string verb;
        std::string text;
        float x = 0, y = 0;
        long count = 0;
        int button = 0;  // SDL's number of the mouse button of a down or up line
        int line = 0;
    };
    /// Pushes the events of an input line.
    void Push(const Command& c, int windowWidth, int windowHeight);

    std::vector<Command> commands_;
    std::size_t next_ = 0;
    long frame_ = 0;         // the frame about to run
    bool together_ = false;  // the lines after a frame line share its frame
    std::string scene_;      // the scene of the last frame, logged at each change
    long waitLeft_ = 0;
    std::vector<int> releaseNextFrame_;  // keys to let go at the next frame
    bool mouseUpNextFrame_ = false;
    int mouseX_ = 0, mouseY_ = 0;
};
