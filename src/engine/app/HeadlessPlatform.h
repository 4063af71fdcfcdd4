#pragma once
// The headless backend: no window, a fixed frame time, and input from a script of events that
// tests push before each frame.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Math.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    bool Open(const AppConfig& config) override;
    void PollEvents(InputState& input) override;
    double Now() override { return now_; }
    float FrameTime(double) override;
    bool IsHeadless() const override { return true; }
    /// What showing a drawn frame does: nothing, or what `present` does (a benchmark drawing in a
    /// window shows every frame as the game's window does; a driver that is never shown a frame
    /// keeps all it was given to draw).
    void Present() override {
        if (present_) present_();
    }
    void SetPresent(std::function<void()> present) { present_ = std::move(present); }

    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    /// The drawable size reported to the input state every frame (default 1920x1080).
    void SetScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    /// Queues an input event for the next frame.
    void Push(std::function<void(InputState&)> event) { pending_.push_back(std::move(event)); }
    void PushKey(KeyCode key, bool pressed);
    void PushMouseButton(int button, bool pressed);
    void PushPointer(Vector2 screenPosition);
    void PushFocus(bool focused);
    void PushQuit();
    void PushWheel(Vector2 delta);
    void PushTouch(int64_t fingerId, TouchPhase phase, Vector2 screenPosition);

    /// Web addresses the game asked to open, in order (nothing is opened headless).
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    std::vector<std::function<void(InputState&)>> pending_;
    std::vector<std::string> openedUrls_;
    std::function<void()> present_;
    float frameTime_ = 1.f / 120.f;
    double now_ = 0;
    int width_ = 1920, height_ = 1080;
};

}  // namespace engine
