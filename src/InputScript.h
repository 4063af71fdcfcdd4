#pragma once
// InputScript: a file of player input that the game feeds to itself through the window system's
// own event queue, one command a line ("#" starts a comment):
//
//   scene Name      wait until the scene Name is up and no transition runs
//   wait N          let N frames pass
//   click X Y       move the pointer to X, Y (fractions of the window from its top left), press
//                   the left button, release it at the next frame
//   key Name        press a key (its name as the window system spells it: "Escape", "Return",
//                   "Space", "A", "Left Shift"), release it at the next frame
//   hold Name / release Name
//   type Text       type the rest of the line
//   log Text        write the rest of the line to the log
//
// The script runs alongside the game (it never skips a screen), so any build accepts it. A line
// that does not read as one of these, whole, is refused with its line number.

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
        int line = 0;
    };
    std::vector<Command> commands_;
    std::size_t next_ = 0;
    long waitLeft_ = 0;
    std::vector<int> releaseNextFrame_;  // keys to let go at the next frame
    bool mouseUpNextFrame_ = false;
    int mouseX_ = 0, mouseY_ = 0;
};
