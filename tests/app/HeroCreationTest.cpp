// Hero creation on the game's own scenes: from an empty slot of the title through the sliders,
// palettes and name to the tutorial, skipped to the town in its finished state, and back to the same hero from
// the saved slot; the name clamp, the gender read from the face, the name pools and the selectors.

#include <gtest/gtest.h>

#include <set>

#include "ShellFixture.h"
#include "scenes/EscapeMenu.h"
#include "app/MainTitle.h"
#include "scenes/ScenesManager.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hero/ColorPicker.h"
#include "state/EquipmentState.h"
#include "state/XpHero.h"
#include "scenes/HeroAvatar.h"
#include "presentation/HeroDisplay.h"
#include "state/HeroNames.h"
#include "state/HeroState.h"
#include "hero/MainHeroCreation.h"
#include "hero/SkinSelector.h"
#include "library/GameStats.h"
#include "persistence/SaveManager.h"
#include "presentation/ZBBlur.h"
#include "persistence/SaveSystem.h"
#include "state/ColorPalette.h"
#include "state/HeroSkinDefault.h"
#include "ids/VizeArmature.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "state/Tutorial.h"
#include "state/TownState.h"
#include "ui/ButtonShowHide.h"
#include "ui/SaveSlot.h"

namespace shell {
namespace {

using Hero::HeroNames;
using Hero::MainHeroCreation;
using RUzevivur::SaveSystem;
using V = AnimationArmature::VizeArmature;

// The tests share one hero through Skin(): the scene's widgets write to it, the saved slot
// restores it, and the assertions read it back. Open() leaves the creation scene ready for input,
// SkipToTown() carries on from an accepted Proceed, and SkinDump() turns the skin into text that
// can be compared before and after a reload.
class Creation : public ShellTest {
public:
    // The empty body makes the fixture a concrete class; each TEST_F derives from it and overrides
    // this with its own body.
    void TestBody() override {}
    using ShellTest::ActiveScene;
    using ShellTest::H;
    using ShellTest::Plain;
    using ShellTest::Step;
    using ShellTest::W;

    // gtest builds a new fixture for each test, so the slots are set up again before every body,
    // and before Open() loads the title that lists them.
    Creation() { SaveSystem::Setup(System::SaveManager::NbSlot, true); }

    /// The title, then its empty slot 0: the creation scene after its first frames.
    MainHeroCreation& Open() {
        // Open() returns a reference, and gtest's ASSERT macros only work in functions returning
        // void. The checks here are therefore EXPECTs: a failure is recorded and the function
        // still goes on to the lookups below.
        EXPECT_TRUE(W().LoadSceneNow("MainTitle"));
        Step(40);
        auto* title = W().ActiveScene().FindRoot("MainTitle")->GetComponent<System::MainTitle>();
        title->SaveSlots().at(0)->OnPointerDown();
        EXPECT_TRUE(H().RunUntil([&] { return ActiveScene() == "HeroCreation"; }, 400)) << Errors() << " in " << ActiveScene();
        // HeroCreation becomes the active scene while the transition is still running, and Proceed
        // refuses a press until it ends. Waiting for both means a test can press the button
        // straight after Open().
        EXPECT_TRUE(H().RunUntil([] { return !ScenesManager::Transitioning(); }, 400));
        Step(3);
        return *W().ActiveScene().FindRoot("MainHeroCreation")->GetComponent<MainHeroCreation>();
    }
    // The hero's skin is bound under the id SkinHero and has to be asked for with it. It is
    // resolved at each call, so no test holds a pointer of its own across a scene load.
    AnimationArmature::VizeSkin& Skin() { return *C().Resolve<AnimationArmature::VizeSkin*>("SkinHero"); }
    /// Proceed has handed the hero to the tutorial, which is skipped here (its play is the
    /// tutorial's own test): the town with the tutorial's end state.
    void SkipToTown() {
        // A fatal failure here returns from this helper only, not from the test that called it. A
        // caller with more to do afterwards wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(H().RunUntil([] { return Tutorial::Running(); }, 120)) << Errors();
        EXPECT_EQ(ActiveScene(), "HeroCreation") << "the tutorial starts in hero creation";
        // Skip() has to come while the tutorial runs, hence the wait above. It leads to the town
        // and leaves the finished state behind, which the first test reads back as TutorialDone 1,
        // Melee 20 and the weapon SwordBasic.
        Plain<Tutorial>().Skip();
        ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "Town"; }, 400)) << Errors();
    }
    /// The hero's skin as the slot saves it.
    std::string SkinDump() {
        std::string out;
        // Each slot becomes name=attachment/r,g,b; so two dumps are equal only when the slots come
        // in the same order with the same attachments and colours. Only r, g and b of the colour
        // are written.
        for (const auto& [slot, state] : Skin().SlotState())
            out += slot + "=" + state.Attachment() + "/" + std::to_string(state.Color().r) + "," +
                   std::to_string(state.Color().g) + "," + std::to_string(state.Color().b) + ";";
        return out;
    }
};

// One pass through the life of a hero: shape it with the widgets, hand it to the tutorial, read it
// in the town, wipe the live state, then load it from slot 0 and compare with the dump taken in
// the town.
TEST_F(Creation, ANewHeroReachesTheTownAndComesBackFromItsSlot) {
    MainHeroCreation& scene = Open();
    ASSERT_NE(scene.Hero(), nullptr);
    Hero::SkinSelector* eyes = scene.Selector(V::Eyes);
    ASSERT_NE(eyes, nullptr);
    // Max() is the last index, not the count, so index i sits at i / Max() on the slider: with a
    // Max of 10, index 2 is 0.2. The cast keeps the division from being done in integers.
    // Attachments are named by their index, hence the expected "2".
    eyes->GetSlider()->SetNormalizedValue(2.f / static_cast<float>(eyes->Max()));
    EXPECT_EQ(Skin().GetAttachment(V::Eyes), "2");
    const engine::Color green = ColorPalette::Colors().at(5);
    scene.ColorsHair()->ForceSelectButton(green);
    // Only the hair palette was used, yet the beard is read: a hair colour carries over to the
    // beard.
    EXPECT_TRUE(Hero::ColorPicker::SameColor(Skin().GetColor(V::Beard), green));
    engine::InputField* name = scene.NameInput();
    name->SetText("ab");
    // SetText leaves the text as given; the field turns it into upper case during the next frame,
    // so the name is "AB" only after this step.
    Step();
    EXPECT_EQ(name->GetText(), "AB") << "upper case from the next frame";
    auto* proceed = W().ActiveScene().FindRoot("MainHeroCreation")->FindPath("UI/ButtonProceed");
    // This reference is read again once the town is loaded, so it relies on the button's object
    // living on when HeroCreation is unloaded.
    engine::SceneObject& pause = Single<EscapeMenu>()->BtnEscapeMenu()->Owner();
    EXPECT_TRUE(pause.ActiveSelf());
    proceed->GetComponent<RUzevivur::UI::ZBButton>()->OnPointerDown();
    EXPECT_FALSE(pause.ActiveSelf()) << "no pause menu while the hero is handed over";
    ASSERT_NO_FATAL_FAILURE(SkipToTown());
    // SkipToTown() returns as soon as Town is the active scene; the pause button gets two more
    // frames to come back.
    Step(2);
    EXPECT_TRUE(pause.ActiveSelf()) << "the town shows the pause button again";
    EXPECT_EQ(HeroState::Name(), "AB");
    EXPECT_FALSE(Tutorial::Running());
    EXPECT_EQ(RUzevivur::GameStats::Get("TutorialDone"), 1);
    EXPECT_EQ(Plain<HeroState>().Stats().At("Melee"), 20);
    EXPECT_TRUE(Plain<Town::TownState>().Get(ScenesId::Blacksmith));
    EXPECT_EQ(Skin().GetAttachment(V::Weapon), "SwordBasic");
    // The test never saves by itself: the slot has been written by the time the town is reached.
    EXPECT_TRUE(SaveSystem::SlotExists(0));
    // Taken after the tutorial has armed the hero, so the dump includes SwordBasic. A dump from
    // the creation scene would lack it and could not match the reloaded skin at the end.
    const std::string dump = SkinDump();
    ASSERT_TRUE(H().RunUntil([] { return !ScenesManager::Transitioning(); }, 400));

    // The town's top bar: the hero's portrait in its skin and level, alerts after a level-up.
    auto* avatar = W().ActiveScene().FindRoot("UI")->FindPath("HeroAvatar")->GetComponent<Hero::HeroAvatar>();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(avatar->Anim(), nullptr);
    const engine::Attachment* sword = avatar->Anim()->GetAttachement(V::Weapon, "SwordBasic");
    ASSERT_NE(sword, nullptr);
    // Compares pointers, not names: the attachment shown in the portrait's weapon slot must be the
    // very object its own skeleton holds under SwordBasic.
    EXPECT_EQ(avatar->Anim()->findSlotSafe(V::Weapon)->GetAttachment(), sword) << "the portrait wears the hero's skin";
    ASSERT_NE(avatar->XpBar(), nullptr);
    auto& xp = Plain<resources::XpHero>();
    auto* level = W().ActiveScene().FindRoot("UI")->FindPath("HeroAvatar/XpHero/LevelText")->GetComponent<engine::Text>();
    EXPECT_EQ(level->GetText(), std::to_string(xp.Level()));
    EXPECT_FALSE(avatar->alertStats->Owner().ActiveSelf());
    // One point more than the level asks for, so the threshold is passed, not just met.
    xp.Increase(static_cast<float>(xp.GetNeededForLevel()) + 1);
    Step();
    EXPECT_TRUE(avatar->alertStats->Owner().ActiveSelf()) << "a level-up pops the stats alert";
    // The alert is expected after a single frame, while the level text gets a second to follow.
    // xp.Level() is read again below, so the label is compared with the new level.
    Seconds(1);
    EXPECT_EQ(level->GetText(), std::to_string(xp.Level()));

    // A fresh run on the same data folder continues the slot.
    HeroState::SetName("");
    // The hero's state outlives the scenes within this process. Without wiping name and skin here,
    // the checks at the end would pass even if the slot restored nothing; the inequality below
    // proves that the wipe took effect.
    Skin().SetSlotState(Hero::HeroSkinDefault::Default());
    EXPECT_NE(SkinDump(), dump);
    EXPECT_TRUE(W().LoadSceneNow("MainTitle"));
    Step(40);
    // The title has been loaded anew, so its component is looked up again; a pointer from the
    // first visit would belong to an unloaded scene.
    auto* title = W().ActiveScene().FindRoot("MainTitle")->GetComponent<System::MainTitle>();
    // The same press that led to HeroCreation when slot 0 was empty now leads to Town, because the
    // slot holds a save.
    title->SaveSlots().at(0)->OnPointerDown();
    ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "Town"; }, 400)) << ActiveScene();
    EXPECT_EQ(HeroState::Name(), "AB");
    EXPECT_EQ(SkinDump(), dump);
}

// Checks the widgets against each other: slider, label and skin of a selector, the link from the
// hair palette to the beard palette, and Proceed refusing an empty name and then accepting a
// filled one.
TEST_F(Creation, SelectorsPalettesAndProceed) {
    MainHeroCreation& scene = Open();
    // Outside the extra-parts build the rig's 13 accessories and 12 tattoos are offered as 9 and 10.
    EXPECT_EQ(scene.Selector(V::Accessory)->Max() + 1, 9);
    EXPECT_EQ(scene.Selector(V::Tattoo)->Max() + 1, 10);
    Hero::SkinSelector* hair = scene.Selector(V::Hair);
    EXPECT_EQ(hair->Current(), 1) << "a new hero starts with hair 1";
    hair->SetValue(2);
    // The label counts from one while indices count from zero: index 2 with a Max of 19 reads "3 /
    // 20".
    EXPECT_EQ(hair->Value()->GetText(), "3 / " + std::to_string(hair->Max() + 1));

    // Two draws within the slide end on the second one's index.
    hair->Randomize();
    Step(5);
    hair->Randomize();
    Seconds(0.4f);
    // The draw is random, so the index is read here, not predicted. What matters is that selector,
    // skin and slider agree: had the first slide kept writing after the second began, they could
    // end apart. With a Max of 20, index 5 must leave the slider at 0.25.
    const int settled = hair->Current();
    EXPECT_EQ(Skin().GetAttachment(V::Hair), std::to_string(settled));
    EXPECT_FLOAT_EQ(hair->GetSlider()->NormalizedValue(), static_cast<float>(settled) / hair->Max());

    // A hair colour recolours the beard and selects it there; a beard colour then stays on the beard.
    const auto& colors = ColorPalette::Colors();
    scene.ColorsHair()->ForceSelectButton(colors.at(3));
    // Reads the beard picker's own Color, not the skin, so it shows that the selection moved in
    // the second palette as well.
    EXPECT_TRUE(Hero::ColorPicker::SameColor(scene.ColorsBeard()->Color, colors.at(3)));
    scene.ColorsBeard()->ForceSelectButton(colors.at(7));
    EXPECT_TRUE(Hero::ColorPicker::SameColor(Skin().GetColor(V::Beard), colors.at(7)));
    EXPECT_TRUE(Hero::ColorPicker::SameColor(Skin().GetColor(V::Hair), colors.at(3)));

    // An empty name shakes the field and goes nowhere; with a name Proceed goes on.
    scene.NameInput()->SetText("");
    auto* proceed = W().ActiveScene().FindRoot("MainHeroCreation")->FindPath("UI/ButtonProceed");
    proceed->GetComponent<RUzevivur::UI::ZBButton>()->OnPointerDown();
    // The rotation has to be sampled while the shake is still going, so only three frames pass
    // before the angle is read.
    Step(3);
    EXPECT_NE(scene.NameInput()->GetTransform().LocalEulerAngles().z, 0) << "the field shakes";
    EXPECT_FALSE(Tutorial::Running());
    // A second is enough for a wrongly accepted press to show up as a scene change or a started
    // tutorial.
    Seconds(1);
    EXPECT_EQ(ActiveScene(), "HeroCreation");
    // The same button is pressed again, so this also shows that a refused press leaves Proceed
    // usable.
    scene.NameInput()->SetText("Ivar");
    proceed->GetComponent<RUzevivur::UI::ZBButton>()->OnPointerDown();
    SkipToTown();
}

// Repeats the opening steps by hand because Open() waits until the fade is over, and this test
// needs a press in the middle of it.
TEST_F(Creation, ProceedWaitsForTheFadeIn) {
    EXPECT_TRUE(W().LoadSceneNow("MainTitle"));
    Step(40);
    W().ActiveScene().FindRoot("MainTitle")->GetComponent<System::MainTitle>()->SaveSlots().at(0)->OnPointerDown();
    ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "HeroCreation"; }, 400));
    Step(2);
    // A precondition of the test: if the fade were already over, the press below would be accepted
    // and the refusal never tried.
    ASSERT_TRUE(ScenesManager::Transitioning()) << "the black overlay still fades out";
    engine::SceneObject* root = W().ActiveScene().FindRoot("MainHeroCreation");
    auto& scene = *root->GetComponent<MainHeroCreation>();
    auto* proceed = root->FindPath("UI/ButtonProceed")->GetComponent<RUzevivur::UI::ZBButton>();
    // The name is filled in first, so the running transition is the only ground left for refusing
    // the press.
    scene.NameInput()->SetText("Ivar");
    proceed->OnPointerDown();
    // An accepted press disables the scene component, as the second press below shows, so
    // Enabled() tells whether the press was taken.
    EXPECT_TRUE(scene.Enabled()) << "the press is refused while the scene fades in";
    EXPECT_TRUE(scene.NameInput()->Enabled());
    ASSERT_TRUE(H().RunUntil([] { return !ScenesManager::Transitioning(); }, 400));
    Seconds(1);
    EXPECT_EQ(ActiveScene(), "HeroCreation");
    ASSERT_NE(scene.Blur(), nullptr);
    EXPECT_GT(scene.Blur()->Amount(), 0.9f) << "the deck is blurred behind the panels";
    proceed->OnPointerDown();
    EXPECT_FALSE(scene.Enabled());
    // Short enough to catch the blur on its way down: after 0.2 s it must have left its full value
    // but not yet reached zero.
    Seconds(0.2f);
    EXPECT_GT(scene.Blur()->Amount(), 0.f);
    EXPECT_LT(scene.Blur()->Amount(), 0.9f) << "and clears as the panels go";
    EXPECT_FALSE(root->FindPath("UI")->ActiveInHierarchy()) << "no panel stays under the Sailor's words";
    SkipToTown();
}

// Tables for two functions that need no scene, which is why this is a plain TEST without the
// fixture.
TEST(HeroName, ClampAndGender) {
    struct Clamp { const char* typed; const char* shown; };
    // The name is upper-cased and cut to 15 characters, so the 20 letters a to t end at O.
    // Characters are counted, not bytes: the row of two-byte letters is cut at 15 as well. The
    // tab, the newline, the DEL and the stray byte 0xff are dropped, while the space stays. The
    // last literal is split in two because "\xffb" would be read as one longer hex escape.
    for (Clamp c : {Clamp{"ab", "AB"}, Clamp{"abcdefghijklmnopqrst", "ABCDEFGHIJKLMNO"},
                    Clamp{"ééééééééééééééééééé", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"}, Clamp{"a\tb\nc\x7f", "ABC"},
                    Clamp{"Erik Rotbart", "ERIK ROTBART"}, Clamp{"иван", "ИВАН"}, Clamp{"a\xff" "b", "AB"}})
        EXPECT_EQ(HeroNames::Clamp(c.typed), c.shown) << c.typed;
    struct Face { const char* eyes; const char* hair; Gender gender; };
    // Either figure alone can make the face female: eyes 8 with hair 1, or hair 17 with eyes 0.
    // Eyes 0 with hair 1 stay male. A text must be a number as a whole, so "8x" does not count as
    // 8, and empty eyes do not keep hair 14 from deciding.
    for (Face f : {Face{"8", "1", Gender::Female}, Face{"0", "17", Gender::Female}, Face{"0", "1", Gender::Male},
                   Face{"10", "0", Gender::Female}, Face{"11", "18", Gender::Female}, Face{"6", "15", Gender::Male},
                   Face{"x", "1", Gender::Male}, Face{"", "14", Gender::Female}, Face{"8x", "1", Gender::Male}})
        EXPECT_EQ(MainHeroCreation::GenderOf(f.eyes, f.hair), f.gender) << f.eyes << " " << f.hair;
}

TEST(HeroName, PoolsAndTheirOrder) {
    const auto& female = HeroNames::Female();
    const auto& male = HeroNames::Male();
    // The draw at the end depends on the pool sizes: 300 names taken from 299 give exactly one
    // wrap.
    ASSERT_EQ(female.size(), 184u);
    ASSERT_EQ(male.size(), 299u);
    int spaces = 0, accented = 0;
    // The bounds are in characters, as HeroNames::Length counts them, and differ between the
    // pools: the male names may run to 17, the female ones to 10.
    for (auto [pool, lo, hi] : {std::tuple{&female, 3, 10}, std::tuple{&male, 3, 17}}) {
        EXPECT_EQ(std::set<std::string>(pool->begin(), pool->end()).size(), pool->size()) << "unique";
        for (const std::string& n : *pool) {
            EXPECT_GE(HeroNames::Length(n), lo) << n;
            EXPECT_LE(HeroNames::Length(n), hi) << n;
            // The comparison yields 0 or 1, so this counts the names with a space, in the male
            // pool only.
            spaces += pool == &male && n.find(' ') != std::string::npos;
            // A name whose length in characters differs from its size in bytes holds a multi-byte
            // UTF-8 letter: "Åse" has 3 characters in 4 bytes. This count runs over both pools.
            accented += HeroNames::Length(n) != static_cast<int>(n.size());
        }
    }
    EXPECT_EQ(spaces, 4);
    EXPECT_EQ(accented, 4);
    HeroNames::Init();
    std::vector<std::string> handed;
    // Draws 0 to 298 must all differ and draw 299 must equal draw 0, so after the wrap the pool
    // starts over with the same name.
    for (int i = 0; i < 300; ++i) handed.push_back(HeroNames::GetName(Gender::Male));
    EXPECT_EQ(std::set<std::string>(handed.begin(), handed.begin() + 299).size(), 299u) << "no repeat before the wrap";
    EXPECT_EQ(handed[299], handed[0]) << "the 300th is the first again";
}

/// Whether a palette button shows itself as the selected one.
bool ShowsSelected(Hero::ButtonColor& b) {
    // Anything missing on the way, be it the mark, its image or an active state, counts as not
    // selected. A button without a mark therefore fails only where a selection is expected.
    engine::SceneObject* mark = b.Owner().FindChild("Selected", true);
    auto* image = mark ? mark->GetComponent<engine::Image>() : nullptr;
    return image && image->IsActiveAndEnabled();
}

/// The middle of a widget, in screen pixels.
engine::Vector2 MiddleOf(engine::SceneObject& o) {
    // The object needs a canvas above it and a RectTransform of its own; neither is checked. A
    // rectangle at (100, 50) of size 40 by 20 gives (120, 60).
    auto* canvas = o.GetComponentInParent<engine::Canvas>();
    const engine::Rect r = canvas->RootCanvas().ScreenRectOf(*o.GetComponent<engine::RectTransform>());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST_F(Creation, ANewHeroWearsThePalettesFirstColourAndEachPaletteShowsItsSelection) {
    MainHeroCreation& scene = Open();
    const auto& colors = ColorPalette::Colors();
    EXPECT_TRUE(Hero::ColorPicker::SameColor(Skin().GetColor(V::Hair), colors.at(0))) << "the first colour, not white";
    EXPECT_TRUE(Hero::ColorPicker::SameColor(Skin().GetColor(V::Beard), colors.at(0)));

    struct Case {
        const char* palette;
        size_t chosen;
    };
    // The cases run on one scene in sequence, so the second also has to take the mark off the
    // button chosen in the first.
    for (const Case& c : {Case{"hair", 0}, Case{"hair", 12}, Case{"beard", 29}}) {
        // The name is wrapped in a std::string because comparing two const char pointers with ==
        // would compare addresses.
        Hero::ColorPicker* picker = std::string(c.palette) == "hair" ? scene.ColorsHair() : scene.ColorsBeard();
        picker->ForceSelectButton(colors.at(c.chosen));
        // Walks through all the buttons, so a second mark left standing fails just as a missing
        // one does. It relies on the buttons being in the order of ColorPalette::Colors().
        for (size_t i = 0; i < picker->Buttons.size(); ++i)
            EXPECT_EQ(ShowsSelected(*picker->Buttons[i].Get()), i == c.chosen) << c.palette << " " << c.chosen << ": " << i;
    }
}

// Drives the palette with the real pointer, not direct calls, and never presses: hovering may
// change the skin's colour but not the selection.
TEST_F(Creation, HoveringAColourPreviewsItAndLeavingThePaletteBringsTheChosenOneBack) {
    MainHeroCreation& scene = Open();
    Seconds(1);  // the screen's own entrance is over
    const auto& colors = ColorPalette::Colors();
    Hero::ColorPicker& hair = *scene.ColorsHair();
    // Colour 4 is in none of the hover lists below, so each preview differs from the chosen colour
    // and its return can be told apart.
    hair.ForceSelectButton(colors.at(4));
    struct Case {
        std::vector<size_t> hovered;  // buttons the pointer passes over, in order
    };
    for (const Case& c : {Case{{7}}, Case{{7, 8}}, Case{{0, 10, 20}}}) {
        for (size_t i : c.hovered) {
            // The position is worked out just before each move, from where the button stands at
            // that moment.
            H().MovePointer(MiddleOf(hair.Buttons.at(i)->Owner()));
            Step(2);
            EXPECT_TRUE(Hero::ColorPicker::SameColor(Skin().GetColor(V::Hair), colors.at(i))) << "previews " << i;
        }
        H().MovePointer({2, 2});  // off the palette
        Step(2);
        EXPECT_TRUE(Hero::ColorPicker::SameColor(Skin().GetColor(V::Hair), colors.at(4))) << "the chosen colour is back";
        // The hair colour carries over to the beard, so the beard must come back to the chosen
        // colour too.
        EXPECT_TRUE(Hero::ColorPicker::SameColor(Skin().GetColor(V::Beard), colors.at(4)));
        EXPECT_TRUE(ShowsSelected(*hair.Buttons.at(4).Get()));
    }
}

// Clicks into the middle of the name, types three characters there and checks both the text and
// the caret, so a refused character must neither appear nor move the caret.
TEST_F(Creation, TheNameTakesTypingWhereItIsClickedAndRefusesWhatItsFontLacks) {
    MainHeroCreation& scene = Open();
    engine::InputField& field = *scene.NameInput();
    field.SetText("IVAR");
    // A frame for the text to be laid out, since the click position is taken from that layout.
    Step();
    // Between the V and the A, halfway up the line.
    const engine::Text& text = *field.TextComponent();
    const engine::Vector2 at = text.Layout().CaretPosition(2);
    // The point goes from the text's own space to the world, then to the canvas, then to screen
    // pixels. Half the line's height is taken off so that the click lands in the line and not on
    // its edge.
    const engine::Vector3 world =
        text.GetTransform().TransformPoint({at.x, at.y - text.Layout().lines.front().height / 2, 0});
    auto* canvas = field.Owner().GetComponentInParent<engine::Canvas>();
    H().MovePointer(canvas->CanvasToScreen(canvas->WorldToCanvas(world)));
    Step();
    // Move, press and release each get a frame of their own, as they would with a real click.
    H().PressMouse(0);
    Step();
    H().ReleaseMouse(0);
    Step();
    ASSERT_TRUE(field.IsFocused());
    EXPECT_EQ(field.CaretPosition(), 2u);
    // Traced from "IV|AR" with the caret at 2: k gives "IVK|AR" and caret 3, the ideograph changes
    // nothing, e gives "IVKE|AR" and caret 4.
    for (const char* typed : {"k", "漢", "e"}) {
        H().Platform().Push([typed](engine::InputState& in) { in.OnText(typed); });
        Step(2);
    }
    EXPECT_EQ(field.GetText(), "IVKEAR") << "upper-cased where it was typed; the ideograph is refused";
    EXPECT_EQ(field.CaretPosition(), 4u);
}

}  // namespace
}  // namespace shell
