/*
 * Runs the game on a simulated clock with scripted input. Each frame, FrameTime advances the
 * clock, then PollEvents reports the screen size, answers the requests the game left in the input
 * state and plays the queued events in the order they were pushed.
 */
#include "engine/app/HeadlessPlatform.h"

#include "engine/core/Input.h"

namespace engine {

bool HeadlessPlatform::Open(const AppConfig& config) {
    frameTime_ = config.fixedFrameTime;
    return true;
}

void HeadlessPlatform::PollEvents(InputState& input) {
    input.BeginFrame();
    input.OnScreenSize(width_, height_);
    for (auto& url : input.TakeUrlRequests()) openedUrls_.push_back(std::move(url));
    // With no window to switch, the request is granted at once by reporting the mode asked for.
    if (auto full = input.TakeFullscreenRequest()) input.OnFullscreen(*full);
    // Events pushed while these run wait for the next frame. The list keeps its storage, so a
    // scripted frame allocates nothing.
    const size_t count = pending_.size();
    for (size_t i = 0; i < count; ++i) {
        auto event = std::move(pending_[i]);  // the list may grow while it runs
        event(input);
    }
    // Drops just the events that ran; those pushed meanwhile move to the front for the next frame.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
}

float HeadlessPlatform::FrameTime(double) {
    // Time moves only here, so Now stands still within a frame: at 1/120, 120 calls make one
    // second.
    now_ += frameTime_;
    return frameTime_;
}

void HeadlessPlatform::PushKey(KeyCode key, bool pressed) {
    Push([=](InputState& in) { in.OnKey(key, pressed); });
}
void HeadlessPlatform::PushMouseButton(int button, bool pressed) {
    Push([=](InputState& in) { in.OnMouseButton(button, pressed); });
}
void HeadlessPlatform::PushPointer(Vector2 p) {
    Push([=](InputState& in) { in.OnPointer(p); });
}
void HeadlessPlatform::PushFocus(bool focused) {
    Push([=](InputState& in) { in.OnFocus(focused); });
}
void HeadlessPlatform::PushWheel(Vector2 d) {
    Push([=](InputState& in) { in.OnWheel(d); });
}
void HeadlessPlatform::PushTouch(int64_t id, TouchPhase phase, Vector2 p) {
    Push([=](InputState& in) { in.OnTouch(id, phase, p); });
}
void HeadlessPlatform::PushQuit() {
    Push([](InputState& in) { in.OnQuitRequest(); });
}

}  // namespace engine
