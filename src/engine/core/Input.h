#pragma once
// Input state by frame: keys and mouse buttons down this frame, held, released this frame;
// the pointer in screen pixels (origin bottom-left, like the camera's screen space); the wheel;
// the screen size and focus. Backends feed it (SDL or the scripted headless source); the game
// reads it through the static Input.

#include <array>
#include <string>

#include "engine/core/KeyCode.h"
#include "engine/core/Math.h"

namespace engine {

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
    void OnText(const std::string& utf8) { text_ += utf8; }
    /// Losing focus releases everything held, so that no key stays stuck.
    void OnFocus(bool focused);
    void OnScreenSize(int width, int height);
    void OnQuitRequest() { quitRequested_ = true; }

    bool Key(KeyCode k) const { return Index(k) >= 0 && held_[Index(k)]; }
    bool KeyDown(KeyCode k) const { return Index(k) >= 0 && down_[Index(k)]; }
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

    static KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

private:
    static int Index(KeyCode k) {
        int i = static_cast<int>(k);
        return i > 0 && i < kMaxKeys ? i : -1;
    }
    std::array<bool, kMaxKeys> held_{};
    std::array<bool, kMaxKeys> down_{};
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
};

/// The current world's input.
class Input {
public:
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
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
};

}  // namespace engine
