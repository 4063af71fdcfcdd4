/*
 * Checks a group that keeps one of its buttons selected, and the button kinds that change a
 * language, flip a switch, open an address or quit. Objects are assembled while their root is
 * inactive, so components and settings are complete when it wakes. Most tests then move a pointer
 * and press, and compare the selection with the events raised. The stored language and the
 * platform requests are reached through static calls, so tests that depend on them set the
 * language first or clear the request afterwards.
 */
#include "UiKitFixture.h"
#include "engine/core/Input.h"
#include "library/UserSettings.h"
#include "ui/ButtonQuit.h"
#include "ui/ZBButtonGroup.h"
#include "ui/ZBButtonLanguage.h"
#include "ui/ZBButtonSwitch.h"
#include "ui/ZBButtonURL.h"

using namespace engine;
using namespace RUzevivur;
using namespace RUzevivur::UI;

namespace {

class Kinds : public uikit::UiKitTest {
protected:
    /// A group of three buttons side by side, each with a select effect image.
    ZBButtonGroup* Group(const std::function<void(ZBButtonGroup&)>& configure = {}) {
        SceneObject* g = Widget("Group", nullptr, {}, {900, 120}, false);
        for (int i = 0; i < 3; ++i) {
            // The buttons stand at x = -300, 0 and 300 from the centre, which is where the tests
            // move the pointer to hit a particular one.
            SceneObject* b = Widget("Button" + std::to_string(i), g, {static_cast<float>(i - 1) * 300.f, 0});
            b->SetActive(true);
            SceneObject* fx = Widget("Selected", b, {}, {100, 100});
            fx->SetActive(true);
            auto* button = b->AddComponent<ZBButton>();
            button->SetSelectEffect(fx->GetComponent<Image>());
        }
        auto* group = g->AddComponent<ZBButtonGroup>();
        // Runs before the group wakes, so a selection set here is already known when the group
        // prepares itself.
        if (configure) configure(*group);
        g->SetActive(true);
        Step();  // the group prepares itself before its first frame
        return group;
    }
    static bool ShowsSelected(ZBButton* b) { return b->SelectEffect()->Enabled(); }
    // The index must be 0, 1 or 2, the order in which Group created the buttons.
    ZBButton* Member(ZBButtonGroup& g, int i) { return g.Buttons()[static_cast<size_t>(i)].Get(); }
};

TEST_F(Kinds, AGroupSelectsItsFirstMemberUnlessOneIsPresetAndRaisesNothingForIt) {
    int raised = 0;
    ZBButtonGroup* g = Group();
    g->OnSelect.Add([&](ZBButton*) { ++raised; });
    EXPECT_EQ(g->CurrSelection(), Member(*g, 0));
    EXPECT_TRUE(ShowsSelected(Member(*g, 0)));
    EXPECT_FALSE(ShowsSelected(Member(*g, 1)));

    ZBButtonGroup* preset = Group([](ZBButtonGroup& group) {
        // With a selection already stored, the group keeps Button2 during its preparation instead
        // of falling back to its first member.
        group.currSelection = group.Owner().FindChild("Button2")->GetComponent<ZBButton>();
    });
    EXPECT_EQ(preset->CurrSelection()->Owner().Name(), "Button2");
    EXPECT_TRUE(ShowsSelected(preset->CurrSelection()));
    EXPECT_EQ(raised, 0);
}

TEST_F(Kinds, APressSelectsOnTheWayDownAndPressingTheSelectionAgainRaisesOnlyClicked) {
    ZBButtonGroup* g = Group();
    std::vector<std::string> selected;
    g->OnSelect.Add([&](ZBButton* b) { selected.push_back(b->Owner().Name()); });
    int clicks = 0;
    Member(*g, 0)->Clicked.Add([&](ZBButton*) { ++clicks; });

    MoveTo(kCentre + Vector2{300, 0});
    Press();  // not released yet
    EXPECT_EQ(g->CurrSelection(), Member(*g, 2));
    EXPECT_EQ(selected, (std::vector<std::string>{"Button2"}));
    EXPECT_FALSE(ShowsSelected(Member(*g, 0)));
    Release();

    // Selecting from code raises OnSelect as well, and that call is the source of the single
    // Button0 entry. The press that follows hits the current selection, so it adds a click but no
    // second entry.
    g->Select(Member(*g, 0));
    MoveTo(kCentre + Vector2{-300, 0});
    Press();
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selected, (std::vector<std::string>{"Button2", "Button0"}));

    g->SelectByName("Button0");  // the selection already: nothing
    EXPECT_EQ(selected.size(), 2u);
    g->SelectByName("Button1");
    EXPECT_EQ(g->CurrSelection(), Member(*g, 1));
}

TEST_F(Kinds, SelectionColoursFollowTheGroupsLook) {
    SceneObject* g = Widget("Colours", nullptr, {}, {600, 100}, false);
    for (int i = 0; i < 2; ++i) {
        SceneObject* b = Widget("C" + std::to_string(i), g, {static_cast<float>(i) * 200.f, 0});
        b->SetActive(true);
        b->AddComponent<ZBButton>();
    }
    auto* group = g->AddComponent<ZBButtonGroup>();
    group->buttonEffectSetting.useColorSelected = true;
    group->buttonEffectSetting.useColorUnselected = true;
    group->buttonEffectSetting.colorSelected = {1, 0.8f, 0, 1};
    group->buttonEffectSetting.colorUnselected = {0.5f, 0.5f, 0.5f, 1};
    g->SetActive(true);
    // Prepares the group directly instead of stepping a frame. With no preset the first button
    // becomes the selection, so it takes the selected colour and the second one the unselected
    // colour.
    group->Init();
    EXPECT_EQ(group->Buttons()[0]->Image()->GetColor(), (Color{1, 0.8f, 0, 1}));
    EXPECT_EQ(group->Buttons()[1]->Image()->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Kinds, ALanguagePressIsSeenByTheGroupBeforeTheLanguageIsStored) {
    UserSettings::SetLanguage("English");
    SceneObject* g = Widget("Languages", nullptr, {}, {600, 100}, false);
    SceneObject* english = Widget("Button", g, {300, 0});
    english->SetActive(true);
    // Setting the language after adding the component is early enough, because the parent is still
    // inactive. By the time the parent has been activated, the button's name has changed from
    // Button to its language.
    english->AddComponent<ZBButtonLanguage>()->language = "English";
    SceneObject* russian = Widget("Button", g);
    russian->SetActive(true);
    russian->AddComponent<ZBButtonLanguage>()->language = "Russian";
    auto* group = g->AddComponent<ZBButtonGroup>();
    g->SetActive(true);
    EXPECT_EQ(russian->Name(), "Russian");  // renamed when created, so the group can select by name
    // Makes English the selection, so the press on the Russian button is a real change and raises
    // OnSelect.
    group->SelectByName("English");
    // The stored language changes after the group's handlers ran. (Only English has texts in
    // this build, so storing Russian falls back to English with a warning: that is the trace.)
    bool storedBeforeHandler = true;
    // The flag starts out true and is overwritten only by the handler, so the check for false also
    // fails if the handler never ran.
    group->OnSelect.Add([&](ZBButton*) { storedBeforeHandler = h.Logs().Contains("Language 'Russian'"); });
    MoveTo(kCentre);
    Press();
    EXPECT_EQ(group->CurrSelection()->Owner().Name(), "Russian");
    EXPECT_FALSE(storedBeforeHandler);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Language 'Russian'"));
    Logged(LogLevel::Warning, "no term table for Russian");
}

// The button of the language in use refuses the pointer, yet the group can still select it from
// code. Its name equals its language, which is why the stored language can serve as the name to
// look for.
TEST_F(Kinds, TheCurrentLanguagesButtonTakesNoPointer) {
    UserSettings::SetLanguage("English");
    SceneObject* g = Widget("Languages", nullptr, {}, {600, 100}, false);
    SceneObject* english = Widget("Button", g);
    english->SetActive(true);
    auto* englishButton = english->AddComponent<ZBButtonLanguage>();
    englishButton->language = "English";
    auto* group = g->AddComponent<ZBButtonGroup>();
    g->SetActive(true);
    group->SelectByName(UserSettings::Language());
    int clicks = 0;
    englishButton->Clicked.Add([&](ZBButton*) { ++clicks; });
    MoveTo(kCentre);
    Press();
    Release();
    EXPECT_EQ(clicks, 0) << "a press on the language in use changes nothing, so it is not taken";
    EXPECT_EQ(group->CurrSelection(), englishButton) << "shown as the current one";
    // Interactable returns a callable condition, and the second pair of parentheses evaluates it.
    EXPECT_FALSE(englishButton->Interactable()());
}

TEST_F(Kinds, ASwitchFlipsOnEachPressAndWritingItRaisesNothing) {
    // The two state children are created in the configure step, before the switch wakes. With
    // switchOn set, StateOn is then the active one and StateOff is hidden.
    auto* s = MakeButton<ZBButtonSwitch>("Switch", {}, [this](ZBButtonSwitch& sw) {
        Widget("StateOn", &sw.Owner())->SetActive(true);
        Widget("StateOff", &sw.Owner())->SetActive(true);
        sw.switchOn = true;
    });
    std::vector<bool> raised;
    s->OnSwitch.Add([&](bool on) { raised.push_back(on); });
    EXPECT_TRUE(s->StateOn()->ActiveSelf());
    EXPECT_FALSE(s->StateOff()->ActiveSelf());

    // Writing the state changes the picture without raising OnSwitch. The switch is now off, so
    // the two presses below report true and then false and leave it off again.
    s->SetOn(false);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(s->StateOff()->ActiveSelf());

    MoveTo(kCentre);
    Press();
    Release();
    Press();
    Release();
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_FALSE(s->On());
    EXPECT_TRUE(s->StateOff()->ActiveSelf());
}

TEST_F(Kinds, AddressAndQuitButtonsAskThePlatform) {
    auto* url =
        MakeButton<ZBButtonURL>("Web", {-300, 0}, [](ZBButtonURL& b) { b.url = "https://example.org"; });
    auto* quit = MakeButton<ButtonQuit>("Quit", {300, 0});
    int clicks = 0;
    url->Clicked.Add([&](ZBButton*) { ++clicks; });
    quit->Clicked.Add([&](ZBButton*) { ++clicks; });
    // Calls the handler directly, without moving a pointer; the request is made on the way down,
    // with no release needed.
    url->OnPointerDown();
    EXPECT_EQ(Input::State().TakeUrlRequests(), (std::vector<std::string>{"https://example.org"}));
    // Blocked presses neither open nor quit.
    quit->SetClickable([] { return false; });
    quit->OnPointerDown();
    EXPECT_FALSE(Input::State().QuitRequested());
    quit->SetClickable({});
    quit->OnPointerDown();
    EXPECT_TRUE(Input::State().QuitRequested());
    EXPECT_EQ(clicks, 2);
    // Takes the quit request back, so that it does not stay set in the input state after this
    // test.
    Input::State().ClearQuitRequest();
}

}  // namespace
