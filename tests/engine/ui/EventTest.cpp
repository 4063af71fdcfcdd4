/*
 * Checks which pointer events reach which widgets, and in what order, for mouse, touch, focus
 * changes and presses made from code. Probe buttons write lines such as "A:Down" into one shared
 * journal, and most tests compare it whole, so an extra, missing or reordered event fails them.
 * Input normally goes through the fixture's platform and is handled when a frame is stepped. One
 * test puts the real SDL event queue in that path, and others call the event system directly.
 */
#include <algorithm>
#include <functional>
#include <map>

#include <SDL.h>

#include "UiFixture.h"
#include "engine/app/SdlPlatform.h"
#include "engine/testing/AllocationCount.h"

using namespace engine;
using uitest::Journal;
using uitest::Probe;
using uitest::UiFixture;
using engine::testing::AllocationCount;

namespace {

using Lines = std::vector<std::string>;

class Events : public UiFixture {
protected:
    // The canvas is 1920x1080 at 1x: canvas units are pixels, the centre is (960, 540).
    static constexpr Vector2 kCentre{960, 540};
};

TEST_F(Events, APressOnAnOverlayBlocksTheWidgetBelow) {
    Button(root, "Button", {0, 0});
    RectTransform* overlay = Widget(root, "Overlay", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});  // drawn later: on top
    ClickAt(kCentre);
    // The overlay takes the hit but has no probe, so a blocked click leaves the journal empty.
    EXPECT_EQ(Journal(), Lines{});

    // Without its raycast target the overlay no longer blocks.
    overlay->Owner().GetComponent<Image>()->SetRaycastTarget(false);
    MoveTo({0, 0});
    ClickAt(kCentre);
    EXPECT_EQ(Journal(), (Lines{"Button:Enter", "Button:Down", "Button:Up", "Button:Click"}));
}

TEST_F(Events, APointerRestingOverWidgetsAllocatesNothingPerFrame) {
    Probe* outer = Button(root, "Outer", {0, 0}, {400, 400});
    Button(&outer->Owner(), "Inner", {0, 0}, {100, 100});
    MoveTo(kCentre);
    // Frames run first, so that work done only when the pointer arrives is over before counting
    // starts.
    Step(3);
    AllocationCount allocations;
    if (!allocations.Available()) GTEST_SKIP() << "allocations are counted in the sanitizer build";
    // Calls the event system alone, since a full step would also count allocations made elsewhere
    // in the frame.
    for (int i = 0; i < 10; ++i) Ui().Events().Process();
    EXPECT_EQ(allocations.Count(), 0);
    // Confirms that a widget really was hovered; over empty space a count of zero would prove
    // little.
    EXPECT_TRUE(Ui().Events().IsPointerOverWidget());
}

TEST_F(Events, ClickNeedsTheReleaseOverThePressedWidgetButUpAlwaysComes) {
    Button(root, "A", {-300, 0});
    Button(root, "B", {300, 0});
    MoveTo(kCentre + Vector2{-300, 0});
    Press();
    MoveTo(kCentre + Vector2{300, 0});
    Release();
    // Up goes to A, the widget that was pressed, although the pointer is now over B. B gets
    // neither Down nor Up, and no Click follows because press and release were over different
    // widgets.
    EXPECT_EQ(Journal(), (Lines{"A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Up"}));
}

// Alt-tabbing away with the button held over a widget: the press is cancelled, nothing is
// clicked, and the release that comes once the window is back does nothing either.
TEST_F(Events, AFocusLossWhileTheButtonIsHeldClicksNothing) {
    Button(root, "A", {0, 0});
    MoveTo(kCentre);
    Press();
    h.SetFocus(false);
    Step();
    h.SetFocus(true);
    Step();
    Release();
    // Losing focus ends both the hover and the press. The second Enter comes from the pointer
    // still resting on A when focus returns, and the late release adds no Up because the press was
    // already cancelled.
    EXPECT_EQ(Journal(), (Lines{"A:Enter", "A:Down", "A:Exit", "A:Cancel", "A:Enter"}));
}

TEST_F(Events, AFocusLossThroughTheSdlBackendClicksNothing) {
    // Read before the backend opens and set again afterwards, so the rest of the test keeps the
    // data folder it started with.
    auto dataFolder = Paths::DataFolder();
    SdlPlatform sdl;
    AppConfig config;
    config.windowWidth = 640;
    config.windowHeight = 360;
    config.vsync = false;
    if (!sdl.Open(config)) GTEST_SKIP() << "no SDL video driver here";
    Paths::SetDataFolder(dataFolder);
    Button(root, "A", {0, 0});
    MoveTo(kCentre);
    // Each frame reads the real SDL queue; the pointer and screen stay the fixture's.
    auto frame = [&](std::initializer_list<SDL_Event> events) {
        // The elements of an initializer list are const and SDL_PushEvent takes a non-const
        // pointer, so each event is copied first.
        for (SDL_Event e : events) SDL_PushEvent(&e);
        int w = screenW, hh = screenH;
        // The order matters: the SDL events are read first, then the fixture's screen size and
        // pointer overwrite whatever the real 640x360 window reported, which keeps the pointer on
        // the button.
        h.Platform().Push([&sdl, w, hh](InputState& in) {
            sdl.PollEvents(in);
            in.OnScreenSize(w, hh);
            in.OnPointer(kCentre);
        });
        h.Step();
    };
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event gained = lost;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
    frame({down});
    frame({lost});
    // The release arrives in the same frame as the regained focus, so the press must have been
    // cancelled already when focus was lost.
    frame({gained, up});
    // An empty frame gives a late Up or Click the chance to show itself.
    frame({});
    Lines journal = Journal();
    // Kinds of event are counted instead of comparing the whole list, so Enter and Exit lines
    // caused by the focus changes do not matter.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A:Click"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A:Up"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A:Cancel"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A:Down"), 1);
}

TEST_F(Events, EnterAndExitComeInPairs) {
    Probe* outer = Button(root, "Outer", {0, 0}, {400, 400});
    Probe* inner = Button(&outer->Owner(), "Inner", {0, 0}, {100, 100});
    Probe* side = Button(root, "Side", {600, 0});
    MoveTo(kCentre + Vector2{150, 0});  // outer only
    MoveTo(kCentre);                    // inner, still inside outer
    MoveTo(kCentre + Vector2{600, 0});  // side
    // Switched off while hovered: its exit waits until it can receive again.
    side->SetEnabled(false);
    MoveTo(kCentre + Vector2{150, 0});
    MoveTo({5, 5});
    side->SetEnabled(true);
    Step();
    // Destroyed while hovered: nothing owed.
    MoveTo(kCentre);
    h.GetWorld().Destroy(&inner->Owner());
    Step();
    MoveTo({5, 5});

    // Leaving nested widgets reports the child before its parent, and entering a child does not
    // exit the parent. Side's Exit appears only after it is enabled again, later than an Enter and
    // Exit of Outer. The destroyed Inner gets no second Exit.
    EXPECT_EQ(Journal(), (Lines{"Outer:Enter", "Inner:Enter", "Inner:Exit", "Outer:Exit", "Side:Enter", "Outer:Enter",
                                "Outer:Exit", "Side:Exit", "Outer:Enter", "Inner:Enter", "Outer:Exit"}));
    // Replays the journal per widget: the balance may only alternate between 0 and 1, so neither a
    // doubled Enter nor an Exit without an Enter passes. Inner ends at 1 because it was destroyed
    // while hovered, so the final balances are not checked.
    std::map<std::string, int> balance;
    for (auto& line : Journal()) {
        auto colon = line.find(':');
        int& b = balance[line.substr(0, colon)];
        b += line.substr(colon + 1) == "Enter" ? 1 : -1;
        EXPECT_GE(b, 0) << line;
        EXPECT_LE(b, 1) << line;
    }
}

TEST_F(Events, DisabledOrNonInteractableGroupsReceiveNothingButStillBlock) {
    Button(root, "Below", {0, 0}, {300, 300});
    // The panel has no image of its own, so only Top can block the pointer on the group's behalf.
    SceneObject* group = &Widget(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200}, false)->Owner();
    auto* cg = group->AddComponent<CanvasGroup>();
    Probe* top = Button(group, "Top", {0, 0});

    struct Case {
        const char* what;
        std::function<void()> set, reset;
    };
    const Case cases[] = {
        {"group not interactable", [&] { cg->SetInteractable(false); }, [&] { cg->SetInteractable(true); }},
        {"handler disabled", [&] { top->SetEnabled(false); }, [&] { top->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        Journal().clear();
        c.set();
        ClickAt(kCentre);
        EXPECT_TRUE(ui::CanReceive(top) == false) << c.what;
        EXPECT_TRUE(EventSystem::Current().Press(top->Owner()) == false) << c.what;
        EXPECT_EQ(Journal(), Lines{}) << c.what;  // and Below is blocked by Top's image
        // The pointer leaves before the widget can receive again; otherwise the reset would find
        // it hovering over Top.
        MoveTo({5, 5});
        c.reset();
        Step();
    }
    // A group that does not block raycasts lets the pointer through to the widget below.
    Journal().clear();
    cg->SetBlocksRaycasts(false);
    ClickAt(kCentre);
    EXPECT_EQ(Journal(), (Lines{"Below:Enter", "Below:Down", "Below:Up", "Below:Click"}));
}

TEST_F(Events, ButtonsCanBePressedFromCode) {
    Probe* b = Button(root, "B", {0, 0});
    // The label has no handler and no widget, so the press has to climb to its parent. No pointer
    // is involved, hence no Enter in the journal.
    SceneObject* label = SceneObject::Create("Label", &b->Owner());
    EXPECT_TRUE(EventSystem::Current().Press(*label));  // bubbles to the button
    EXPECT_EQ(Journal(), (Lines{"B:Down", "B:Up", "B:Click"}));
    EXPECT_TRUE(b->lastFromCode);
}

TEST_F(Events, TouchesPressAndLeaveWithTheirFinger) {
    Button(root, "B", {0, 0});
    EventSystem& es = EventSystem::Current();
    es.FeedTouch({3, kCentre, TouchPoint::Phase::Began});
    Step();
    // A shift of 2 pixels between touch and lift must still count as a click.
    es.FeedTouch({3, kCentre + Vector2{2, 0}, TouchPoint::Phase::Moved});
    Step();
    es.FeedTouch({3, kCentre + Vector2{2, 0}, TouchPoint::Phase::Ended});
    Step();
    // Unlike a mouse, a lifted finger leaves no pointer behind, so Exit follows the click.
    EXPECT_EQ(Journal(), (Lines{"B:Enter", "B:Down", "B:Up", "B:Click", "B:Exit"}));
}

TEST_F(Events, AHandlerThatDestroysItsWidgetIsSafe) {
    // The press destroys the button at once; up and click must not reach freed memory.
    class Destroyer : public Probe {
    public:
        void OnPointerDown(PointerEventData& d) override {
            // The base handler must run first: it writes the journal line, and after the next
            // statement this object is gone, so nothing here may touch a member any more.
            Probe::OnPointerDown(d);
            World::Current().DestroyImmediate(&Owner());
        }
    };
    SceneObject* o = &Widget(root, "D", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100})->Owner();
    o->AddComponent<Destroyer>();
    ClickAt(kCentre);
    // Up, Click and Exit are all dropped once their target no longer exists.
    EXPECT_EQ(Journal(), (Lines{"D:Enter", "D:Down"}));
}

}  // namespace
