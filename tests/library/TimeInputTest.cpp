// Pause, game time and the named input bindings; the debug switches.

#include "LibraryFixture.h"
#include "library/GlobalManager.h"
#include "library/ZBDebug.h"
#include "library/ZBInput.h"
#include "library/ZBTime.h"

using namespace RUzevivur;
using engine::KeyCode;
using Layout = UserSettings::KeyboardLayoutType;
using librarytest::LibraryTest;

namespace {

// Checks game time, pausing, named key and mouse bindings and the debug shortcuts. Keys are
// pressed on the test platform, a Step lets the frame take them in, and only then are the bindings
// or shortcuts asked. Bindings and time scale are reached through static calls, so a test that
// uses named bindings sets a keyboard layout first.
class LibraryTimeInput : public LibraryTest {};

TEST_F(LibraryTimeInput, PauseFreezesGameTimeAndBlocksBindings) {
    InputIds::SetBindings(Layout::QWERTY);
    GlobalManager::Pause();
    EXPECT_TRUE(GlobalManager::GamePaused());
    EXPECT_EQ(ZBTime::Scale(), 0);

    H().PressKey(KeyCode::Q);
    H().PressKey(KeyCode::Escape);
    // A press shows up in the queries from the next frame on, so the step has to come before the
    // checks.
    H().Step();
    // With true as its second argument a query respects the pause and answers no; with false it
    // reads the key regardless.
    EXPECT_FALSE(ZBInput::GetDown(InputIds::Skill1, true));
    EXPECT_FALSE(ZBInput::GetHold(InputIds::Skill1, true));
    EXPECT_FALSE(ZBInput::GetDown(ZBInput::Pause, true));
    EXPECT_TRUE(ZBInput::GetDown(ZBInput::Pause, false));  // the escape menu still closes
    EXPECT_EQ(ZBTime::DeltaTime(), 0);
    // The clamped delta has a floor of 0.005 for short frames, but a pause still gives exactly 0.
    EXPECT_EQ(ZBTime::DeltaTimeDortmel(), 0);
    EXPECT_EQ(ZBTime::SmoothScaled(), 0);

    GlobalManager::Resume();
    EXPECT_FALSE(GlobalManager::GamePaused());
    EXPECT_EQ(ZBTime::Scale(), 1);
    H().Step();
    // Q has been down since the pause, so after Resume it counts as held though not as newly
    // pressed.
    EXPECT_TRUE(ZBInput::GetHold(InputIds::Skill1, true));
    EXPECT_FALSE(ZBInput::GetDown(InputIds::Skill1, true));  // went down on an earlier frame
    H().ReleaseKey(KeyCode::Q);
    H().Step();
    EXPECT_TRUE(ZBInput::GetUp(InputIds::Skill1));
    EXPECT_FALSE(ZBInput::GetUp(InputIds::Dodge));  // mouse only: no key to release
}

TEST_F(LibraryTimeInput, AnyKeyAndMouseBindings) {
    InputIds::SetBindings(Layout::QWERTY);
    H().PressKey(KeyCode::K);
    H().Step();
    EXPECT_TRUE(ZBInput::GetDown(ZBInput::Any, true));
    // Any matches whichever key goes down and has no key of its own to name.
    EXPECT_EQ(ZBInput::GetInputName(ZBInput::Any, false, 0), "None");
    H().ReleaseKey(KeyCode::K);
    H().PressMouse(1);
    H().Step();
    EXPECT_TRUE(ZBInput::GetDown(InputIds::Dodge, true));
    EXPECT_TRUE(ZBInput::AnyMouseButtonDown());
    // Block is not down, so the answer is Dodge; Any, later in the list, does not take its place.
    EXPECT_EQ(ZBInput::GetWhichIsDown({InputIds::Block, InputIds::Dodge, ZBInput::Any}), InputIds::Dodge);
    H().ReleaseMouse(1);
    H().Step();
    EXPECT_EQ(ZBInput::GetWhichIsDown({InputIds::Block, InputIds::Dodge}), "");
}

TEST_F(LibraryTimeInput, OnScreenNamesOfBindings) {
    InputIds::SetBindings(Layout::QWERTY);
    // Two keys under one name, for which the index chooses: 0 is Left Shift, 1 is Up Arrow. The
    // compact form drops the side and gives "Shift".
    ZBInput::SetBinding("Run", std::vector<KeyCode>{KeyCode::LeftShift, KeyCode::UpArrow});
    struct Case {
        const char* id;
        bool compact;
        int index;
        const char* name;
    };
    // Covers both forms of a name, a second key, mouse buttons, an input without a key and an
    // index beyond the last key. The last two give "None" instead of failing.
    const Case cases[] = {
        {InputIds::Potion1, true, 0, "1"},
        {InputIds::Flute, false, 0, "4"},
        {ZBInput::Right, true, 0, "Right"},
        {ZBInput::Right, false, 0, "Right Arrow"},
        {ZBInput::Right, true, 1, "D"},
        {InputIds::Dodge, false, 0, "Right Mouse Button"},
        {InputIds::Dodge, true, 0, "R.Click"},
        {InputIds::Block, true, 0, "L.Click"},
        {InputIds::Fishing, false, 0, "Space"},  // keys win over mouse buttons
        {"Run", true, 0, "Shift"},
        {"Run", false, 0, "Left Shift"},
        {"Run", false, 1, "Up Arrow"},
        {InputIds::Skill9, false, 0, "None"},
        {InputIds::Inventory, false, 3, "None"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZBInput::GetInputName(c.id, c.compact, c.index), c.name) << c.id;
}

TEST_F(LibraryTimeInput, KeyboardLayoutsRebindOnlyTheirBlock) {
    InputIds::SetBindings(Layout::QWERTY);
    EXPECT_EQ(ZBInput::GetKeyCode(InputIds::Skill1, 0), KeyCode::Q);
    EXPECT_EQ(ZBInput::GetKeyCode(ZBInput::Up, 1), KeyCode::W);
    InputIds::SetBindings(Layout::AZERTY);
    EXPECT_EQ(ZBInput::GetKeyCode(InputIds::Skill1, 0), KeyCode::A);
    EXPECT_EQ(ZBInput::GetKeyCode(InputIds::Skill2, 0), KeyCode::Z);
    // Q moves from the first skill to the fifth and also becomes the second key for Left, since
    // the AZERTY layout has A where QWERTY has Q.
    EXPECT_EQ(ZBInput::GetKeyCode(InputIds::Skill5, 0), KeyCode::Q);
    EXPECT_EQ(ZBInput::GetKeyCode(ZBInput::Left, 1), KeyCode::Q);
    // Digits and mouse buttons are not part of the layout block, so they keep their bindings.
    EXPECT_EQ(ZBInput::GetKeyCode(InputIds::Potion1, 0), KeyCode::Alpha1);
    EXPECT_EQ(ZBInput::GetMouseBtn(InputIds::Fishing, 0), ZBMouseButton::Left);
    EXPECT_EQ(ZBInput::GetInputName(InputIds::Skill1, true, 0), "A");
    EXPECT_EQ(ZBInput::GetInputName(ZBInput::Up, false, 1), "Z");
    EXPECT_EQ(ZBInput::GetInputName(ZBInput::Left, true, 0), "Left");
    InputIds::SetBindings(static_cast<Layout>(7));  // unknown layout: the layout block stays
    // Still the AZERTY key, so the unknown value did not fall back to QWERTY.
    EXPECT_EQ(ZBInput::GetKeyCode(InputIds::Skill1, 0), KeyCode::A);

    // Asking for a binding that does not exist answers none instead of reading past the list.
    EXPECT_EQ(ZBInput::GetKeyCode(InputIds::Skill9, 0), KeyCode::None);
    EXPECT_EQ(ZBInput::GetMouseBtn(InputIds::Potion1, 2), ZBMouseButton::None);
    // One error for each of the two bad requests above; the valid lookups logged none.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No key binding 0 for the input Skill9"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No mouse binding 2 for the input Potion1"));
}

TEST_F(LibraryTimeInput, ClampedDelta) {
    struct Case {
        float frame;
        float want;
    };
    // One frame above the range, one below and one inside: 0.1 s is cut to 1/30, 0.001 s is raised
    // to 0.005, and 0.02 s passes unchanged. The plain delta stays as it was in all three.
    for (Case c : {Case{0.1f, 0.033333335f}, Case{0.001f, 0.005f}, Case{0.02f, 0.02f}}) {
        H().Platform().SetFrameTime(c.frame);
        H().Step();
        EXPECT_FLOAT_EQ(ZBTime::DeltaTimeDortmel(), c.want) << c.frame;
        EXPECT_FLOAT_EQ(ZBTime::DeltaTime(), c.frame);
    }
}

TEST_F(LibraryTimeInput, DebugTimeScaleShortcuts) {
    H().PressKey(KeyCode::Space);
    H().PressKey(KeyCode::T);
    H().PressKey(KeyCode::Keypad2);
    H().Step();
    ZBDebug::HandleTimeScale();
    // The whole key combination is down, so debug mode is the one thing lacking.
    EXPECT_EQ(ZBTime::Scale(), 1);  // not in debug mode

    ZBDebug::SetDebugMode(true);
    H().ReleaseKey(KeyCode::Keypad2);
    H().PressKey(KeyCode::Keypad0);
    H().Step();
    ZBDebug::HandleTimeScale();
    EXPECT_EQ(ZBTime::Scale(), 0);
    // A scale of 0 set by the shortcut stops time but is not a pause, so bindings that respect the
    // pause are not blocked by it.
    EXPECT_FALSE(GlobalManager::GamePaused());

    H().ReleaseKey(KeyCode::Keypad0);
    H().PressKey(KeyCode::Keypad9);
    // Keypad9 is down as well, yet the scale becomes 10, the value of the later entry.
    H().PressKey(KeyCode::RightArrow);  // the last of the table wins
    H().Step();
    ZBDebug::HandleTimeScale();
    EXPECT_EQ(ZBTime::Scale(), 10);

    H().ReleaseKey(KeyCode::Space);  // T alone changes nothing
    H().ReleaseKey(KeyCode::Keypad9);
    H().ReleaseKey(KeyCode::RightArrow);
    // The releases need a frame of their own before the next key goes down.
    H().Step();
    H().PressKey(KeyCode::Keypad5);
    H().Step();
    ZBDebug::HandleTimeScale();
    // Keypad5 was pressed with T but without Space, so the earlier scale stays.
    EXPECT_EQ(ZBTime::Scale(), 10);
}

TEST_F(LibraryTimeInput, ComponentCountShortcut) {
    ZBDebug::SetDebugMode(true);
    // Unlike the time scale test, nothing calls the handler here: the component reacts during
    // Step. It is also the one component that gets counted.
    engine::SceneObject::Create("Debug")->AddComponent<ZBDebug>();
    H().PressKey(KeyCode::Space);
    H().PressKey(KeyCode::G);
    H().Step();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Scripted components in the scene: 1"));
}

}  // namespace
