/*
 * Drives ZBButton with simulated pointer input and checks what comes out: the order of its events,
 * its tweens and flash, its sounds and its scale. Presets builds a button with press and hover
 * effects; a test then moves the pointer, presses, steps time and reads the event log, the
 * material, the transform or the audio. Several checks depend on when they are made, because the
 * effects keep changing as time is stepped. Guards runs one body over a table of guard settings.
 * FirstSound uses the plain kit fixture and starts from a world that has no audio system yet.
 */
#include <algorithm>

#include "UiKitFixture.h"
#include "engine/tween/Tweens.h"
#include "ui/ZBButton.h"

using namespace engine;
using namespace RUzevivur::UI;
using Lines = std::vector<std::string>;
using Flash = EffectData::FlashType;
using Pop = EffectData::TweenType;

namespace {

class Buttons : public uikit::UiKitTest {
protected:
    // The numbers in the tests below follow from these presets: QuickPopS comes to rest at scale
    // 1.2, NormalPopXs adds at most 0.06, and Strong starts its flash at 0.5. Changing a preset
    // here means changing those expectations too.
    ZBButton* Presets(const std::string& name, Vector2 pos = {}) {
        return MakeButton<ZBButton>(name, pos, [](ZBButton& b) {
            Effects& e = b.GetEffects();
            e.tweenDown = Pop::QuickPopS;
            e.tweenUp = Pop::NormalBackOut;
            e.tweenEnter = Pop::NormalPopXs;
            e.tweenExit = Pop::NormalPopOut;
            e.flashDown = Flash::Strong;
            e.flashEnter = Flash::Discreet;
        });
    }
    // Reads the material at the moment of the call, so the result depends on how much time was
    // stepped since the flash began. The button must have an image with a material.
    static float FlashAmount(ZBButton& b) { return b.Image()->GetMaterial()->GetFloat("_FlashAmount"); }
};

TEST_F(Buttons, APressClicksAtOnceWithItsTweenFlashAndSoundAndTheReleaseComesWithPointerUp) {
    ZBButton* b = Presets("Play");
    uikit::EventLog log;
    log.Watch(*b);
    // In the Clicked handler the press tween, the press flash and the sound have already started.
    bool tweening = false, sounding = false;
    float flash = 0;
    // The handler only records. It runs inside Press(), so the three values show the state at the
    // moment of the click and not what a later frame would show.
    b->Clicked.Add([&](ZBButton* btn) {
        tweening = Tweens::IsTweening(btn->GetEffects().TweenTransformId());
        flash = FlashAmount(*btn);
        sounding = Audio().IsPlaying("ButtonDownBase");
    });

    MoveTo(kCentre);
    Press();
    EXPECT_EQ(log.lines, (Lines{"Play:Entered", "Play:Clicked"}));
    EXPECT_TRUE(tweening);
    EXPECT_FLOAT_EQ(flash, 0.5f);  // the Strong preset's intensity, set before the event
    EXPECT_TRUE(sounding);

    // Released only with the pointer-up of that press, even away from the button.
    MoveTo({50, 50});
    // The pointer has already left, so Exited was logged by the move, while the button was still
    // held. Released therefore comes last.
    Release();
    EXPECT_EQ(log.lines, (Lines{"Play:Entered", "Play:Clicked", "Play:Exited", "Play:Released"}));
}

TEST_F(Buttons, AHandlerThatSwitchesTheButtonOffStillSeesThePressEffectsStarted) {
    ZBButton* b = Presets("Close");
    // Disable() runs in the middle of the press. The flash and the sound survive because they were
    // started before Clicked was raised; raising the event first would let this handler cut them
    // off.
    b->Clicked.Add([](ZBButton* btn) { btn->Disable(); });
    MoveTo(kCentre);
    Press();
    EXPECT_FALSE(b->Owner().ActiveSelf());
    EXPECT_GT(FlashAmount(*b), 0.f);
    EXPECT_TRUE(Audio().IsPlaying("ButtonDownBase"));
}

struct GuardCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only characters that GoogleTest accepts in a name.
    const char* name;
    bool clickable, overable, interactable;
    Lines expected;  // after enter, press, release, exit
};

// Buttons supplies Presets and the pointer helpers, and WithParamInterface supplies GetParam().
class Guards : public Buttons, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(Guards, EachGuardBlocksWhatItGuardsAndNothingElse) {
    const GuardCase& c = GetParam();
    ZBButton* b = Presets("B");
    // The guards are callables that hold c by reference. That is sound here because GetParam()
    // refers to a parameter that GoogleTest keeps for the whole test.
    b->SetClickable([&c] { return c.clickable; });
    b->SetOverable([&c] { return c.overable; });
    b->SetInteractable([&c] { return c.interactable; });
    uikit::EventLog log;
    log.Watch(*b);
    MoveTo(kCentre);
    Press();
    bool pressSound = Audio().IsPlaying("ButtonDownBase");
    StepSeconds(0.15f);
    // Has to be read while the button is held: Release() starts the tweenUp preset and the move
    // away starts tweenExit, and both work on the same scale.
    float scaleWhilePressed = b->GetTransform().LocalScale().x;
    Release();
    MoveTo({20, 20});
    EXPECT_EQ(log.lines, c.expected);
    // Hovering plays no part in a press. In the notOverable case clickable and interactable are
    // both true, so the sound plays and the scale reaches 1.2 although Entered is never logged.
    bool pressAllowed = c.clickable && c.interactable;
    EXPECT_EQ(pressSound, pressAllowed);
    // An allowed press pops to 1.2; otherwise at most the enter's 1.06 shows.
    if (pressAllowed)
        EXPECT_NEAR(scaleWhilePressed, 1.2f, 1e-3f);
    else
        EXPECT_LT(scaleWhilePressed, 1.07f);
    // Holds for every row, whether the hover was allowed and then ended or was blocked from the
    // start.
    EXPECT_FALSE(b->IsOvered());
}

// A blocked press takes its Released with it, so notClickable logs only the two hover events. In
// the same way notOverable loses both Entered and Exited, and notInteractable logs nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Guards,
    ::testing::Values(
        GuardCase{"all", true, true, true, {"B:Entered", "B:Clicked", "B:Released", "B:Exited"}},
        GuardCase{"notClickable", false, true, true, {"B:Entered", "B:Exited"}},
        GuardCase{"notOverable", true, false, true, {"B:Clicked", "B:Released"}},
        GuardCase{"notInteractable", true, true, false, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Buttons, ANonInteractableButtonStillPlaysItsExitLookWhenSwitchedOff) {
    ZBButton* b = MakeButton<ZBButton>("B", {}, [](ZBButton& btn) {
        btn.GetEffects().tweenEnter = Pop::NormalPopL;
        btn.GetEffects().tweenExit = Pop::NormalPopOut;
    });
    MoveTo(kCentre);
    StepSeconds(0.4f);
    // Makes sure the enter pop has really enlarged the button; otherwise the return to 1 checked
    // below would prove nothing.
    ASSERT_GT(b->GetTransform().LocalScale().x, 1.4f);
    // Set only after the hover, so that the enter effect could still play. The exit effect that
    // follows is started by switching the component off, not by the pointer leaving, and this
    // guard must not stop it.
    b->SetInteractable([] { return false; });
    b->SetEnabled(false);  // the component, so the object's transform still updates
    EXPECT_TRUE(Tweens::IsTweening(b->GetEffects().TweenTransformId()));
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(b->GetTransform().LocalScale().x, 1.f);
    EXPECT_TRUE(b->IsOvered());  // the engine's disable does not touch the hover state
}

TEST_F(Buttons, WithoutSoundTheEffectsAndEventsStay) {
    ZBButton* b = Presets("Mute");
    // Silences the hover sound as well as the press sound, so both are checked below, while the
    // log and the flash show that the rest of the press still ran.
    b->SetActiveSfx(false);
    uikit::EventLog log;
    log.Watch(*b);
    MoveTo(kCentre);
    Press();
    EXPECT_EQ(log.lines, (Lines{"Mute:Entered", "Mute:Clicked"}));
    EXPECT_GT(FlashAmount(*b), 0.f);
    EXPECT_FALSE(Audio().IsPlaying("ButtonDownBase"));
    EXPECT_FALSE(Audio().IsPlaying("ButtonEnterBase"));
}

TEST_F(Buttons, ACardButtonPlaysTheCardSounds) {
    ZBButton* b =
        MakeButton<ZBButton>("Card", {}, [](ZBButton& btn) { btn.SetButtonType(ButtonType::Card); });
    EXPECT_EQ(b->SfxDown(), "ButtonDownCard");
    EXPECT_EQ(b->SfxEnter(), "ButtonEnterCard");
    MoveTo(kCentre);
    EXPECT_TRUE(Audio().IsPlaying("ButtonEnterCard"));
    Press();
    EXPECT_TRUE(Audio().IsPlaying("ButtonDownCard"));
    EXPECT_FALSE(h.Logs().Contains("sound group doesn't exists"));
}

TEST_F(Buttons, EachEffectSetTakesTheNextIdForItsTweens) {
    // The counter is shared by all effect sets, so the test works from its current value. With
    // before at 7, A gets "effects7", B gets "effects8" and the counter ends at 9.
    int before = Effects::Nb();
    ZBButton* a = Presets("A", {-300, 0});
    ZBButton* b = Presets("B", {300, 0});
    EXPECT_EQ(a->GetEffects().Id(), "effects" + std::to_string(before));
    EXPECT_EQ(b->GetEffects().Id(), "effects" + std::to_string(before + 1));
    EXPECT_EQ(a->GetEffects().TweenFlashId(), "TweenFlasheffects" + std::to_string(before));
    EXPECT_EQ(a->GetEffects().TweenTransformId(), "TweenTransfromeffects" + std::to_string(before));
    EXPECT_EQ(Effects::Nb(), before + 2);

    // Pressing A tweens under A's ids only.
    MoveTo(kCentre + Vector2{-300, 0});
    Press();
    EXPECT_TRUE(Tweens::IsTweening(a->GetEffects().TweenFlashId()));
    EXPECT_TRUE(Tweens::IsTweening(a->GetEffects().TweenTransformId()));
    EXPECT_FALSE(Tweens::IsTweening(b->GetEffects().TweenFlashId()));
    EXPECT_FALSE(Tweens::IsTweening(b->GetEffects().TweenTransformId()));
}

TEST_F(Buttons, QuickPressesNeverScalePastThePresetsPop) {
    // No return preset on release: each press starts its pop again from the origin scale.
    ZBButton* b = MakeButton<ZBButton>("B", {}, [](ZBButton& btn) {
        btn.GetEffects().tweenDown = Pop::QuickPopS;
        btn.GetEffects().tweenEnter = Pop::NormalPopXs;
    });
    MoveTo(kCentre);
    float highest = 0;
    for (int i = 0; i < 12; ++i) {
        // Each press and each release gets a single Step(), so the next press arrives while the
        // pop of the last one is still running. A pop that started from the current scale would
        // build up over the twelve rounds and pass 1.2.
        h.PressMouse(0);
        Step();
        highest = std::max(highest, b->GetTransform().LocalScale().x);
        h.ReleaseMouse(0);
        Step();
        highest = std::max(highest, b->GetTransform().LocalScale().x);
    }
    // Lets the last pop finish, so that the highest value also covers its end.
    StepSeconds(0.3f);
    highest = std::max(highest, b->GetTransform().LocalScale().x);
    EXPECT_LE(highest, 1.2f + 1e-4f);
    EXPECT_NEAR(b->GetTransform().LocalScale().x, 1.2f, 1e-3f);  // left enlarged: nothing returned it
}

TEST_F(Buttons, TheEffectsRunInRealTimeWhileTheGameIsPaused) {
    ZBButton* b = Presets("B");
    Time::SetTimeScale(0);
    MoveTo(kCentre);
    Press();
    StepSeconds(0.2f);
    EXPECT_NEAR(b->GetTransform().LocalScale().x, 1.2f, 1e-3f);
    float flash = FlashAmount(*b);
    // After 0.2 seconds the flash is part of the way down from 0.5, which shows that it moves
    // while the time scale is 0. Half a second later it has reached 0.
    EXPECT_GT(flash, 0.f);
    EXPECT_LT(flash, 0.5f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(FlashAmount(*b), 0.f);
    // The time scale is a static setting, so it is put back to 1. The checks above are EXPECTs,
    // which means that a failing one still gets here.
    Time::SetTimeScale(1);
}

TEST_F(Buttons, TheTooltipShowsTheLastButtonEnteredAndOnlyItsOwnerHidesIt) {
    SceneObject* tipObject = Widget("Tooltip", nullptr, {0, -400}, {400, 60}, false);
    SceneObject* label = SceneObject::Create("Message", tipObject);
    label->AddComponent<RectTransform>();
    label->AddComponent<Text>();
    auto* tip = tipObject->AddComponent<ZBTooltip>();
    // Activated only once the label child and the tooltip component are in place.
    tipObject->SetActive(true);
    ZBButton* a = Presets("A", {-300, 0});
    ZBButton* b = Presets("B", {300, 0});
    a->Inject(tip);
    b->Inject(tip);
    a->SetTooltip("Attack");
    b->SetTooltip("Block");
    EXPECT_FALSE(tip->Visible());
    // Calling the handlers directly allows an order of events in which B is entered before A is
    // left.
    PointerEventData d;
    a->OnPointerEnter(d);
    b->OnPointerEnter(d);
    EXPECT_EQ(tip->Message(), "Block");
    // A's exit comes after B took over the tooltip. It must leave B's message alone; if every exit
    // hid the tooltip, "Block" would vanish while B is still hovered.
    a->OnPointerExit(d);
    EXPECT_TRUE(tip->Visible());
    EXPECT_EQ(tip->Message(), "Block");
    b->OnPointerExit(d);
    EXPECT_FALSE(tip->Visible());
    EXPECT_EQ(tip->Message(), "");
}

TEST_F(Buttons, ItsOwnShowLeavesVisibleAsItWas) {
    ZBButton* b = Presets("B");
    b->Hide();
    EXPECT_FALSE(b->Image()->Enabled());
    // Show() switches the image back on but leaves Visible() false, as Hide() set it. A plain
    // ZBUIElement differs: its Show() makes Visible() true again. Don't use Visible() to tell
    // whether a button is drawn.
    b->Show();
    EXPECT_TRUE(b->Image()->Enabled());
    EXPECT_FALSE(b->Visible());
}

TEST_F(Buttons, StateOnOffFadesOnlyTheOffChild) {
    ZBButton* b = MakeButton<ZBButton>("B", {}, [this](ZBButton& btn) {
        Widget("StateOn", &btn.Owner())->SetActive(true);
        SceneObject* off = Widget("StateOff", &btn.Owner());
        off->SetActive(true);
    });
    ASSERT_TRUE(b->StateOn() && b->StateOff());
    // Without the second argument the change is immediate and sets both children.
    b->UpdateStateOnOff(false);
    EXPECT_FALSE(b->StateOn()->ActiveSelf());
    EXPECT_TRUE(b->StateOff()->ActiveSelf());

    // The faded form works on the off child alone: it stays active while it fades and is switched
    // off at the end, somewhere between 0.1 and 0.4 seconds.
    b->UpdateStateOnOff(true, true);
    EXPECT_FALSE(b->StateOn()->ActiveSelf());  // untouched by the faded form
    StepSeconds(0.1f);
    EXPECT_TRUE(b->StateOff()->ActiveSelf());
    StepSeconds(0.3f);
    EXPECT_FALSE(b->StateOff()->ActiveSelf());

    b->UpdateStateOnOff(false, true);
    EXPECT_TRUE(b->StateOff()->ActiveSelf());
    StepSeconds(0.4f);
    // Coming back, the off child is activated at once and its fade ends at half alpha, not at 1.
    EXPECT_NEAR(b->StateOff()->GetComponent<Image>()->Alpha(), 0.5f, 1e-4f);
}

TEST_F(Buttons, TheOverEffectFollowsTheHoverInBothModes) {
    Image* overImage = nullptr;
    Image* overMaterial = nullptr;
    MakeButton<ZBButton>("ByImage", {-300, 0}, [&](ZBButton& btn) {
        SceneObject* o = Widget("Over", &btn.Owner());
        o->SetActive(true);
        overImage = o->GetComponent<Image>();
        btn.SetupOverEffect(overImage, ZBButton::OverEffectMode::EnableDisableImage);
    });
    MakeButton<ZBButton>("ByMaterial", {300, 0}, [&](ZBButton& btn) {
        SceneObject* o = Widget("Over", &btn.Owner());
        o->SetActive(true);
        overMaterial = o->GetComponent<Image>();
        // The image gets its material before SetupOverEffect, so that this mode has one to take
        // away and put back.
        GiveFlashMaterial(*overMaterial);
        btn.SetupOverEffect(overMaterial, ZBButton::OverEffectMode::EnableDisableMaterial);
    });
    // Both modes start in their off look before any hover: one image is disabled, the other has no
    // material.
    EXPECT_FALSE(overImage->Enabled());
    EXPECT_EQ(overMaterial->GetMaterial(), nullptr);
    MoveTo(kCentre + Vector2{-300, 0});
    EXPECT_TRUE(overImage->Enabled());
    // One move covers both the exit from the first button and the enter on the second.
    MoveTo(kCentre + Vector2{300, 0});
    EXPECT_FALSE(overImage->Enabled());
    ASSERT_NE(overMaterial->GetMaterial(), nullptr);
    EXPECT_TRUE(overMaterial->GetMaterial()->HasProperty("_FlashAmount"));
    MoveTo({10, 10});
    EXPECT_EQ(overMaterial->GetMaterial(), nullptr);
}

TEST_F(Buttons, APressFromCodeGoesThroughTheGuards) {
    ZBButton* b = Presets("B");
    int clicks = 0;
    b->Clicked.Add([&](ZBButton*) { ++clicks; });
    b->OnPointerDown();
    b->SetClickable([] { return false; });
    // The second call meets a guard that now says no, so the count stays at 1 although the method
    // was called twice.
    b->OnPointerDown();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, ADestroyedButtonLeavesNothingRunningBehind) {
    ZBButton* b = Presets("B");
    MoveTo(kCentre);
    Press();
    // Destroyed with the button held down and its tweens under way. The Release() that follows has
    // no button left to reach, and the test passes if nothing fails while time runs on.
    h.GetWorld().Destroy(&b->Owner());
    Release();
    StepSeconds(0.7f);  // flash and scale tweens die with their targets
    SUCCEED();
}

}  // namespace
namespace {
// The first sound of a run brings the audio system up in the middle of the frame's event pass:
// that must not run the pass again (a second press from one click).
class FirstSound : public uikit::UiKitTest {};
TEST_F(FirstSound, ThePressThatBringsUpTheAudioClicksOnce) {
    // Without this precondition the press would not be what starts the audio, and the test would
    // show nothing.
    ASSERT_EQ(h.GetWorld().FindSystem<engine::AudioSystem>(), nullptr);
    // Hovering is blocked so that the enter sound cannot bring up the audio system before the
    // press does. This is also why the log holds no Entered.
    auto* b = MakeButton<ZBButton>("B", {}, [](ZBButton& btn) { btn.SetOverable([] { return false; }); });
    uikit::EventLog log;
    log.Watch(*b);
    MoveTo(kCentre);
    Press();
    // A second run of the event pass would show up here as another Clicked.
    EXPECT_EQ(log.lines, (Lines{"B:Clicked"}));
    EXPECT_NE(h.GetWorld().FindSystem<engine::AudioSystem>(), nullptr);
}
}  // namespace
