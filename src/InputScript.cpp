/*
 * Reads a text file of input commands and replays them as events in SDL's queue. Load refuses the
 * whole file at its first bad line, so Push can rely on known verbs, key names and places.
 * BeforeFrame must run once per frame: it counts the frame, releases what the last one pressed,
 * then runs commands from next_ until one of them takes the frame.
 */
#include "InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <SDL.h>

#include "scenes/ScenesManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

std::string Trim(std::string s) {
    // The carriage return is trimmed too, because Load opens the file in binary mode and Windows
    // line ends keep theirs.
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

/// The words of a text, split at spaces and tabs.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    size_t at = 0;
    while ((at = text.find_first_not_of(" \t", at)) != std::string::npos) {
        const size_t end = text.find_first_of(" \t", at);
        words.push_back(text.substr(at, end - at));
        // For the last word end is npos; the next search from there finds nothing and ends the
        // loop.
        at = end;
    }
    return words;
}

/// A number that is the whole word: nothing before it, nothing after it.
template <typename T>
bool WholeNumber(const std::string& word, T& out) {
    const char* end = word.data() + word.size();
    // from_chars skips no leading space and takes no plus sign. For "5x" it stops at the x, so at
    // differs from end and the word is refused.
    auto [at, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && at == end;
}

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

/// The window's pixel at a fraction of its size.
int Pixel(float fraction, int size) { return static_cast<int>(std::lround(fraction * static_cast<float>(size))); }

/// A place "X Y" in fractions of the window.
bool ReadPlace(const std::string& x, const std::string& y, float& outX, float& outY) {
    // Comparisons with NaN are false, so the word "nan", which from_chars can read as a float, is
    // refused like a place outside the window.
    return WholeNumber(x, outX) && WholeNumber(y, outY) && outX >= 0 && outX <= 1 && outY >= 0 && outY <= 1;
}

/// SDL's number of a mouse button by its name, 0 for none.
int ButtonOf(const std::string& name) {
    if (name == "left") return SDL_BUTTON_LEFT;
    if (name == "right") return SDL_BUTTON_RIGHT;
    if (name == "middle") return SDL_BUTTON_MIDDLE;
    return 0;
}

void PushMouse(int x, int y, bool down, int button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::error_code ec;
    std::ifstream in;
    // Tested before opening because some systems let a directory be opened as a stream, which
    // would then read as an empty script. With ec, a missing path gives false instead of an
    // exception.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        error = "cannot read the input script '" + path + "': it is not a readable file";
        return std::nullopt;
    }
    InputScript script;
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // The comment is cut before the verb is known, so a "#" ends the text of a type or log
        // line as well: "type a#b" types "a".
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        // Names and texts reach SDL through c_str(), which would end silently at a NUL.
        if (line.find('\0') != std::string::npos) {
            error = path + ":" + std::to_string(lineNo) + ": a NUL byte in the line";
            return std::nullopt;
        }
        std::istringstream words(line);
        Command c;
        c.line = lineNo;
        words >> c.verb;
        std::string rest;
        std::getline(words, rest);
        // Only the ends are trimmed, so a name of several words stays whole: "key Left Shift"
        // leaves "Left Shift".
        rest = Trim(rest);
        bool ok = true;
        if (c.verb == "scene" || c.verb == "key" || c.verb == "hold" || c.verb == "release" || c.verb == "type" ||
            c.verb == "log") {
            c.text = rest;
            ok = !rest.empty() || c.verb == "log";
            // Checked here so that an unknown key name stops the load with its line number instead
            // of pushing an unknown key during play.
            if (ok && (c.verb == "key" || c.verb == "hold" || c.verb == "release") &&
                SDL_GetKeyFromName(rest.c_str()) == SDLK_UNKNOWN)
                ok = false;
        } else if (c.verb == "wait" || c.verb == "frame") {
            const std::vector<std::string> n = Words(rest);
            // The size test comes first, so n[0] exists when it is read. The upper limit holds for
            // frame numbers as well as for waits.
            ok = n.size() == 1 && WholeNumber(n[0], c.count) && c.count >= 0 && c.count <= MaxWaitFrames;
        } else if (c.verb == "click" || c.verb == "move") {
            const std::vector<std::string> xy = Words(rest);
            ok = xy.size() == 2 && ReadPlace(xy[0], xy[1], c.x, c.y);
        } else if (c.verb == "quit") {
            ok = rest.empty();
        } else if (c.verb == "down" || c.verb == "up") {
            const std::vector<std::string> bxy = Words(rest);
            // The conditions run from left to right: three words are needed before bxy is indexed,
            // and ButtonOf's 0 refuses an unknown button name.
            ok = bxy.size() == 3 && (c.button = ButtonOf(bxy[0])) != 0 && ReadPlace(bxy[1], bxy[2], c.x, c.y);
        } else {
            ok = false;
        }
        if (!ok) {
            error = path + ":" + std::to_string(lineNo) + ": cannot read '" + line + "'";
            return std::nullopt;
        }
        script.commands_.push_back(std::move(c));
    }
    return script;
}

void InputScript::Push(const Command& c, int windowWidth, int windowHeight) {
    const int x = Pixel(c.x, windowWidth), y = Pixel(c.y, windowHeight);
    if (c.verb == "click") {
        // Kept in pixels for the release at the next frame, so button down and button up land on
        // the same spot even if the window size changes in between.
        mouseX_ = x;
        mouseY_ = y;
        // The motion goes ahead of the press, so the pointer is already in place when the button
        // goes down.
        PushMotion(x, y);
        PushMouse(x, y, true);
        mouseUpNextFrame_ = true;
    } else if (c.verb == "move") {
        PushMotion(x, y);
    } else if (c.verb == "down" || c.verb == "up") {
        PushMouse(x, y, c.verb == "down", c.button);
    } else if (c.verb == "key" || c.verb == "hold" || c.verb == "release") {
        const SDL_Keycode key = SDL_GetKeyFromName(c.text.c_str());
        PushKey(key, c.verb != "release");
        if (c.verb == "key") releaseNextFrame_.push_back(key);
    } else if (c.verb == "type") {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, c.text.c_str(), sizeof(e.text.text));
        SDL_PushEvent(&e);
    } else if (c.verb == "quit") {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
}

bool InputScript::BeforeFrame(int windowWidth, int windowHeight) {
    // frame is the number of the current frame, 0 at the first call, while frame_ already holds
    // the next one.
    const long frame = frame_++;
    if (engine::World* world = engine::World::TryCurrent(); world && world->ActiveSceneName() != scene_) {
        scene_ = world->ActiveSceneName();
        engine::Log::Info("Input script: frame " + std::to_string(frame) + ": " + scene_);
    }
    // Releases come before the wait check, so a key or click lasts one frame even when a wait
    // follows it.
    for (int key : releaseNextFrame_) PushKey(key, false);
    releaseNextFrame_.clear();
    if (mouseUpNextFrame_) {
        PushMouse(mouseX_, mouseY_, false);
        mouseUpNextFrame_ = false;
    }
    if (waitLeft_ > 0) {
        --waitLeft_;
        return true;
    }
    // Runs commands until one of them takes this frame.
    while (next_ < commands_.size()) {
        const Command& c = commands_[next_];
        if (c.verb == "scene") {
            together_ = false;
            engine::World* world = engine::World::TryCurrent();
            // next_ stays where it is, so this line is tested again at the next frame until the
            // scene is up and its transition is over.
            if (!world || world->ActiveSceneName() != c.text || ScenesManager::Transitioning()) return true;
            ++next_;
            continue;
        }
        if (c.verb == "frame") {
            together_ = false;
            // At frame 7, "frame 10" returns here for three calls and falls through at the fourth,
            // when frame is 10.
            if (c.count > frame) return true;
            if (c.count < frame)
                engine::Log::Warning("Input script: line " + std::to_string(c.line) + " is for frame " +
                                     std::to_string(c.count) + ", and the run is at frame " + std::to_string(frame) +
                                     " already");
            together_ = true;
            ++next_;
            continue;
        }
        ++next_;
        if (c.verb == "wait") {
            together_ = false;
            // "wait 3" uses up this frame and leaves 2, which the check above spends on the next
            // two calls; the following command runs on the call after those. "wait 0" costs no
            // frame.
            waitLeft_ = c.count;
            if (waitLeft_ > 0) {
                --waitLeft_;
                return true;
            }
        } else if (c.verb == "log") {
            engine::Log::Info("Input script: " + c.text);
        } else {
            Push(c, windowWidth, windowHeight);
            // After a frame line the loop goes on, so "key A" and "key B" land together; otherwise
            // each of them ends its frame here.
            if (!together_) return true;
        }
    }
    // Still true while a key or button waits for its release, so the caller makes the further call
    // that lets it go.
    return next_ < commands_.size() || waitLeft_ > 0 || mouseUpNextFrame_ || !releaseNextFrame_.empty();
}
