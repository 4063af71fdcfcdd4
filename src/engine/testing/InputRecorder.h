#pragma once
// engine::testing::InputRecorder: every event fed to an input state, written as an input script
// (src/InputScript.h) that the game's window plays back frame for frame: a "frame N" line before
// the events of each frame that has any (the first frame polled is 0), the pointer in fractions
// of the screen the state reports, and a comment at each frame whose scene is another than the
// last frame's ("# frame N: Town"), as the game logs them while it plays a script, to compare
// the two runs by. The harness keeps one when VIZE_RECORD_RUN names a folder.

#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace engine::testing {

class InputRecorder : public InputTap {
public:
    explicit InputRecorder(const InputState& input) : input_(input) {}

    void Frame() override;
    void Key(KeyCode key, bool pressed) override;
    void MouseButton(int button, bool pressed) override;
    void Pointer(Vector2 screenPosition) override;
    void Text(const std::string& utf8) override;
    void Wheel(Vector2 delta) override { Unwritable("the wheel"); }
    void Focus(bool focused) override {
        if (focused != input_.HasFocus()) Unwritable("a change of focus");
    }
    void Touch(int64_t, TouchPhase, Vector2) override { Unwritable("a finger"); }

    /// The script so far.
    std::string Script() const;
    /// Writes the script to `path`; false (logged) when it cannot.
    bool Write(const std::string& path) const;

private:
    /// Starts a line on the current frame.
    void Line(std::string text);
    /// The pointer's place as the script writes it: "X Y" in fractions from the top left.
    std::string Place() const;
    void Unwritable(const char* what);

    const InputState& input_;
    long frame_ = -1;          // the frame being fed
    long lastFrame_ = -1;      // the frame of the last line written
    Vector2 pointer_{};
    std::string scene_;  // the scene of the last frame
    int width_ = 0, height_ = 0;  // the screen's size at the first line
    std::vector<std::string> lines_;
};

}  // namespace engine::testing
