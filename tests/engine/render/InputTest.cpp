// Input devices as the game reads them, fed by the scripted headless source (and the SDL key map).

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/SdlPlatform.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Scripted presses, touches and focus changes go into the harness or its platform, and each Step()
// runs a frame, after which the static Input calls are read as a game would read them. What is
// pushed before a Step belongs to that one frame, so the order of pushes and steps is what these
// tests are about. The first test needs no frame, as it only compares key tables. The last leaves
// the harness out and hands its own InputState to SdlPlatform::PollEvents, which stands where
// Step() does elsewhere.
TEST(KeyNames, BindingsSeeTheEngineNamesOfSdlKeys) {
    struct Case {
        int sdl;
        const char* name;
    } cases[] = {
        {SDLK_1, "Alpha1"},       {SDLK_4, "Alpha4"},         {SDLK_RIGHT, "RightArrow"},
        {SDLK_LEFT, "LeftArrow"}, {SDLK_UP, "UpArrow"},       {SDLK_LSHIFT, "LeftShift"},
        {SDLK_RSHIFT, "RightShift"}, {SDLK_LCTRL, "LeftControl"}, {SDLK_RCTRL, "RightControl"},
        {SDLK_KP_0, "Keypad0"},   {SDLK_KP_9, "Keypad9"},     {SDLK_KP_PLUS, "KeypadPlus"},
        {SDLK_SPACE, "Space"},    {SDLK_ESCAPE, "Escape"},    {SDLK_TAB, "Tab"},
        {SDLK_t, "T"},            {SDLK_z, "Z"},              {SDLK_F5, "F5"},
    };
    for (const Case& c : cases) {
        // Checked both ways: SDLK_1 must give the code named "Alpha1", and "Alpha1" must lead back
        // to that same code.
        KeyCode k = SdlPlatform::MapKey(c.sdl);
        EXPECT_EQ(Input::KeyName(k), c.name);
        EXPECT_EQ(Input::KeyFromName(c.name), k) << c.name;
    }
    // None is the answer both for a name nobody knows and for an SDL key without a mapping.
    EXPECT_EQ(Input::KeyFromName("NoSuchKey"), KeyCode::None);
    EXPECT_EQ(SdlPlatform::MapKey(SDLK_MENU), KeyCode::None);
}

// GoogleTest builds a new fixture for each test, so held keys, fingers and focus carry over
// between the steps of one test but not into the next.
class Devices : public ::testing::Test {
protected:
    engine::testing::Harness h;
    InputState& In() { return h.GetWorld().Input(); }
};

TEST_F(Devices, KeysHeldWhenFocusIsLostReadAsReleased) {
    h.PressKey(KeyCode::A);
    h.PressMouse(1);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    h.SetFocus(false);  // the key-up will never come
    h.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));  // let go of, never released: nothing acts on it
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::HasFocus());
    // Focus is back before the release arrives, so the missing key-up below comes from the key no
    // longer being held, not from the window being out of focus.
    h.SetFocus(true);
    h.ReleaseKey(KeyCode::A);  // a late release changes nothing
    h.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::AnyKey());
}

// Taps shorter than a frame: every key-down of the frame counts, the key reads released after.
TEST_F(Devices, EveryTapOfAFrameCountsAlsoWhenItsReleaseComesInTheSameFrame) {
    for (int taps : {1, 3, 11}) {
        SCOPED_TRACE(std::to_string(taps) + " taps in one frame");
        for (int i = 0; i < taps; ++i) {
            h.PressKey(KeyCode::Backspace);
            h.ReleaseKey(KeyCode::Backspace);
        }
        h.Step();
        EXPECT_EQ(Input::GetKeyDownCount(KeyCode::Backspace), taps);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::Backspace));
        EXPECT_FALSE(Input::GetKey(KeyCode::Backspace));
        // A frame without events brings the count back to 0; were it kept, the round of 3 taps
        // would read 4.
        h.Step();
        EXPECT_EQ(Input::GetKeyDownCount(KeyCode::Backspace), 0);
    }
}

TEST_F(Devices, MouseButtonsGoDownHoldAndComeUp) {
    for (int b = 0; b <= 3; ++b) {
        h.PressMouse(b);
        h.Step();
        EXPECT_TRUE(Input::GetMouseButtonDown(b)) << b;
        // Mouse buttons count for AnyKeyDown too. The button of the round before is already up, so
        // only this one can answer.
        EXPECT_TRUE(Input::AnyKeyDown()) << b;
        h.Step();
        EXPECT_FALSE(Input::GetMouseButtonDown(b)) << b;
        EXPECT_TRUE(Input::GetMouseButton(b)) << b;
        h.ReleaseMouse(b);
        h.Step();
        EXPECT_TRUE(Input::GetMouseButtonUp(b)) << b;
        EXPECT_FALSE(Input::GetMouseButton(b)) << b;
    }
}

TEST_F(Devices, AxesReadMotionWheelAndKeys) {
    // The mouse axes read the change since the last frame, so the pointer first gets a known
    // place. From there x moves 110 - 100 = 10 and y 95 - 100 = -5.
    h.MovePointer({100, 100});
    h.Step();
    h.MovePointer({110, 95});
    h.Platform().PushWheel({0, 2});
    h.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.f);  // 10 reference pixels x 0.1
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    // Motion and wheel last one frame: with nothing new pushed, the axes fall back to 0.
    h.Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.f);

    // The same motion on a half-size window is the same gesture.
    h.Platform().SetScreenSize(960, 540);
    // Only 5 pixels this time, 115 - 110, but at half size they count as 10 reference pixels, and
    // 10 x 0.1 is 1 again.
    h.MovePointer({115, 95});
    h.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.f);

    struct Case {
        std::vector<KeyCode> held;
        float horizontal;
    } cases[] = {{{}, 0}, {{KeyCode::RightArrow}, 1}, {{KeyCode::A}, -1}, {{KeyCode::D, KeyCode::LeftArrow}, 0}};
    for (const Case& c : cases) {
        for (KeyCode k : c.held) h.PressKey(k);
        h.Step();
        // The full value is there in the key's first frame, with no ramp. Letters and arrows feed
        // the same axis, so D and LeftArrow together give 1 - 1 = 0.
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
        for (KeyCode k : c.held) h.ReleaseKey(k);
        h.Step();
    }
    EXPECT_EQ(Input::GetAxis("Sideways"), 0.f);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "Input axis 'Sideways' is not set up"));
}

// Finger 7 holds the pointer from Began to Ended. Finger 8 came down meanwhile and does not
// inherit it when 7 lifts; finger 9, which begins while no finger holds it, does, although 8 is
// still down.
TEST_F(Devices, TheFirstFingerIsThePrimaryPointer) {
    auto& p = h.Platform();
    p.PushTouch(7, TouchPhase::Began, {300, 200});
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (Vector2{300, 200}));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    p.PushTouch(8, TouchPhase::Began, {900, 900});  // a second finger does not steal the pointer
    p.PushTouch(7, TouchPhase::Moved, {320, 190});
    h.Step();
    EXPECT_EQ(Input::MousePosition(), (Vector2{320, 190}));
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From {300, 200} to {320, 190}: 320 - 300 = 20 and 190 - 200 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, -10}));
    EXPECT_TRUE(Input::GetMouseButton(0));

    p.PushTouch(7, TouchPhase::Ended, {320, 190});
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A finger that lifts is still listed in that frame, so its end can be read; the next frame's
    // count leaves it out.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    p.PushTouch(8, TouchPhase::Moved, {800, 800});  // still not the pointer
    h.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::MousePosition(), (Vector2{320, 190}));
    EXPECT_FALSE(Input::GetMouseButton(0));

    p.PushTouch(9, TouchPhase::Began, {10, 10});  // the next new finger is
    p.PushTouch(9, TouchPhase::Ended, {10, 10});  // a tap within one frame
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, 10}));

    h.SetFocus(false);  // fingers are lost with the focus
    h.Step();
    // A second step, since a touch may still be listed in the frame it ends, as finger 7 was.
    h.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Devices, RequestsReachThePlatform) {
    Input::OpenUrl("https://example.org/vize");
    Input::SetCursor("UI/Cursor", {0, 0});
    Input::SetCursorVisible(false);
    EXPECT_FALSE(Input::IsFullscreen());
    Input::ToggleFullscreen();
    h.Step();
    EXPECT_EQ(h.Platform().OpenedUrls(), (std::vector<std::string>{"https://example.org/vize"}));
    EXPECT_TRUE(Input::IsFullscreen());
    EXPECT_EQ(In().CursorPath(), "UI/Cursor");
    EXPECT_FALSE(In().CursorVisible());
    Input::ToggleFullscreen();
    h.Step();
    EXPECT_FALSE(Input::IsFullscreen());
    // One more frame must not open the address again: a request is used up once carried out.
    h.Step();
    EXPECT_EQ(h.Platform().OpenedUrls().size(), 1u);
}

// The SDL backend on the offscreen video driver: real SDL events through the real event pump.
TEST(SdlDevices, EventsMapToKeysTouchAndFocus) {
    auto dataFolder = Paths::DataFolder();
    SdlPlatform platform;
    AppConfig config;
    config.windowWidth = 640;
    config.windowHeight = 360;
    config.vsync = false;
    if (!platform.Open(config)) GTEST_SKIP() << "no SDL video driver here";
    // The data folder is static state, so the one noted before Open is set again afterwards.
    Paths::SetDataFolder(dataFolder);
    InputState input;

    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LSHIFT;
    push(key);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    push(finger);
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEMOTION;
    synthetic.motion.which = SDL_TOUCH_MOUSEID;  // the same finger as a mouse: ignored
    // Were this event taken, the pointer would stand at x 600 and miss the finger's place checked
    // below.
    synthetic.motion.x = 600;
    push(synthetic);
    platform.PollEvents(input);
    EXPECT_TRUE(input.KeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(input.MouseButtonDown(0));
    // The size is read back, as the drawable may differ from the window asked for. At 640 x 360
    // the finger belongs at x 160 and y 270, since SDL measures its 0.25 from the top.
    int w = input.ScreenWidth(), h = input.ScreenHeight();
    EXPECT_GT(w, 0);
    EXPECT_NEAR(input.PointerPosition().x, 0.25f * w, 0.5f);
    EXPECT_NEAR(input.PointerPosition().y, 0.75f * h, 0.5f);  // origin at the bottom

    // The same InputState goes through both polls, so Shift and the finger are still down when
    // focus goes.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(focus);
    platform.PollEvents(input);
    EXPECT_FALSE(input.Key(KeyCode::LeftShift));
    EXPECT_FALSE(input.KeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(input.MouseButton(0));

    input.SetCursor("Nothing/There");
    // Capturing starts after SetCursor, so the warning found must come from the poll.
    LogCapture logs;
    platform.PollEvents(input);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Cursor: no picture at 'Nothing/There'"));
}

}  // namespace
