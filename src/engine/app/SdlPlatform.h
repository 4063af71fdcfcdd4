#pragma once
// The SDL backend: a window with an accelerated (or software) renderer, its event pump mapped to
// engine key codes, and frame pacing to the target frame rate.

#include <string>
#include <unordered_map>

#include "engine/app/Platform.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;

namespace engine {

class SdlPlatform : public Platform {
public:
    SdlPlatform() = default;
    ~SdlPlatform() override;
    bool Open(const AppConfig& config) override;
    void PollEvents(InputState& input) override;
    double Now() override;
    float FrameTime(double lastFrameStart) override;
    void BeginFrame() override;
    void Present() override;
    void WaitForNextFrame(double frameStart, int targetFrameRate) override;
    bool IsHeadless() const override { return false; }
    void* NativeRenderer() const override { return renderer_; }
    void* NativeWindow() const override { return window_; }

    /// The engine key code of an SDL keycode (SDL_Keycode), KeyCode::None when it has none.
    static KeyCode MapKey(int sdlKeycode);

private:
    /// Carries out what the game asked of the device: cursor, web addresses, fullscreen.
    void ApplyRequests(InputState& input);
    SDL_Cursor* CursorFor(const std::string& path, Vector2 hotspot);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = true;
    double lastNow_ = -1;
    std::unordered_map<std::string, SDL_Cursor*> cursors_;  // by path and hotspot
    std::string cursorKey_;
    bool cursorVisible_ = true;
};

}  // namespace engine
