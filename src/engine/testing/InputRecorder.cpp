#include "engine/testing/InputRecorder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/app/SdlPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::testing {

namespace {

const char* ButtonName(int button) {
    switch (button) {
        case 0: return "left";
        case 1: return "right";
        case 2: return "middle";
        default: return nullptr;
    }
}

/// The longest text one line types: a text event of the window system holds 31 bytes.
constexpr size_t kTextBytes = 31;

}  // namespace

void InputRecorder::Frame() {
    ++frame_;
    World* world = World::TryCurrent();
    const std::string scene = world ? world->ActiveSceneName() : std::string();
    if (scene == scene_) return;
    scene_ = scene;
    lines_.push_back("# frame " + std::to_string(frame_) + ": " + (scene.empty() ? "no scene" : scene));
}

void InputRecorder::Line(std::string text) {
    if (width_ == 0) {
        width_ = input_.ScreenWidth();
        height_ = input_.ScreenHeight();
    }
    if (frame_ != lastFrame_) {
        lines_.push_back("frame " + std::to_string(frame_));
        lastFrame_ = frame_;
    }
    lines_.push_back(std::move(text));
}

std::string InputRecorder::Place() const {
    const float w = static_cast<float>(std::max(1, input_.ScreenWidth()));
    const float h = static_cast<float>(std::max(1, input_.ScreenHeight()));
    // The screen's origin is at its bottom left, the script's at its top left.
    char text[48];
    std::snprintf(text, sizeof text, "%.6f %.6f", std::clamp(pointer_.x / w, 0.f, 1.f),
                  std::clamp(1.f - pointer_.y / h, 0.f, 1.f));
    return text;
}

void InputRecorder::Unwritable(const char* what) {
    Log::Error(std::string("Input recording: an input script has no line for ") + what + " (frame " +
               std::to_string(frame_) + "): the recording leaves it out");
}

void InputRecorder::Key(KeyCode key, bool pressed) {
    const std::string name = SdlPlatform::KeyName(key);
    if (name.empty()) return Unwritable("a key the window system does not name");
    Line((pressed ? "hold " : "release ") + name);
}

void InputRecorder::MouseButton(int button, bool pressed) {
    const char* name = ButtonName(button);
    if (!name) return Unwritable("a mouse button past the middle one");
    Line(std::string(pressed ? "down " : "up ") + name + " " + Place());
}

void InputRecorder::Pointer(Vector2 screenPosition) {
    // The window system tells the pointer's place with each button too: a place it already had
    // changes nothing.
    if (screenPosition.x == pointer_.x && screenPosition.y == pointer_.y) return;
    pointer_ = screenPosition;
    // A window tells no place off its screen: the line would bring the pointer to the edge.
    if (screenPosition.x < 0 || screenPosition.y < 0 || screenPosition.x > static_cast<float>(input_.ScreenWidth()) ||
        screenPosition.y > static_cast<float>(input_.ScreenHeight()))
        Unwritable("a pointer off the screen (the line brings it to the edge)");
    Line("move " + Place());
}

void InputRecorder::Text(const std::string& utf8) {
    if (utf8.empty()) return;
    // A line is trimmed and "#" starts a comment: such a text would not read back as typed.
    if (utf8.find_first_of("#\n\r") != std::string::npos || utf8.front() == ' ' || utf8.back() == ' ' ||
        utf8.front() == '\t' || utf8.back() == '\t')
        return Unwritable("a text with a '#', a line break or spaces at its ends");
    for (size_t at = 0; at < utf8.size();) {
        // Cut between two characters, neither of them a space (a line's ends are trimmed).
        auto cuttable = [&](size_t end) {
            return end == utf8.size() || ((static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80 && utf8[end] != ' ' &&
                                          utf8[end - 1] != ' ');
        };
        size_t end = std::min(utf8.size(), at + kTextBytes);
        while (end > at && !cuttable(end)) --end;
        if (end == at) return Unwritable("a text with a long run of spaces");
        Line("type " + utf8.substr(at, end - at));
        at = end;
    }
}

std::string InputRecorder::Script() const {
    std::string out = "# The input of a harness run, frame for frame";
    if (width_ > 0)
        out += ", on a " + std::to_string(width_) + "x" + std::to_string(height_) + " screen: play it with --window " +
               std::to_string(width_) + "x" + std::to_string(height_);
    out += "\n";
    for (const std::string& line : lines_) out += line + "\n";
    // The run ends where the harness's did.
    if (frame_ >= 0) {
        if (frame_ != lastFrame_) out += "frame " + std::to_string(frame_) + "\n";
        out += "quit\n";
    }
    return out;
}

bool InputRecorder::Write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Script();
    if (out.flush()) return true;
    Log::Error("Input recording: could not write " + path);
    return false;
}

}  // namespace engine::testing
