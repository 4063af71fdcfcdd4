#include "InputScript.h"

#include <fstream>
#include <sstream>

#include <SDL.h>

#include "scenes/ScenesManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

std::string Trim(std::string s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

void PushMouse(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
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
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the input script '" + path + "'";
        return std::nullopt;
    }
    InputScript script;
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::istringstream words(line);
        Command c;
        c.line = lineNo;
        words >> c.verb;
        std::string rest;
        std::getline(words, rest);
        rest = Trim(rest);
        bool ok = true;
        if (c.verb == "scene" || c.verb == "key" || c.verb == "hold" || c.verb == "release" || c.verb == "type" ||
            c.verb == "log") {
            c.text = rest;
            ok = !rest.empty() || c.verb == "log";
            if (ok && (c.verb == "key" || c.verb == "hold" || c.verb == "release") &&
                SDL_GetKeyFromName(rest.c_str()) == SDLK_UNKNOWN)
                ok = false;
        } else if (c.verb == "wait") {
            std::istringstream n(rest);
            ok = static_cast<bool>(n >> c.count) && c.count >= 0;
        } else if (c.verb == "click") {
            std::istringstream xy(rest);
            ok = static_cast<bool>(xy >> c.x >> c.y) && c.x >= 0 && c.x <= 1 && c.y >= 0 && c.y <= 1;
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

bool InputScript::BeforeFrame(int windowWidth, int windowHeight) {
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
            engine::World* world = engine::World::TryCurrent();
            if (!world || world->ActiveSceneName() != c.text || ScenesManager::Transitioning()) return true;
            ++next_;
            continue;
        }
        ++next_;
        if (c.verb == "wait") {
            waitLeft_ = c.count;
            if (waitLeft_ > 0) {
                --waitLeft_;
                return true;
            }
        } else if (c.verb == "click") {
            mouseX_ = static_cast<int>(c.x * static_cast<float>(windowWidth));
            mouseY_ = static_cast<int>(c.y * static_cast<float>(windowHeight));
            PushMotion(mouseX_, mouseY_);
            PushMouse(mouseX_, mouseY_, true);
            mouseUpNextFrame_ = true;
            return true;
        } else if (c.verb == "key" || c.verb == "hold" || c.verb == "release") {
            const SDL_Keycode key = SDL_GetKeyFromName(c.text.c_str());
            PushKey(key, c.verb != "release");
            if (c.verb == "key") releaseNextFrame_.push_back(key);
            return true;
        } else if (c.verb == "type") {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            SDL_strlcpy(e.text.text, c.text.c_str(), sizeof(e.text.text));
            SDL_PushEvent(&e);
            return true;
        } else if (c.verb == "log") {
            engine::Log::Info("Input script: " + c.text);
        }
    }
    return next_ < commands_.size() || waitLeft_ > 0 || mouseUpNextFrame_ || !releaseNextFrame_.empty();
}
