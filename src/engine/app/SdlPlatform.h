#pragma once
// The SDL backend: a window with an accelerated (or software) renderer, its event pump mapped to
// engine key codes, and frame pacing (FramePacer): vsync where the renderer really gives it, a
// sleep otherwise; while the window is minimised or hidden nothing is drawn and a frame waits
// for an event (at most kHiddenFrameMs).

#include <string>
#include <unordered_map>

#include "engine/app/FramePacer.h"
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
    void WaitForNextFrame(double frameStart, int targetFrameRate, bool presented) override;
    bool Drawing() const override { return !hidden_ && polled_ % drawEvery_ == 0; }
    /// Draws one frame in `n` only: the others run the game alone, as while the window is hidden
    /// (a long scripted run on a driver nobody watches).
    void SetDrawEvery(int n) { drawEvery_ = n > 0 ? n : 1; }
    bool PictureLost() const override { return pictureLost_; }
    void SetVsync(bool on) override;
    const FramePacer& Pacer() const { return pacer_; }
    bool IsHeadless() const override { return false; }
    void* NativeRenderer() const override { return renderer_; }
    void* NativeWindow() const override { return window_; }

    /// The name the window system gives the key of that engine key code (SDL_GetKeyName: "Return",
    /// "Left Shift", "A"), empty when no key of the keyboard has that code.
    static std::string KeyName(KeyCode key);
    /// The engine key code of an SDL keycode (SDL_Keycode), KeyCode::None when it has none.
    static KeyCode MapKey(int sdlKeycode);
    /// The longest a frame waits for an event while the window cannot be seen.
    static constexpr int kHiddenFrameMs = 100;

private:
    /// Carries out what the game asked of the device: cursor, web addresses, fullscreen.
    void ApplyRequests(InputState& input);
    SDL_Cursor* CursorFor(const std::string& path, Vector2 hotspot);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    /// Tells the pacer what the renderer and the display give now.
    void ResetPacer(bool vsyncAsked);

    FramePacer pacer_;
    bool hidden_ = false;
    bool pictureLost_ = false;  // since the last frame's events
    bool fixedFrames_ = false;  // AppConfig::fixedFrames
    long polled_ = 0;           // frames whose events were polled
    int drawEvery_ = 1;
    float fixedFrameTime_ = 1.f / 120.f;
    std::unordered_map<std::string, SDL_Cursor*> cursors_;  // by path and hotspot
    std::string cursorKey_;
    bool cursorVisible_ = true;
    bool cursorConfined_ = false;
};

}  // namespace engine
