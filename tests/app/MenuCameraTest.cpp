// The pause menu and its options, the map's free camera, and a whole run through the shell: a new
// game in a slot, back to the title through the menu, and the slot continued.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/ui/InputField.h"
#include "scenes/EscapeMenu.h"
#include "state/Tutorial.h"
#include "app/LogoAnim.h"
#include "engine/core/Resources.h"
#include "library/CameraShake.h"
#include "app/MainTitle.h"
#include "scenes/ScenesManager.h"
#include "app/ScreenOptions.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "ui/ZBButtonGroup.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "library/GlobalManager.h"
#include "library/ZBInput.h"
#include "persistence/SaveSystem.h"
#include "library/UserSettings.h"
#include "scenes/CameraControler.h"
#include "ui/CameraScroller.h"
#include "ui/ButtonShowHide.h"
#include "ui/Popup.h"
#include "ui/SaveSlot.h"

namespace shell {
namespace {

using RUzevivur::GlobalManager;
using RUzevivur::UserSettings;

class Menu : public ShellTest {
protected:
    // Each test starts from a scene with a tagged main camera, a known key layout and the menu
    // button enabled, with two frames run so that all of it is in place.
    Menu() {
        engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        InputIds::SetBindings(UserSettings::KeyboardLayoutType::QWERTY);
        menu = Single<EscapeMenu>();
        menu->BtnEscapeMenu()->Enable();
        Step(2);
    }
    bool Open() { return menu->Menu()->Visible(); }
    EscapeMenu* menu = nullptr;
};

// The same gate stands before all three ways into the menu. Each is tried with the gate closed,
// then it is opened while the focus is still lost, which has to open the menu late.
TEST_F(Menu, AClosedGateBlocksTheButtonTheBindingAndAFocusLoss) {
    RUzevivur::UI::Popup::SetRunning(true);
    menu->BtnEscapeMenu()->OnPointerDown();
    H().TapKey(engine::KeyCode::Escape);
    Step(2);
    H().SetFocus(false);
    Step(2);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(GlobalManager::GamePaused());
    RUzevivur::UI::Popup::SetRunning(false);
    Step(2);  // the focus is still lost: now the menu opens, once
    EXPECT_TRUE(Open());
    EXPECT_TRUE(GlobalManager::GamePaused());
    // Ten more frames without focus: the menu must stay open and not be toggled again by the
    // lasting loss.
    Step(10);
    EXPECT_TRUE(Open());
    // The focus returns first, because a lost focus opens the menu by itself and would work
    // against the key that closes it.
    H().SetFocus(true);
    H().TapKey(engine::KeyCode::Escape);  // the binding also works while paused
    Seconds(0.5f);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(GlobalManager::GamePaused());
}

// The pause is global and not part of the scene, so a load that only dropped the menu would leave
// the next scene standing still. Both are checked after the load, with no press to close the menu.
TEST_F(Menu, ASceneLoadClosesTheMenuAndResumes) {
    menu->BtnEscapeMenu()->OnPointerDown();
    Seconds(0.5f);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(GlobalManager::GamePaused());
    ASSERT_TRUE(W().LoadSceneNow("Training"));
    Step(40);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(GlobalManager::GamePaused());
}

TEST_F(Menu, ASliderShowsItsValueInWholePercentsAndStoresIt) {
    menu->MenuOptions()->Enable();
    Step(2);
    // MenuOptions() hands back a more general type, and the sliders are members of ScreenOptions,
    // so the cast is checked before they are used.
    auto* options = dynamic_cast<System::ScreenOptions*>(menu->MenuOptions());
    ASSERT_NE(options, nullptr);
    engine::Slider& master = *options->sliderMaster;
    engine::Text* value = master.Owner().FindChild("Value")->GetComponent<engine::Text>();
    // The percentage is cut, not rounded: 0.756 shows 75, not 76. The stored volume keeps the
    // exact value, so the label must not be read back into it.
    for (auto [v, shown] : {std::pair{0.756f, "75"}, std::pair{1.f, "100"}, std::pair{0.f, "0"}}) {
        master.SetValue(v);
        EXPECT_EQ(value->GetText(), shown) << v;
        EXPECT_FLOAT_EQ(UserSettings::MasterVolume(), v);
    }
}

// The keyboard layout and the window mode tick their current choice; choosing the full screen
// asks the platform for it, and the panel follows a change made elsewhere (Alt+Enter).
TEST_F(Menu, TheOptionsTickTheCurrentLayoutAndWindowMode) {
    menu->MenuOptions()->Enable();
    Step(2);
    auto* options = dynamic_cast<System::ScreenOptions*>(menu->MenuOptions());
    ASSERT_NE(options, nullptr);
    // Joins the names of all ticked buttons, so one comparison covers both faults: two ticks give
    // two names run together, and no tick gives an empty text.
    auto ticked = [](RUzevivur::UI::ZBButtonGroup& group) {
        std::string names;
        for (const auto& b : group.Buttons()) {
            engine::SceneObject* tick = b->Owner().FindChild("Current", true);
            auto* image = tick ? tick->GetComponent<engine::Image>() : nullptr;
            if (image && image->IsActiveAndEnabled()) names += b->Owner().Name();
        }
        return names;
    };
    ASSERT_TRUE(options->btnGroupKeyboard && options->btnGroupWindowMode);
    EXPECT_EQ(ticked(*options->btnGroupKeyboard), "QWERTY");
    EXPECT_EQ(ticked(*options->btnGroupWindowMode), "Window");

    options->btnGroupWindowMode->SelectByName("Fullscreen");
    // The choice is only a request to the platform; a frame passes before the mode and the tick
    // are read.
    Step();
    EXPECT_TRUE(engine::Input::IsFullscreen());
    EXPECT_EQ(ticked(*options->btnGroupWindowMode), "Fullscreen");

    // The mode is changed while the panel is off, so on being enabled again it has to read the
    // current mode and cannot rely on its last choice.
    menu->MenuOptions()->Disable();
    engine::Input::ToggleFullscreen();
    Step();
    ASSERT_FALSE(engine::Input::IsFullscreen());
    menu->MenuOptions()->Enable();
    Step();
    EXPECT_EQ(ticked(*options->btnGroupWindowMode), "Window");
}

// ---- the map's free camera ----

class FreeCamera : public ShellTest {
protected:
    // The sprite is the area the view has to stay in, and the start size of 5.4 lies between the
    // zoom limits 3 and 6, leaving room both ways. The fields are filled in before the first step,
    // so the control's first frame already works with them.
    FreeCamera() : ShellTest(false) {
        engine::SceneObject* area = engine::SceneObject::Create("Area");
        auto* sprite = area->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(engine::Sprite::Load("Sprites/Shell/MapBackdrop"));  // 32 x 18 units
        engine::SceneObject* o = engine::SceneObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->GetTransform().SetPosition({0, 0, -10});
        camera = o->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5.4f);
        control = o->AddComponent<RUzevivur::CameraControler>();
        control->containerSprite = sprite;
        control->minZoom = 3;
        control->maxZoom = 6;
        control->zoomFactor = 5;
        control->keyMove.set(o, 0.2f, 0.02f, 0.85f);
        Step();
    }
    engine::Vector3 Pos() { return camera->GetTransform().Position(); }
    engine::Camera* camera = nullptr;
    RUzevivur::CameraControler* control = nullptr;
};

TEST_F(FreeCamera, OppositeKeysLetThePositiveOneWin) {
    // direction is the unit vector of the key expected to win. The final check takes its dot
    // product with the position, so one line serves both axes: for {1, 0} it is x, for {0, 1} it
    // is y.
    struct Case {
        engine::KeyCode a, b;
        engine::Vector2 direction;
    };
    for (const Case& c : {Case{engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow, {1, 0}},
                          Case{engine::KeyCode::Q, engine::KeyCode::D, {1, 0}},
                          Case{engine::KeyCode::DownArrow, engine::KeyCode::UpArrow, {0, 1}},
                          Case{engine::KeyCode::S, engine::KeyCode::Z, {0, 1}}}) {
        // Both the position and what is left of the key movement are reset, so a case cannot pass
        // on the drift of the one before.
        control->CenterOn({0, 0, 0});
        control->keyMove.init();
        Step();
        // The negative key goes down first and is still held when the positive one joins it.
        H().PressKey(c.a);
        H().PressKey(c.b);
        Step(5);
        H().ReleaseKey(c.a);
        H().ReleaseKey(c.b);
        Step();
        EXPECT_GT(Pos().x * c.direction.x + Pos().y * c.direction.y, 0.1f);
    }
}

TEST_F(FreeCamera, ACoastLosesSpeedOnlyAtItsTicksAndStops) {
    // The drag is spread over frames: pointer in place, button down, 40 pixels to the left, button
    // up. The speed read after the release is what the coast starts with.
    H().MovePointer({640, 360});
    Step();
    H().PressMouse();
    Step();
    H().MovePointer({600, 360});
    Step();
    H().ReleaseMouse();
    Step();
    const engine::Vector2 coast = control->DragSpeed();
    ASSERT_GT(std::abs(coast.x), 0.05f);
    int changes = 0;
    engine::Vector2 last = coast;
    int frames = 0;
    // Runs until the speed is exactly zero on both axes; the limit of 2000 frames ends the loop if
    // it never gets there.
    while ((last.x != 0 || last.y != 0) && frames < 2000) {
        Step();
        ++frames;
        // The drag was purely horizontal, so counting the changes of x is enough.
        if (control->DragSpeed().x != last.x) ++changes;
        last = control->DragSpeed();
    }
    EXPECT_EQ(last.x, 0);
    // One change per 0.05 s tick at most: never two in a row of 1/120 s frames.
    EXPECT_LE(changes * 6, frames);
}

TEST_F(FreeCamera, WheelZoomStopsAtItsLimitsAndIsIgnoredBeyondThem) {
    H().MovePointer({640, 360});
    for (int i = 0; i < 5; ++i) {
        H().Platform().PushWheel({0, 1});
        Step();
    }
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6);
    // Taken at the upper limit: a further notch must leave the camera's position exactly as it is,
    // not only its size.
    const engine::Vector3 at = Pos();
    H().Platform().PushWheel({0, 1});
    Step();
    EXPECT_EQ(Pos(), at);
    // More notches than the way from 6 down to 3 needs, so the last ones push against the lower
    // limit.
    for (int i = 0; i < 10; ++i) {
        H().Platform().PushWheel({0, -1});
        Step();
    }
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3);
    // The view stays inside the area: its limits follow the zoom.
    EXPECT_LE(Pos().x, control->MaxX());
    EXPECT_GE(Pos().x, control->MinX());
}

TEST_F(FreeCamera, TheScrollerCancelsOppositeBindingsAndThawsAtTheFirstWakeUp) {
    InputIds::SetBindings(UserSettings::KeyboardLayoutType::QWERTY);
    // The free camera is switched off so that the scroller alone answers the keys and moves this
    // camera.
    control->SetEnabled(false);
    auto* scroller = camera->Owner().AddComponent<RUzevivur::CameraScroller>();
    scroller->cameraLimitX = {-5, 5};
    scroller->cameraLimitY = {-1, 1};
    Step();
    H().PressKey(engine::KeyCode::RightArrow);
    Seconds(0.2f);
    EXPECT_GT(scroller->MoveForce().x, 0);
    H().PressKey(engine::KeyCode::LeftArrow);  // both held: nothing adds, the force dies away
    // Long enough for the force to die away. It fades and is not cut off, hence the tolerance on
    // x, while y was never touched and must be exactly zero.
    Seconds(2.5f);
    EXPECT_NEAR(scroller->MoveForce().x, 0, 1e-3f);
    EXPECT_EQ(scroller->MoveForce().y, 0);  // vertical moves are off
    H().ReleaseKey(engine::KeyCode::RightArrow);
    H().ReleaseKey(engine::KeyCode::LeftArrow);
    // Two freezes overlap, for 0.2 s and for 1 s. After 0.3 s the scroller is enabled again, so
    // the earlier wake-up thaws it and the longer freeze does not extend the first.
    scroller->FreezeFor(0.2f);
    scroller->FreezeFor(1);
    EXPECT_FALSE(scroller->Enabled());
    Seconds(0.3f);
    EXPECT_TRUE(scroller->Enabled());
}

// ---- shakes and the logo overlay ----

class Shakes : public ShellTest {
protected:
    // The camera starts at (2, 1), away from the origin, so that a shake resting at zero can be
    // told from one that returns to where the camera stood.
    Shakes() : ShellTest(false) {
        engine::SceneObject* o = engine::SceneObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->GetTransform().SetPosition({2, 1, -10});
        camera = o->AddComponent<engine::Camera>();
        Step();
    }
    engine::Transform& T() { return camera->GetTransform(); }
    engine::Camera* camera = nullptr;
};

TEST_F(Shakes, WithScreenShakeOffNothingMovesAZeroDefaultPositionIsTheCameraRest) {
    UserSettings::SetScreenShake(false);
    // With the setting off both calls must do nothing, not even move the camera to the rest
    // position passed in.
    RUzevivur::CameraShake::Position({1, 1, 0}, 0.3f, 20, {0, 0, 0});
    RUzevivur::CameraShake::Rotation(10, 0.3f, 10, 1);
    Step(5);
    EXPECT_EQ(T().Position(), (engine::Vector3{2, 1, -10}));
    EXPECT_FLOAT_EQ(T().LocalEulerAngles().z, 0);
    UserSettings::SetScreenShake(true);
    RUzevivur::CameraShake::Position({0.12f, 0.1f, 0}, 0.3f, 20, {0, 0, 0});
    // Read before any frame runs: the call itself puts the camera at x and y zero and keeps its
    // depth of -10.
    EXPECT_EQ(T().Position(), (engine::Vector3{0, 0, -10}));
    Step(3);
    EXPECT_NE(T().Position(), (engine::Vector3{0, 0, -10}));
    // A little longer than the 0.3 s of the shake. The camera must then be back at the zero it was
    // given, not at its former x of 2.
    Seconds(0.4f);
    EXPECT_NEAR(T().Position().x, 0, 1e-4f);
    EXPECT_EQ(RUzevivur::CameraSetup({1, 2, -10}, 4.5f).ToString(),
              "RUzevivur.CameraSetup, Position = (1, 2, -10), Size = 4.5");
}

TEST_F(Shakes, TwoPopsShowAndHideTheLogoAndTheZoomStays) {
    engine::testing::Harness& h = H();
    (void)h;
    engine::SceneObject* root = engine::Instantiate(LogoAnim::TemplatePath);
    ASSERT_NE(root, nullptr);
    auto* logo = root->GetComponent<LogoAnim>();
    // After its first frame the overlay has hidden itself, so the first Pop() is what shows it.
    Step();
    EXPECT_FALSE(root->ActiveSelf());
    camera->SetOrthographicSize(5.4f);
    logo->Pop();
    EXPECT_TRUE(root->ActiveSelf());
    Seconds(1);
    logo->Pop();
    EXPECT_FALSE(root->ActiveSelf());
    Seconds(3.5f);
    // The first Pop() started from 5.4 and the camera ends at 5.9. It stays there although the
    // overlay was hidden by the second Pop() long before.
    EXPECT_NEAR(camera->OrthographicSize(), 5.9f, 1e-3f);
}

// ---- a run through the shell ----

class Run : public ShellTest {
protected:
    // Waits for the scene and for the end of its transition, since Proceed refuses a press while
    // the fade runs. A fatal failure in here leaves only this helper, and the calling test goes
    // on.
    void To(const std::string& scene) {
        ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == scene && !ScenesManager::Transitioning(); }, 1200))
            << "wanted " << scene << ", in " << ActiveScene();
    }
    template <typename T>
    T* Find(const std::string& root, const std::string& path) {
        // Gives null when the root, the path or the component is missing, so a test can assert on
        // the result where a chained lookup would crash.
        engine::SceneObject* r = W().ActiveScene().FindRoot(root);
        engine::SceneObject* o = r ? r->FindPath(path) : nullptr;
        return o ? o->GetComponent<T>() : nullptr;
    }
    // With the empty path the lookup stays at the root, which is where MainTitle sits. It is found
    // anew at each call because the title is loaded twice in the test.
    System::MainTitle* Title() { return Find<System::MainTitle>("MainTitle", ""); }
};

// Follows one slot all the way round and presses the buttons as the player would: the first press
// on it starts a new hero, the second, after the return to the title, continues the saved one.
TEST_F(Run, ANewGameInSlotZeroThroughTheMenuBackToTheTitleAndContinued) {
    RUzevivur::SaveSystem::Setup(4, true);
    ASSERT_TRUE(W().LoadSceneNow("MainTitle"));
    To("MainTitle");
    Step(2);
    ASSERT_NE(Title(), nullptr);
    Title()->SaveSlots().at(0)->OnPointerDown();
    To("HeroCreation");
    Seconds(1);
    auto* name = Find<engine::InputField>("MainHeroCreation", "UI/NameRow/NameInput");
    auto* proceed = Find<RUzevivur::UI::ZBButton>("MainHeroCreation", "UI/ButtonProceed");
    ASSERT_TRUE(name && proceed);
    name->SetText("Player");
    // Pressed in the same frame as SetText, before the field has turned the text into upper case,
    // so the slot later shows "Player" and not "PLAYER".
    proceed->OnPointerDown();
    // The new hero begins the tutorial (its play is the tutorial's own test): skipped to the town
    // in the tutorial's end state, which saves the slot.
    ASSERT_TRUE(H().RunUntil([] { return Tutorial::Running(); }, 120));
    Plain<Tutorial>().Skip();
    To("Town");
    Step(2);
    EXPECT_TRUE(RUzevivur::SaveSystem::SlotExists(0));

    EscapeMenu* menu = Single<EscapeMenu>();
    menu->BtnEscapeMenu()->OnPointerDown();
    Seconds(0.5f);
    ASSERT_TRUE(menu->Menu()->Visible());
    engine::SceneObject* back = menu->Menu()->Owner().FindChild("ButtonTitle");
    ASSERT_NE(back, nullptr);
    auto* backButton = back->GetComponent<RUzevivur::UI::ZBButton>();
    ASSERT_NE(backButton, nullptr);
    // No transition may be under way yet, so the one seen after the press can only come from the
    // button.
    ASSERT_TRUE(ScenesManager::Transitioning() == false);
    backButton->OnPointerDown();
    EXPECT_TRUE(ScenesManager::Transitioning()) << back->Name() << " " << backButton->Type().name;
    To("MainTitle");
    // The menu paused the game and was left through a scene change, so the pause must have been
    // lifted on the way.
    EXPECT_FALSE(GlobalManager::GamePaused());
    Step(2);
    // The reference belongs to the title now loaded and is used only until the press below leaves
    // it.
    RUzevivur::SaveSlot& slot = *Title()->SaveSlots().at(0).Get();
    EXPECT_EQ(slot.heroName->GetText(), "Player");
    EXPECT_EQ(slot.heroLevel->GetText(), "1");
    slot.OnPointerDown();
    // Town and not HeroCreation: the slot is continued, not started again.
    To("Town");
}

}  // namespace
}  // namespace shell
