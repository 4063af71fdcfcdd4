#include "engine/core/Input.h"

#include "engine/core/World.h"

namespace engine {

void InputState::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    anyDown_ = false;
    pointerDelta_ = {};
    wheel_ = {};
    text_.clear();
}

void InputState::OnKey(KeyCode key, bool pressed) {
    int i = Index(key);
    if (i < 0) return;
    if (pressed && !held_[i]) {
        held_[i] = true;
        down_[i] = true;
        anyDown_ = true;
    } else if (!pressed && held_[i]) {
        held_[i] = false;
        up_[i] = true;
    }
}

void InputState::OnMouseButton(int button, bool pressed) {
    if (button >= 0 && button < kMouseButtons) OnKey(MouseKey(button), pressed);
}

void InputState::OnPointer(Vector2 p) {
    pointerDelta_ += p - pointer_;
    pointer_ = p;
}

void InputState::OnWheel(Vector2 d) { wheel_ += d; }

void InputState::OnFocus(bool focused) {
    focused_ = focused;
    if (!focused)
        for (int i = 0; i < kMaxKeys; ++i)
            if (held_[i]) {
                held_[i] = false;
                up_[i] = true;
            }
}

void InputState::OnScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

bool InputState::AnyKey() const {
    for (bool h : held_)
        if (h) return true;
    return false;
}

InputState& Input::State() { return World::Current().Input(); }
bool Input::GetKey(KeyCode k) { return State().Key(k); }
bool Input::GetKeyDown(KeyCode k) { return State().KeyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return State().KeyUp(k); }
bool Input::GetMouseButton(int b) { return State().MouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return State().MouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return State().MouseButtonUp(b); }
bool Input::AnyKeyDown() { return State().AnyKeyDown(); }
bool Input::AnyKey() { return State().AnyKey(); }
Vector2 Input::MousePosition() { return State().PointerPosition(); }
Vector2 Input::MouseDelta() { return State().PointerDelta(); }
Vector2 Input::MouseScrollDelta() { return State().Wheel(); }
const std::string& Input::InputString() { return State().TextThisFrame(); }
bool Input::HasFocus() { return State().HasFocus(); }
int Input::ScreenWidth() { return State().ScreenWidth(); }
int Input::ScreenHeight() { return State().ScreenHeight(); }

}  // namespace engine
