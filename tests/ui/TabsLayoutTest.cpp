/*
 * Checks a tab strip with paging buttons, the helpers that lay elements out in rows, columns and
 * fans, the side chosen for a card back, and a rectangle that follows another's size. The Tabs
 * fixture builds a whole strip while its root is inactive, lets the test configure it, then wakes
 * it; tests drive it by pointer or by direct calls and read the pages and button looks. The
 * Layouts fixture makes plain elements on the canvas, passes them to the helpers as displays and
 * reads back their positions and angles.
 */
#include "UiKitFixture.h"
#include "ui/CardBackSetter.h"
#include "ui/SizeTracker.h"
#include "ui/TabSystem.h"
#include "ui/UIHelper.h"

using namespace engine;
using namespace RUzevivur;
using namespace RUzevivur::UI;

namespace {

class Tabs : public uikit::UiKitTest {
protected:
    /// Three tabs (buttons with on/off children and a page each), a cursor and paging buttons.
    TabSystem* Make(const std::function<void(TabSystem&)>& configure = {}) {
        // The root stays inactive until the last step, so the tab system wakes with its tabs,
        // cursor and paging buttons already assigned.
        SceneObject* root = Widget("Tabs", nullptr, {}, {1200, 800}, false);
        auto* tabs = root->AddComponent<TabSystem>();
        for (int i = 0; i < 3; ++i) {
            // The buttons stand at x = -250, 0 and 250.
            ZBButton* b =
                Button("Tab" + std::to_string(i), root, {static_cast<float>(i) * 250.f - 250.f, 300});
            SceneObject* page = Widget("Page" + std::to_string(i), root, {0, -50}, {1000, 500}, false);
            // Every page starts active, so a hidden page in a test was hidden by the tab system.
            page->SetActive(true);
            tabs->tabs.push_back({b, page});
        }
        cursor = Widget("Cursor", root, {0, 240}, {200, 10}, false);
        cursor->SetActive(true);
        tabs->cursor = cursor;
        tabs->prev = Button("Prev", root, {-500, -400});
        tabs->next = Button("Next", root, {500, -400});
        if (configure) configure(*tabs);
        root->SetActive(true);
        return tabs;
    }
    ZBButton* Button(const std::string& name, SceneObject* parent, Vector2 pos) {
        SceneObject* o = Widget(name, parent, pos);
        Widget("StateOn", o, {}, {10, 10}, false)->SetActive(true);
        // Left inactive, so a new button starts with its on look only.
        Widget("StateOff", o, {}, {10, 10}, false);
        o->SetActive(true);
        return o->AddComponent<ZBButton>();
    }
    // True only when exactly the on look shows; a button with both looks active counts as off.
    static bool On(ZBButton* b) { return b->StateOn()->ActiveSelf() && !b->StateOff()->ActiveSelf(); }
    static bool Shown(const ButtonTabStru& t) { return t.tab->ActiveSelf(); }
    // Holds for direct children of the centred root, where canvas units are pixels. Next at (500,
    // -400) gives (960 + 500, 540 - 400) = (1460, 140).
    Vector2 Pixel(ZBButton* b) { return kCentre + b->Rect()->AnchoredPosition(); }

    SceneObject* cursor = nullptr;
};

TEST_F(Tabs, TheFirstTabIsChosenWhenCreatedAndPagingWalksToTheEnd) {
    int switched = 0;
    TabSystem* t = Make();
    // Subscribed after the strip has woken, so the choice of the first tab is not counted.
    t->Switched.Add([&] { ++switched; });
    const auto& tabs = t->Tabs();
    EXPECT_TRUE(Shown(tabs[0]));
    EXPECT_FALSE(Shown(tabs[1]));
    EXPECT_FALSE(Shown(tabs[2]));
    EXPECT_TRUE(On(tabs[0].btn.Get()));
    EXPECT_FALSE(On(tabs[1].btn.Get()));
    EXPECT_FALSE(On(t->Prev()));
    // Interactable returns a condition, and the second pair of brackets evaluates it. The look and
    // the condition are checked separately because the condition is what blocks a press.
    EXPECT_FALSE(t->Prev()->Interactable()());
    EXPECT_TRUE(On(t->Next()));
    EXPECT_EQ(t->CurrTab(), tabs[0]);

    // A player pages with the next button: on the press, not the release.
    for (int i = 0; i < 2; ++i) {
        MoveTo(Pixel(t->Next()));
        Press();
        Release();
    }
    // Two presses walk from 0 to 1 to 2, with one event for each change.
    EXPECT_EQ(switched, 2);
    EXPECT_EQ(t->CurrIndex(), 2);
    EXPECT_TRUE(Shown(tabs[2]));
    EXPECT_FALSE(Shown(tabs[0]));
    EXPECT_FALSE(On(t->Next()));
    EXPECT_FALSE(t->Next()->Interactable()());
    // The last tab: a further press on next does nothing.
    Press();
    Release();
    EXPECT_EQ(t->CurrIndex(), 2);
    // Cursor and tab buttons share a parent, so their local x values can be compared directly;
    // here both are 250.
    EXPECT_FLOAT_EQ(cursor->GetTransform().LocalPosition().x, tabs[2].btn->GetTransform().LocalPosition().x);

    // Valid indexes are 0 to 2. A switch outside them changes nothing and raises no event, even
    // when the event is asked for.
    t->Switch(3, true);
    t->Switch(-1, true);
    EXPECT_EQ(t->CurrIndex(), 2);
    EXPECT_EQ(switched, 2);
}

TEST_F(Tabs, ClickingATabChoosesItAndRaisesBothEvents) {
    TabSystem* t = Make();
    std::vector<std::string> events;
    t->Switched.Add([&] { events.push_back("Switched"); });
    t->ClickedTab.Add([&] { events.push_back("ClickedTab"); });
    MoveTo(Pixel(t->Tabs()[1].btn.Get()));
    // No release follows, so the tab has to change on the press.
    Press();
    EXPECT_EQ(t->CurrIndex(), 1);
    // Switched comes first, so a ClickedTab handler already sees the new tab as current.
    EXPECT_EQ(events, (std::vector<std::string>{"Switched", "ClickedTab"}));
    EXPECT_TRUE(On(t->Prev()));
    EXPECT_TRUE(On(t->Next()));
    // Switching from code raises only Switched, and only when asked.
    t->Switch(0, false);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Tabs, WithoutPagingBothPagingButtonsAreOff) {
    TabSystem* t = Make();
    // The middle tab would have both paging buttons on, so their off look can only come from the
    // paging switch.
    t->Switch(1, false);
    t->SetPageSystemOn(false);
    EXPECT_FALSE(On(t->Prev()));
    EXPECT_FALSE(On(t->Next()));
    EXPECT_FALSE(t->Next()->Interactable()());
}

TEST_F(Tabs, APagingButtonThatOutlivesItsTabSystemIsSafe) {
    TabSystem* t = Make();
    ZBButton* next = t->Next();
    // Moved out of the strip first, or destroying the root would take the button with it. The
    // condition must then answer false without its tab system.
    next->Owner().SetParent(canvasObject);
    h.GetWorld().Destroy(&t->Owner());
    Step();
    EXPECT_FALSE(next->Interactable()());
    next->OnPointerDown();  // nothing subscribed is left to call
    SUCCEED();
}

class Layouts : public uikit::UiKitTest {
protected:
    std::vector<ZBUIElement*> Elements(int n) {
        std::vector<ZBUIElement*> out;
        for (int i = 0; i < n; ++i) {
            SceneObject* o = Widget("E" + std::to_string(i), nullptr, {0, 0}, {50, 50});
            out.push_back(o->AddComponent<ZBUIElement>());
            o->SetActive(true);
        }
        return out;
    }
    static std::vector<IDisplay*> Displays(const std::vector<ZBUIElement*>& list) {
        // A vector of element pointers does not convert to one of display pointers, so each
        // pointer is converted while copying.
        return std::vector<IDisplay*>(list.begin(), list.end());
    }
};

TEST_F(Layouts, ARowCentresTheActiveElementsAndRecordsThemAsOrigins) {
    auto list = Elements(4);
    list[1]->Disable();
    auto displays = Displays(list);
    // Three active elements at a spacing of 100 span 200, so they stand at -100, 0 and 100. The
    // disabled one takes no slot and stays where it was.
    UIHelper::DistributeX(displays, 100, {0, 20}, false);
    EXPECT_EQ(list[0]->Rect()->AnchoredPosition(), (Vector2{-100, 20}));
    EXPECT_EQ(list[2]->Rect()->AnchoredPosition(), (Vector2{0, 20}));
    EXPECT_EQ(list[3]->Rect()->AnchoredPosition(), (Vector2{100, 20}));
    EXPECT_EQ(list[1]->Rect()->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(list[3]->Display().AnchoredPosOrigin(), (Vector2{100, 20}));

    UIHelper::DistributeY(displays, 60, {0, 0}, false, true);  // every element, the first on top
    // All four now count: three gaps of 60 make 180, so the column runs from 90 down to -90.
    EXPECT_EQ(list[0]->Rect()->AnchoredPosition(), (Vector2{0, 90}));
    EXPECT_EQ(list[3]->Rect()->AnchoredPosition(), (Vector2{0, -90}));
}

TEST_F(Layouts, AFanLeansItsEndsAndRaisesItsMiddle) {
    auto list = Elements(3);
    auto displays = Displays(list);
    // The curve rises from 0 at the ends to 1 in the middle. With a height of 40, the ends sit 40
    // below the middle card.
    AnimationCurve arc({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    UIHelper::DistributeInArc(displays, {200, 40}, arc, 3, 0.5f, false, {0, 0});
    auto angle = [](ZBUIElement* e) {
        // Angles read back from 0 to 360, so a lean of -3 arrives as 357 and 357 - 360 restores
        // the sign.
        float z = e->GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    EXPECT_NEAR(angle(list[0]), 3.f, 1e-3f);
    EXPECT_NEAR(angle(list[1]), 0.f, 1e-3f);
    EXPECT_NEAR(angle(list[2]), -3.f, 1e-3f);
    EXPECT_EQ(list[0]->Rect()->AnchoredPosition(), (Vector2{-200, -40}));
    EXPECT_EQ(list[1]->Rect()->AnchoredPosition(), (Vector2{0, 0}));

    // A lone card stands straight where the middle of a fan would.
    auto lone = Elements(1);
    auto loneDisplays = Displays(lone);
    UIHelper::DistributeInArc(loneDisplays, {200, 40}, arc, 3, 0.5f, false, {10, 0});
    EXPECT_EQ(lone[0]->Rect()->AnchoredPosition(), (Vector2{10, 0}));
    EXPECT_NEAR(angle(lone[0]), 0.f, 1e-3f);
}

TEST_F(Layouts, ATweenedRowMovesOnlyAlongX) {
    auto list = Elements(2);
    list[0]->Rect()->SetAnchoredPosition({0, 70});
    auto displays = Displays(list);
    UIHelper::DistributeX(displays, 300, {0, 0}, true);
    StepSeconds(0.75f);
    // Two elements 300 apart stand at -150 and 150. The row was given y 0, yet the first element
    // keeps its own 70.
    EXPECT_NEAR(list[0]->Rect()->AnchoredPosition().x, -150.f, 1e-3f);
    EXPECT_NEAR(list[0]->Rect()->AnchoredPosition().y, 70.f, 1e-3f);
}

TEST_F(Layouts, ACardBackPicksItsSideByWhereItStands) {
    struct Case {
        float x;
        CardBackSetter::Orientation side;
    };
    for (Case c :
         {Case{0.5f, CardBackSetter::Orientation::Center}, Case{2, CardBackSetter::Orientation::Right},
          Case{-2, CardBackSetter::Orientation::Left}, Case{-0.99f, CardBackSetter::Orientation::Center}})
        EXPECT_EQ(CardBackSetter::SideAt(c.x), c.side) << c.x;
}

TEST_F(Layouts, ASizeTrackerFollowsItsSourceWithItsOffsets) {
    SceneObject* src = Widget("Source", nullptr, {}, {300, 100}, false);
    src->SetActive(true);
    SceneObject* o = Widget("Frame", nullptr, {}, {10, 10}, false);
    auto* tracker = o->AddComponent<SizeTracker>();
    tracker->source = src->GetComponent<RectTransform>();
    tracker->offsetLeft = -10;
    tracker->offsetRight = 10;
    tracker->offsetTop = 5;
    tracker->offsetBottom = -5;
    o->SetActive(true);
    // Each side moves by its own offset: 300 + 10 + 10 = 320 wide and 100 + 5 + 5 = 110 high. No
    // frame is stepped, so the size must be right on waking.
    EXPECT_EQ(o->GetComponent<RectTransform>()->Size(), (Vector2{320, 110}));
}

}  // namespace
