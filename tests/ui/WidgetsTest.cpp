// The small widgets: floating texts, alert texts, stat gains, hover titles, alert icons, ally
// avatars, the pointer hand, and the pointer listener with its sprite button.

#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "library/Pool.h"
#include "library/StatusIcon.h"
#include "library/UserSettings.h"
#include "ui/AlertIcon.h"
#include "ui/AllyAvatar.h"
#include "ui/FontChecker.h"
#include "ui/MouseListener.h"
#include "ui/OnEnterSetActive.h"
#include "ui/Pointer.h"
#include "ui/StatsGainPopUp.h"
#include "ui/TextPop.h"
#include "ui/TextPopAlert.h"
#include "ui/TitlePopup.h"
#include "ui/UISettings.h"
#include "ui/ZBButtonLite.h"

namespace gametest {
namespace {

using namespace RUzevivur;
using namespace RUzevivur::UI;
using engine::SceneObject;
using engine::Vector2;

// Fixture for the canvas widgets. Tests build small trees by hand with Node, or resolve a template
// through the container, then let game time run and read the state that is left.
class Widgets : public GameTest {
protected:
    // A null parent puts the node under the canvas root and leaves it switched off, so components
    // can be added and fields set before activation runs their creation step. The caller must then
    // call SetActive(true). Child nodes stay active in themselves and wait on their parent.
    SceneObject* Node(const char* name, SceneObject* parent, Vector2 size = {100, 100}) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : CanvasRoot());
        if (!parent) o->SetActive(false);
        o->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return o;
    }
};

// One pooled object goes through two uses, so whatever the first leaves behind (text, colour,
// scale, disabled localiser) has to be undone or overwritten for the second.
TEST_F(Widgets, PooledTextPopTakesATermAfterAPlainText) {
    C().BindFactory<TextPop>().FromTemplate(TextPop::TemplatePath);
    Pool<TextPop> pool;
    pool.Set(C().Resolve<std::shared_ptr<TextPop::Factory>>(), "Pops", nullptr);
    TextPop* pop = pool.Draw();
    ASSERT_NE(pop, nullptr);
    // Starts at y = 2 and rises by 0.8, so it should rest at 2 + 0.8 = 2.8. The 0.7 s wait below
    // outlasts the 0.6 s passed as the move's time.
    pop->SetText("+12", {1, 2, 0}, engine::Color::Green(), 40, true, 1.5f)
        .SetOutline1(engine::Color::Black(), {3, 3})
        .SetOutline2(engine::Color::White(), {1.2f, 1.2f})
        .PopLinear({0, 0.8f, 0}, 0.6f, 1.2f, engine::Ease::OutBack);
    EXPECT_EQ(pop->GetText()->GetText(), "+12");
    // Plain text must keep the localiser off, while SetTerm has to switch it back on. Without that
    // second half a reused pop would show the raw term.
    EXPECT_FALSE(pop->Localize()->Enabled());
    EXPECT_EQ(pop->ToString(), "Item1, content = +12, preventOverlap = True");
    EXPECT_EQ(pop->outline2->EffectDistance(), (Vector2{1.2f, 1.2f}));
    Seconds(0.7f);
    EXPECT_NEAR(pop->GetTransform().Position().y, 2.8f, 1e-3);
    Seconds(0.7f);  // faded out and back in the pool
    EXPECT_FALSE(pop->Owner().ActiveSelf());

    TextPop* again = pool.Draw();
    // The first pop has gone back, so the pool hands out the same object instead of making
    // another. That makes the checks below a test of the reset.
    EXPECT_EQ(again, pop);
    EXPECT_EQ(again->GetText()->GetColor(), engine::Color::White());  // the designed colour again
    // A drawn pop starts almost at nothing, ready to grow when it is popped.
    EXPECT_NEAR(again->GetTransform().LocalScale().x, 0.01f, 1e-6);
    again->SetTerm("Common/Level", {0, 0, 0}, engine::Color::White(), 36, false, 1);
    EXPECT_TRUE(again->Localize()->Enabled());
    EXPECT_EQ(again->GetText()->GetText(), "Level");
}

TEST_F(Widgets, TextPopFliesUnderGravity) {
    C().BindFactory<TextPop>().FromTemplate(TextPop::TemplatePath);
    TextPop* pop = C().Resolve<std::shared_ptr<TextPop::Factory>>()->Create().Get();
    // This pop comes straight from the factory with no pool behind it, yet it must still switch
    // itself off when its flight ends.
    pop->SetText("Crit!", {0, 0, 0}, engine::Color::Red(), 40, false, 1).PopGravity({2, 6}, 1);
    Seconds(0.3f);
    // Loose lower bounds: they prove that it moves up and to the right without fixing the exact
    // curve.
    EXPECT_GT(pop->GetTransform().Position().y, 0.5f);
    EXPECT_GT(pop->GetTransform().Position().x, 0.2f);
    Seconds(1);
    EXPECT_FALSE(pop->Owner().ActiveSelf());
}

TEST_F(Widgets, StatusIconTemplateHasItsPictureAndTurns) {
    C().BindFactory<StatusIcon>().FromTemplate("Combat/UI/StatusIcon");
    StatusIcon* icon = C().Resolve<std::shared_ptr<StatusIcon::Factory>>()->Create().Get();
    // An assertion that stops the test, since the lines below dereference the icon.
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->Image(), nullptr);
    EXPECT_NE(icon->Text(), nullptr);
}

TEST_F(Widgets, AlertTextDoesNotRestartUnlessForced) {
    SceneObject* o = Node("Alert", nullptr, {400, 80});
    SceneObject* label = Node("Label", o, {400, 80});
    // The text is set on the label before the alert exists, so that the empty Pop below has
    // something to replay.
    label->AddComponent<engine::Text>()->SetText("Not hungry!");
    auto* alert = o->AddComponent<TextPopAlert>();
    o->SetActive(true);
    Step();
    EXPECT_FALSE(o->ActiveSelf());  // it hides itself when created
    alert->Pop("", false);          // replays the text already set
    EXPECT_TRUE(alert->Visible());
    EXPECT_EQ(alert->Text()->GetText(), "Not hungry!");
    Seconds(1);
    // One second in, the first alert is still showing, so an unforced call is dropped whole:
    // neither its text nor a new start gets through.
    alert->Pop("OTHER", false);
    EXPECT_EQ(alert->Text()->GetText(), "Not hungry!");
    // An alpha below 1 shows the first fade still running. A restart would have put it back to
    // full, as the forced call does next.
    EXPECT_LT(alert->Text()->GetColor().a, 1);
    alert->Pop("CAUGHT!", true);
    EXPECT_EQ(alert->Text()->GetText(), "CAUGHT!");
    EXPECT_EQ(alert->Text()->GetColor(), engine::Color::White());
    // Counted from the forced call, not from the first one: 1.9 s after the restart the alert has
    // hidden itself again.
    Seconds(1.9f);
    EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(Widgets, StatGainShowsThePlusValueAndHidesUnlessPermanent) {
    // Builds a gain with a value child and an icon child. The gain is handed no pointer to either,
    // so it has to find them itself.
    auto make = [&](bool permanent) {
        SceneObject* o = Node("Gain", nullptr, {200, 80});
        SceneObject* value = Node("Value", o, {120, 60});
        value->AddComponent<engine::Text>();
        value->AddComponent<ZBUIElement>();
        SceneObject* icon = Node("Icon", o, {60, 60});
        icon->AddComponent<engine::Image>();
        icon->AddComponent<ZBUIElement>();
        auto* gain = o->AddComponent<StatsGainPopUp>();
        // Set while the object is still off, so the creation step already sees it. That step hides
        // a gain that is not permanent and leaves a permanent one showing.
        gain->permanent = permanent;
        o->SetActive(true);
        return gain;
    };
    StatsGainPopUp* gain = make(false);
    StatsGainPopUp* kept = make(true);
    Step();
    EXPECT_FALSE(gain->Owner().ActiveSelf());
    EXPECT_TRUE(kept->Owner().ActiveSelf());
    // Set fills in the number and the picture even though the gain is hidden at this point.
    gain->Set(2.5f, MainStats::Magic);
    EXPECT_EQ(gain->ValueText()->Text()->GetText(), "+2.5");
    EXPECT_EQ(gain->Icon()->Image()->GetSprite()->ResourcePath(), "Sprites/StatsIcons/Magic");
    gain->Pop(3, MainStats::Melee);
    kept->Pop(7, MainStats::Range);
    // The number is written without needless decimals: 2.5 gave "+2.5" and 3 gives "+3", not
    // "+3.0".
    EXPECT_EQ(gain->ValueText()->Text()->GetText(), "+3");
    EXPECT_EQ(gain->Icon()->Image()->GetSprite()->ResourcePath(), "Sprites/StatsIcons/Melee");
    EXPECT_EQ(kept->Icon()->Image()->GetSprite()->ResourcePath(), "Sprites/StatsIcons/Range");
    Seconds(1.4f);  // entrance and the pause
    EXPECT_TRUE(gain->Owner().ActiveSelf());
    // Now 1.7 s after the pop. The passing gain has gone, while the permanent one must stay at
    // full alpha with its value still readable.
    Seconds(0.3f);
    EXPECT_FALSE(gain->Owner().ActiveSelf());
    EXPECT_TRUE(kept->Owner().ActiveSelf());
    EXPECT_NEAR(kept->ValueText()->Text()->GetColor().a, 1, 1e-3);
    EXPECT_EQ(kept->ValueText()->Text()->GetText(), "+7");
    Logged(engine::LogLevel::Warning, "Particles: every copy of");  // the pool grows while effects overlap
}

TEST_F(Widgets, HoverTitleShowsCapitalsOrATermAndFadesOut) {
    C().Bind<TitlePopup>().FromTemplate(TitlePopup::TemplatePath).AsTransient();
    TitlePopup* title = C().Resolve<engine::Ref<TitlePopup>>().Get();
    ASSERT_NE(title, nullptr);
    // The last argument picks how the string is read: true shows it literally in capitals, false
    // looks it up as a term, as in the second Appear below.
    title->Appear("Forest path", {2, 1, 0}, true);
    Seconds(0.3f);
    EXPECT_EQ(title->title->GetText(), "FOREST PATH");
    EXPECT_NEAR(title->title->GetColor().a, 1, 1e-3);
    EXPECT_NEAR(title->GetTransform().LocalPosition().y, 1, 1e-3);
    // No value means keep the present text, which is different from clearing it.
    title->SetText(std::nullopt);
    EXPECT_EQ(title->title->GetText(), "FOREST PATH");
    title->Disappear();
    Seconds(0.2f);
    EXPECT_NEAR(title->title->GetColor().a, 0, 1e-3);
    EXPECT_NEAR(title->frame->GetColor().a, 0, 1e-3);
    // Appearing again after a fade must work on the same object. The looked-up text is shown as it
    // stands, "Level" and not "LEVEL".
    title->Appear("Common/Level", {}, false);
    Step();
    EXPECT_EQ(title->title->GetText(), "Level");
}

TEST_F(Widgets, AlertIconsMirrorFromTheFourthAndKeepTheirSizeUnderZoom) {
    // Wires the icon's fields by hand while the object is off. The frame's renderer sits on the
    // normal child, so it is hidden along with it when the quest look is shown.
    auto make = [&](bool big, bool compensate) {
        SceneObject* o = SceneObject::Create("Alert");
        o->SetActive(false);
        auto* icon = o->AddComponent<AlertIcon>();
        SceneObject* normal = SceneObject::Create("Normal", o);
        SceneObject* quest = SceneObject::Create("Quest", o);
        icon->normal = normal;
        icon->quest = quest;
        icon->frame = normal->AddComponent<engine::SpriteRenderer>();
        icon->icon = SceneObject::Create("Icon", o)->AddComponent<engine::SpriteRenderer>();
        icon->big = big;
        icon->compensateCameraZoom = compensate;
        o->SetActive(true);
        return icon;
    };
    AlertIcon* a = make(false, true);
    // The second argument counts from 0, so 3 is the fourth icon and its frame is flipped to x
    // scale -1. With 2, further down, the scale must return to 1.
    a->SetIcon(AlertId::Quest, 3, 1);
    EXPECT_FALSE(a->normal->ActiveSelf());
    EXPECT_TRUE(a->quest->ActiveSelf());
    EXPECT_FLOAT_EQ(a->frame->GetTransform().LocalScale().x, -1);
    ASSERT_NE(a->icon->GetSprite(), nullptr);
    EXPECT_EQ(a->icon->GetSprite()->ResourcePath(), "Sprites/AlertIcons/IconQuest");
    a->SetIcon(AlertId::Purse, 2, 1);
    EXPECT_FLOAT_EQ(a->frame->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(a->normal->ActiveSelf());
    // At size 10.8 the camera shows more of the world, so the icon has to grow to look the same.
    // The expected scale of 2 matches a reference size of 5.4, as 10.8 / 5.4 = 2.
    MainCamera()->SetOrthographicSize(10.8f);
    Seconds(0.05f);
    EXPECT_NEAR(a->GetTransform().LocalScale().x, 2, 1e-4);

    AlertIcon* b = make(true, false);
    b->SetIcon(AlertId::Dialog, 0, 1);
    EXPECT_EQ(b->icon->GetSprite()->ResourcePath(), "Sprites/AlertIcons/IconDialogBig");
    b->SetIcon(AlertId::Coupon, 0, 1);  // only dialog and quest have a big picture
    // With no picture to show, the sprite becomes null and the dialog picture from the call before
    // does not linger.
    EXPECT_EQ(b->icon->GetSprite(), nullptr);
}

// The pop moves the avatar in y and the shift moves it in x. Each has its own tween id, so
// stopping one must not stop the other.
TEST_F(Widgets, AvatarPopsAndShiftsUnderSeparateIds) {
    SceneObject* o = Node("MercAvatar", nullptr, {120, 120});
    auto* avatar = o->AddComponent<AllyAvatar>();
    o->SetActive(true);
    Step();
    avatar->popIn();
    Seconds(0.6f);
    EXPECT_NEAR(avatar->Rect()->AnchoredPosition().y, AllyAvatar::PosY, 1e-3);
    avatar->popOut();
    // popOut disables the component at once, but the object stays active so that the way out can
    // still be seen.
    EXPECT_FALSE(avatar->Enabled());
    EXPECT_TRUE(o->ActiveSelf());
    Seconds(0.1f);
    avatar->expand();  // the other id: the pop goes on
    avatar->popIn();   // a pop in stops the way out and starts from below again
    EXPECT_NEAR(avatar->Rect()->AnchoredPosition().y, -AllyAvatar::PosY, 1e-3);
    // Both moves finish in this wait: y is back at PosY, and x has reached PosX2 although popIn
    // was called after expand.
    Seconds(0.6f);
    EXPECT_NEAR(avatar->Rect()->AnchoredPosition().y, AllyAvatar::PosY, 1e-3);
    EXPECT_NEAR(avatar->Rect()->AnchoredPosition().x, AllyAvatar::PosX2, 1e-3);
    avatar->collapse();
    Seconds(0.5f);
    EXPECT_NEAR(avatar->Rect()->AnchoredPosition().x, AllyAvatar::PosX1, 1e-3);
}

TEST_F(Widgets, PointerHandFadesInAfterItsDelayAndSparklesOnlyThen) {
    C().Bind<Pointer>().FromTemplate(Pointer::TemplatePath).AsTransient();
    Pointer* hand = C().Resolve<engine::Ref<Pointer>>().Get();
    ASSERT_NE(hand, nullptr);
    SceneObject* target = Node("Target", nullptr, {200, 100});
    target->SetActive(true);
    // Set moves the hand under its target and leaves it hidden until PopIn.
    hand->Set(*target->GetComponent<engine::RectTransform>(), {40, 20}, {120, 140});
    EXPECT_FALSE(hand->Owner().ActiveSelf());
    EXPECT_TRUE(hand->Owner().IsChildOf(*target));
    hand->PopIn(true, 0.5f);
    // Just 0.1 s past the 0.5 s delay: the hand is active but still fading in, so no sparkle yet.
    // The next wait ends 0.35 s past the delay, with the fade done.
    Seconds(0.6f);
    EXPECT_TRUE(hand->Owner().ActiveSelf());
    EXPECT_FALSE(hand->Particles()->IsPlaying());
    Seconds(0.25f);
    EXPECT_NEAR(hand->Image()->GetColor().a, 1, 1e-3);
    EXPECT_TRUE(hand->Particles()->IsPlaying());
    hand->PopOut();
    Seconds(0.1f);
    EXPECT_FALSE(hand->Owner().ActiveSelf());
    // Stops what the first sparkle left running, so that the last check sees just what the second
    // PopIn does.
    hand->Particles()->Stop();
    hand->PopIn(false, 0);
    Seconds(0.3f);
    EXPECT_TRUE(hand->Owner().ActiveSelf());
    EXPECT_FALSE(hand->Particles()->IsEmitting());  // no sparkle this time
}

TEST_F(Widgets, FontFollowsTheLanguageTheNextTimeTheTextIsEnabled) {
    // This setting is shared by the whole program, so the end of the test puts it back to empty
    // for the tests that follow.
    UISettings::SetRussianFont("DejaVuSans-Bold");
    SceneObject* o = Node("Label", nullptr, {300, 60});
    auto* text = o->AddComponent<engine::Text>();
    o->AddComponent<FontChecker>()->font = "DejaVuSans";
    o->SetActive(true);
    EXPECT_EQ(text->Font(), "DejaVuSans");
    // The stored language (the game has no Russian texts to switch the localisation to yet).
    engine::Preferences::SetString(UserSettings::LanguageID, "Russian");
    EXPECT_EQ(text->Font(), "DejaVuSans");  // not until it is enabled again
    // Switching the object off and on enables the component again, and that is when the font is
    // chosen from the stored language.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(text->Font(), "DejaVuSans-Bold");
    UISettings::SetRussianFont("");
}

TEST_F(Widgets, OnEnterShowsItsObjectWhileThePointerIsOver) {
    SceneObject* o = Node("Entry", nullptr, {300, 100});
    o->AddComponent<engine::Image>();
    SceneObject* hint = Node("Hint", o, {100, 40});
    auto* onEnter = o->AddComponent<OnEnterSetActive>();
    onEnter->go = hint;
    o->SetActive(true);
    Step();
    // Node left the hint active, so it is the component that hid it before the pointer ever came
    // near.
    EXPECT_FALSE(hint->ActiveSelf());
    MoveTo(PixelOf(*o->GetComponent<engine::RectTransform>()));
    EXPECT_TRUE(hint->ActiveSelf());
    MoveTo({5, 5});
    EXPECT_FALSE(hint->ActiveSelf());
}

/// A listener over a 2 x 2 box at the world origin (the screen centre).
class Listener : public GameTest {
protected:
    // The object is active from the start, so the collider is added before the listener. Each
    // event writes "name.Event" to the journal, which shows both which listeners fired and in what
    // order.
    MouseListener* Make(const char* name, engine::Vector3 at = {}) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        auto* l = o->AddComponent<MouseListener>();
        for (auto [event, label] : {std::pair{&l->Click, "Click"},
                                    {&l->Held, "Held"},
                                    {&l->Release, "Release"},
                                    {&l->Enter, "Enter"},
                                    {&l->Exit, "Exit"},
                                    {&l->RightClick, "RightClick"}})
            event->Add(
                [this, label = std::string(name) + "." + label](SceneObject&) { journal.push_back(label); });
        return l;
    }
    // Reading also empties the journal, so each check covers the steps since the last one. Every
    // entry ends with a space, hence the trailing space in the expected strings.
    std::string Journal() {
        std::string s;
        for (auto& e : journal) s += e + " ";
        journal.clear();
        return s;
    }
    static constexpr Vector2 kInside{960, 540};
    static constexpr Vector2 kOutside{100, 100};
    std::vector<std::string> journal;
};

TEST_F(Listener, PressHeldReleaseAndEnterInTheirOrder) {
    Make("A");
    H().MovePointer(kOutside);
    Step();
    H().MovePointer(kInside);
    H().PressMouse(0);
    Step();
    EXPECT_EQ(Journal(), "A.Click A.Held A.Enter ");  // the press frame: click before enter
    // Nothing changed since the last frame: Held repeats for every frame the button stays down,
    // Click and Enter do not.
    Step();
    EXPECT_EQ(Journal(), "A.Held ");
    H().ReleaseMouse(0);
    Step();
    EXPECT_EQ(Journal(), "A.Release ");
    H().PressMouse(0);
    Step();
    H().MovePointer(kOutside);
    H().ReleaseMouse(0);
    Step();
    EXPECT_EQ(Journal(), "A.Click A.Held A.Exit ");  // released outside: no release
    // This press, made outside, writes nothing. The journal read below covers both steps and holds
    // just what the move in caused.
    H().PressMouse(0);
    Step();
    H().MovePointer(kInside);
    Step();
    EXPECT_EQ(Journal(), "A.Held A.Enter ");  // pressed outside and moved in: held, no click
}

TEST_F(Listener, OverlappingListenersBothReactAndAGuardFreezesTheState) {
    MouseListener* a = Make("A");
    // B's box spans x from -0.5 to 1.5 and A's from -1 to 1, so the centre lies in both. Neither
    // hides the other from the pointer.
    Make("B", {0.5f, 0, 0});
    H().MovePointer(kInside);
    Step();
    EXPECT_EQ(Journal(), "A.Enter B.Enter ");
    bool allowed = false;
    // The guard captures the flag by reference and is asked again as frames pass, so changing the
    // flag is enough to free the listener.
    a->SetInteractable([&] { return allowed; });
    H().MovePointer(kOutside);
    Step();
    EXPECT_EQ(Journal(), "B.Exit ");
    EXPECT_TRUE(a->MouseIn());
    allowed = true;
    // The pointer has not moved since. The exit held back by the guard is made up for on the first
    // frame that allows it.
    Step();
    EXPECT_EQ(Journal(), "A.Exit ");
}

TEST_F(Listener, ReactsWhilePausedAndWithoutColliderOnlyExits) {
    MouseListener* a = Make("A");
    engine::Time::SetTimeScale(0);
    H().MovePointer(kInside);
    Step();
    EXPECT_EQ(Journal(), "A.Enter ");
    // The pointer is still at the same spot, but with no collider there is nothing to be over, so
    // the listener leaves the entered state.
    W().Destroy(a->Collider());
    Step();
    EXPECT_EQ(Journal(), "A.Exit ");
    engine::Time::SetTimeScale(1);
    // A new collider under a resting pointer counts as entering; no pointer movement is needed.
    a->SetPolygonCollider(1, 1);
    Step();
    EXPECT_EQ(Journal(), "A.Enter ");
}

TEST_F(Listener, SpriteButtonPlaysItsLookAndItsSounds) {
    SceneObject* o = SceneObject::Create("Chest");
    o->SetActive(false);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    // The flash check below reads _FlashAmount from this material.
    sprite->SetMaterial(engine::Material::Flash());
    auto* button = o->AddComponent<ZBButtonLite>();
    button->effects.tweenDown = EffectData::TweenType::QuickPopS;
    button->effects.flashDown = EffectData::FlashType::Strong;
    button->SetActiveSfxClick(false);  // overwritten by the creation step
    o->SetActive(true);
    // Creation has switched the click sound on, so a caller who wants silence must turn it off
    // after activation, as is done below.
    EXPECT_TRUE(button->ActiveSfxClick());
    EXPECT_EQ(button->Sprite(), sprite);
    auto& audio = engine::AudioSystem::Current();
    H().MovePointer(kInside);
    Step();
    EXPECT_TRUE(audio.IsPlaying("ButtonEnterBase"));
    button->SetActiveSfxClick(false);
    H().PressMouse(0);
    Step();
    EXPECT_FALSE(audio.IsPlaying("ButtonDownBase"));  // a silent left click...
    EXPECT_GT(o->GetTransform().LocalScale().x, 1);   // ...with its press look
    EXPECT_GT(sprite->GetMaterial().GetFloat("_FlashAmount"), 0);
    H().ReleaseMouse(0);
    // Lets the first press look play out before the next press.
    Seconds(0.5f);
    // The click sound is on again, so the silence checked next comes from the right button and not
    // from the flag.
    button->SetActiveSfxClick(true);
    H().PressMouse(1);  // a right click: the press look, no sound
    Step();
    EXPECT_FALSE(audio.IsPlaying("ButtonDownBase"));
    H().ReleaseMouse(1);
    // The same flag with the left button does sound, which completes the comparison.
    H().PressMouse(0);
    Step();
    EXPECT_TRUE(audio.IsPlaying("ButtonDownBase"));
}

}  // namespace
}  // namespace gametest
