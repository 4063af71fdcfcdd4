#pragma once
// Input state by frame: keys and mouse buttons down this frame, held, released this frame;
// the pointer in screen pixels (origin bottom-left, like the camera's screen space); the wheel;
// the screen size and focus. Backends feed it (SDL or the scripted headless source); the game
// reads it through the static Input.

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
ENGINE_ENUM_NAMES(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

/// A finger on the screen this frame (position in screen pixels, origin bottom-left).
struct Touch {
    int64_t fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

/// Hears the events fed to an input state, in the order the backend feeds them (the harness
/// records a test's input with one). Frame() comes first in each frame.
class InputTap {
public:
    virtual ~InputTap() = default;
    virtual void Frame() {}
    virtual void Key(KeyCode key, bool pressed) {}
    virtual void MouseButton(int button, bool pressed) {}
    virtual void Pointer(Vector2 screenPosition) {}
    virtual void Wheel(Vector2 delta) {}
    virtual void Text(const std::string& utf8) {}
    virtual void Focus(bool focused) {}
    virtual void Touch(int64_t fingerId, TouchPhase phase, Vector2 screenPosition) {}
};

class InputState {
public:
    static constexpr int kMaxKeys = 512;
    static constexpr int kMouseButtons = 5;

    /// Called by the backend before it feeds the events of a new frame.
    void BeginFrame();
    void OnKey(KeyCode key, bool pressed);
    void OnMouseButton(int button, bool pressed);
    void OnPointer(Vector2 screenPosition);
    void OnWheel(Vector2 delta);
    void OnText(const std::string& utf8) {
        if (tap_) tap_->Text(utf8);
        text_ += utf8;
    }
    /// Losing focus lets go of everything held, so that no key stays stuck; no key-up is
    /// reported for it.
    void OnFocus(bool focused);
    void OnScreenSize(int width, int height);
    void OnQuitRequest() { quitRequested_ = true; }
    /// A finger went down, moved or lifted. The first finger down while none is the primary
    /// pointer: it moves the pointer and acts as mouse button 0, so that touch plays like a mouse.
    void OnTouch(int64_t fingerId, TouchPhase phase, Vector2 screenPosition);
    /// The platform tells whether the window is fullscreen now.
    void OnFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }
    /// Every event fed from now on is told to `tap` too (nullptr: to none).
    void SetTap(InputTap* tap) { tap_ = tap; }

    bool Key(KeyCode k) const { return Index(k) >= 0 && held_[Index(k)]; }
    bool KeyDown(KeyCode k) const { return KeyDownCount(k) > 0; }
    /// How many times the key went down this frame: taps shorter than a frame each count.
    int KeyDownCount(KeyCode k) const { return Index(k) >= 0 ? down_[Index(k)] : 0; }
    bool KeyUp(KeyCode k) const { return Index(k) >= 0 && up_[Index(k)]; }
    bool MouseButton(int b) const { return Key(MouseKey(b)); }
    bool MouseButtonDown(int b) const { return KeyDown(MouseKey(b)); }
    bool MouseButtonUp(int b) const { return KeyUp(MouseKey(b)); }
    /// Any key or mouse button went down this frame.
    bool AnyKeyDown() const { return anyDown_; }
    bool AnyKey() const;
    Vector2 PointerPosition() const { return pointer_; }
    Vector2 PointerDelta() const { return pointerDelta_; }
    Vector2 Wheel() const { return wheel_; }
    const std::string& TextThisFrame() const { return text_; }
    bool HasFocus() const { return focused_; }
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    bool QuitRequested() const { return quitRequested_; }
    void ClearQuitRequest() { quitRequested_ = false; }

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }

    /// A named axis: "Mouse X" and "Mouse Y" (pointer motion in reference pixels x the mouse
    /// sensitivity), "Mouse ScrollWheel" (wheel notches x 0.1), "Horizontal" and "Vertical"
    /// (-1, 0 or 1 from the arrows and A/D, W/S). 0, logged once, for an unknown name.
    float Axis(std::string_view name) const;
    /// Axis units per reference pixel of pointer motion (default 0.1).
    float MouseSensitivity() const { return mouseSensitivity_; }
    void SetMouseSensitivity(float s) { mouseSensitivity_ = s; }

    // Requests the platform carries out (the game sets them; the backend applies them).
    /// The cursor picture by resource path (".png" or ".svg"), with its hotspot in the picture's
    /// pixels from the top-left; an empty path is the system's arrow. Setting the same picture
    /// every frame costs nothing.
    void SetCursor(std::string resourcePath, Vector2 hotspot = {}) {
        cursorPath_ = std::move(resourcePath);
        cursorHotspot_ = hotspot;
    }
    const std::string& CursorPath() const { return cursorPath_; }
    Vector2 CursorHotspot() const { return cursorHotspot_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
    bool CursorVisible() const { return cursorVisible_; }
    /// Keeps the pointer inside the window while it has the focus.
    void SetCursorConfined(bool confined) { cursorConfined_ = confined; }
    bool CursorConfined() const { return cursorConfined_; }
    /// Opens a web address in the system's browser (at the start of the next frame).
    void OpenUrl(std::string url) { urlRequests_.push_back(std::move(url)); }
    std::vector<std::string> TakeUrlRequests() { return std::exchange(urlRequests_, {}); }
    void SetFullscreen(bool fullscreen) { fullscreenRequest_ = fullscreen; }
    void ToggleFullscreen() { fullscreenRequest_ = !(fullscreenRequest_ ? *fullscreenRequest_ : fullscreen_); }
    std::optional<bool> TakeFullscreenRequest() { return std::exchange(fullscreenRequest_, std::nullopt); }
    bool IsFullscreen() const { return fullscreen_; }

    static KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

private:
    mutable std::set<std::string, std::less<>> unknownAxesReported_;  // each reported once per world
    static int Index(KeyCode k) {
        int i = static_cast<int>(k);
        return i > 0 && i < kMaxKeys ? i : -1;
    }
    std::array<bool, kMaxKeys> held_{};
    std::array<uint8_t, kMaxKeys> down_{};  // presses this frame (saturating)
    std::array<bool, kMaxKeys> up_{};
    bool anyDown_ = false;
    Vector2 pointer_{};
    Vector2 pointerDelta_{};
    Vector2 wheel_{};
    std::string text_;
    bool focused_ = true;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    bool quitRequested_ = false;
    std::vector<Touch> touches_;
    int64_t primaryFinger_ = -1;
    bool hasPrimaryFinger_ = false;
    float mouseSensitivity_ = 0.1f;
    std::string cursorPath_;
    Vector2 cursorHotspot_{};
    bool cursorVisible_ = true;
    bool cursorConfined_ = false;
    std::vector<std::string> urlRequests_;
    std::optional<bool> fullscreenRequest_;
    bool fullscreen_ = false;
    InputTap* tap_ = nullptr;
};

/// The current world's input.
class Input {
public:
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    /// The times `k` went down this frame (several when taps are shorter than a frame).
    static int GetKeyDownCount(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool AnyKeyDown();
    static bool AnyKey();
    static Vector2 MousePosition();
    static Vector2 MouseDelta();
    static Vector2 MouseScrollDelta();
    static const std::string& InputString();
    static bool HasFocus();
    static int ScreenWidth();
    static int ScreenHeight();
    static InputState& State();

    static float GetAxis(std::string_view name);
    /// The same as GetAxis: keyboard axes are not smoothed.
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
    static int TouchCount();
    static Touch GetTouch(int index);
    static void SetCursor(std::string resourcePath, Vector2 hotspot = {});
    static void SetCursorVisible(bool visible);
    static void SetCursorConfined(bool confined);
    static void OpenUrl(std::string url);
    static void SetFullscreen(bool fullscreen);
    static void ToggleFullscreen();
    static bool IsFullscreen();
    /// A key's name as bindings show and parse it ("Alpha1", "RightArrow", "Space", ...).
    static std::string KeyName(KeyCode key) { return std::string(Str(key)); }
    /// The key of a name, KeyCode::None for an unknown one.
    static KeyCode KeyFromName(std::string_view name);
};

}  // namespace engine
