#pragma once
// The device layer behind the app: a window and its events, or nothing at all (headless).

#include <string>

namespace engine {

class InputState;

struct AppConfig {
    std::string title = "Vize";
    int windowWidth = 1280;
    int windowHeight = 720;
    bool resizable = true;
    /// Present in step with the display where the renderer really can (see FramePacer).
    bool vsync = true;
    /// Headless: the fixed frame time of every step.
    float fixedFrameTime = 1.f / 120.f;
    /// The window's frames too last fixedFrameTime each, and follow one another unpaced: the run
    /// plays frame for frame as a headless one does (a scripted run).
    bool fixedFrames = false;
};

class Platform {
public:
    virtual ~Platform() = default;
    /// False (logged) when the device cannot be opened.
    virtual bool Open(const AppConfig& config) = 0;
    /// Feeds this frame's events into the input state.
    virtual void PollEvents(InputState& input) = 0;
    /// Seconds of real time since some fixed point.
    virtual double Now() = 0;
    /// The length of the coming frame: measured (SDL) or fixed (headless).
    virtual float FrameTime(double lastFrameStart) = 0;
    virtual void BeginFrame() {}
    virtual void Present() {}
    /// Ends the frame: waits for the next one's turn (a sleep, an event while hidden, or nothing).
    /// `presented`: the frame was presented (a frame that showed nothing new was not).
    virtual void WaitForNextFrame(double frameStart, int targetFrameRate, bool presented) {}
    /// Whether anything drawn can be seen now (not while the window is minimised or hidden).
    virtual bool Drawing() const { return true; }
    /// Whether the window lost the picture it showed since the last frame (exposed anew,
    /// restored, resized): the next frame must be drawn even when nothing in it changed.
    virtual bool PictureLost() const { return false; }
    /// Turns vsync on or off for the renderer in use.
    virtual void SetVsync(bool on) {}
    virtual bool IsHeadless() const = 0;
    /// The renderer-facing device handle (an SDL_Renderer*), or nullptr headless.
    virtual void* NativeRenderer() const { return nullptr; }
    virtual void* NativeWindow() const { return nullptr; }
};

}  // namespace engine
