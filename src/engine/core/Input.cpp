/*
 * Gathers key, pointer, wheel, touch and focus events into per-frame input state, and answers the
 * game's static queries from the current world's state. BeginFrame clears what lasts one frame, so
 * it has to run before that frame's events arrive; held keys and the pointer position carry over.
 * Mouse buttons are kept as keys, and one finger at a time also drives the pointer and button 0,
 * so touch and mouse both end in OnPointer and OnKey.
 */
#include "engine/core/Input.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void InputState::BeginFrame() {
    if (tap_) tap_->Frame();
    down_.fill(0);
    up_.fill(false);
    anyDown_ = false;
    pointerDelta_ = {};
    wheel_ = {};
    text_.clear();
    // Lifted fingers are gone; the others stand still until they move.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Has to follow the erase: rewriting the phases first would turn lifted fingers into resting
    // ones that stay in the list.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

// Several moves within a frame add up in deltaPosition. A finger that lands and lifts in the same
// frame is left as Ended, its Began overwritten.
void InputState::OnTouch(int64_t fingerId, TouchPhase phase, Vector2 p) {
    // The tap hears the finger, not the pointer and button it drives.
    InputTap* const tap = std::exchange(tap_, nullptr);
    if (tap) tap->Touch(fingerId, phase, p);
    // Puts the tap back on every way out, the early returns included; until then OnPointer and
    // OnMouseButton find no tap and report nothing.
    struct Restore {
        InputTap*& slot;
        InputTap* tap;
        ~Restore() { slot = tap; }
    } restore{tap_, tap};
    Touch* touch = nullptr;
    // An entry lifted earlier this frame is still in the list but is skipped, so a finger id used
    // again at once gets an entry of its own.
    for (Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) touch = &t;
    bool lifting = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    if (!touch) {
        if (lifting) return;  // never seen going down (it began before focus)
        touches_.push_back({fingerId, p, {}, TouchPhase::Began});
        touch = &touches_.back();
        // When the finger acting as the mouse lifts, others already down do not take over; the
        // next one to land does.
        if (!hasPrimaryFinger_) {
            hasPrimaryFinger_ = true;
            primaryFinger_ = fingerId;
            // The pointer moves before the button goes down, so the press finds it at the finger.
            // The jump from the old position counts in pointerDelta_.
            OnPointer(p);
            OnMouseButton(0, true);
        }
        return;
    }
    touch->deltaPosition += p - touch->position;
    touch->position = p;
    // A finger that went down this frame keeps reading Began.
    if (touch->phase != TouchPhase::Began || lifting) touch->phase = lifting ? phase : TouchPhase::Moved;
    if (hasPrimaryFinger_ && primaryFinger_ == fingerId) {
        OnPointer(p);
        if (lifting) {
            OnMouseButton(0, false);
            hasPrimaryFinger_ = false;
        }
    }
}

float InputState::Axis(std::string_view name) const {
    // Two keys for one direction still give 1, and opposite directions cancel: D with RightArrow
    // is 1, D with A is 0.
    auto keys = [this](KeyCode plusA, KeyCode plusB, KeyCode minusA, KeyCode minusB) {
        float v = 0;
        if (Key(plusA) || Key(plusB)) v += 1;
        if (Key(minusA) || Key(minusB)) v -= 1;
        return v;
    };
    // Pointer motion in reference pixels, so that the feel does not depend on the window size.
    float toReference = screenHeight_ > 0 ? 1080.f / static_cast<float>(screenHeight_) : 1.f;
    // In a window 540 high the factor is 1080 / 540 = 2, so 10 pixels of motion count as 20 before
    // sensitivity.
    if (name == "Mouse X") return pointerDelta_.x * toReference * mouseSensitivity_;
    if (name == "Mouse Y") return pointerDelta_.y * toReference * mouseSensitivity_;
    if (name == "Mouse ScrollWheel") return wheel_.y * 0.1f;
    if (name == "Horizontal") return keys(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A);
    if (name == "Vertical") return keys(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
    if (unknownAxesReported_.insert(std::string(name)).second) Log::Error("Input axis '" + std::string(name) + "' is not set up");
    return 0;
}

// Only changes count: pressing a held key, or releasing one that is not held, reaches the tap but
// leaves the state alone. Press, release and press within one frame give a down count of 2, with
// the key both held and marked as released.
void InputState::OnKey(KeyCode key, bool pressed) {
    int i = Index(key);
    if (i < 0) return;
    if (const int button = i - Index(MouseKey(0)); tap_ && button >= 0 && button < kMouseButtons)
        tap_->MouseButton(button, pressed);
    else if (tap_)
        tap_->Key(key, pressed);
    if (pressed && !held_[i]) {
        held_[i] = true;
        if (down_[i] < UINT8_MAX) ++down_[i];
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
    if (tap_) tap_->Pointer(p);
    pointerDelta_ += p - pointer_;
    pointer_ = p;
}

void InputState::OnWheel(Vector2 d) {
    if (tap_) tap_->Wheel(d);
    wheel_ += d;
}

// Cancelled touches stay in the list until the next BeginFrame removes them. As held_ is cleared,
// a release that arrives later changes nothing in OnKey.
void InputState::OnFocus(bool focused) {
    if (tap_) tap_->Focus(focused);
    focused_ = focused;
    if (!focused) {
        // Fingers are lost with the focus too.
        for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
        hasPrimaryFinger_ = false;
    }
    // Held keys and buttons read released, but no release is reported: the player let go of
    // nothing, so nothing may act as if they had (a button under the pointer, a key binding).
    if (!focused)
        for (int i = 0; i < kMaxKeys; ++i) held_[i] = false;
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
int Input::GetKeyDownCount(KeyCode k) { return State().KeyDownCount(k); }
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
float Input::GetAxis(std::string_view name) { return State().Axis(name); }
int Input::TouchCount() { return State().TouchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }
void Input::SetCursor(std::string path, Vector2 hotspot) { State().SetCursor(std::move(path), hotspot); }
void Input::SetCursorVisible(bool visible) { State().SetCursorVisible(visible); }
void Input::SetCursorConfined(bool confined) { State().SetCursorConfined(confined); }
void Input::OpenUrl(std::string url) { State().OpenUrl(std::move(url)); }
void Input::SetFullscreen(bool fullscreen) { State().SetFullscreen(fullscreen); }
void Input::ToggleFullscreen() { State().ToggleFullscreen(); }
bool Input::IsFullscreen() { return State().IsFullscreen(); }
// A name that matches no key gives KeyCode::None, with nothing logged here.
KeyCode Input::KeyFromName(std::string_view name) { return TryToEnum<KeyCode>(name).value_or(KeyCode::None); }

}  // namespace engine
