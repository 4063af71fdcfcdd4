// The item widget: counts, the maximum, hiding at zero, uses and their flying sprite.

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Contexts.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/ItemState.h"
#include "ui/ItemView.h"
#include "ui/ZBButton.h"
#include "ui/ZBTooltip.h"

namespace {

using engine::SceneObject;

// Runs the item widget against a real ItemState and checks its texts, its visibility, refused uses
// and the sprite that flies to a target. The fixture binds the state and the tooltip in the
// project container, so the widgets and the test share one state. Tests build widgets with the
// Widget helper, change counts through the state or TryUse, and read the result at once; only the
// flight needs time to be stepped. The destructor fails a test that logged an error.
class ItemViewTest : public ::testing::Test {
protected:
    ItemViewTest() {
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // The bindings must exist before the first widget, whose injection takes its dependencies
        // from this container.
        C().Bind<ItemState>().AsSingle();
        C().Bind<RUzevivur::UI::ZBTooltip>().FromTemplate("UI/Tooltip").AsSingle();
        // The single instance that the widgets also receive, so acquiring through this pointer
        // reaches them.
        items = C().Resolve<ItemState*>();
        items->SetState(ItemState::DefaultState());
        target = SceneObject::Create("Target", canvas);
        target->AddComponent<engine::RectTransform>()->SetAnchoredPosition({600, 300});
        h.Step();
    }
    // The harness is a member and still alive in the destructor body, so the check covers the
    // whole test.
    ~ItemViewTest() override { EXPECT_EQ(h.Logs().Count(engine::LogLevel::Error), 0); }
    engine::DiContainer& C() { return engine::ProjectContext::Get().Container(); }

    /// A widget named after its item, with an icon, a count and a button, set up as asked.
    ItemView* Widget(const char* name, void (*configure)(ItemView&) = nullptr) {
        SceneObject* root = SceneObject::Create(name, canvas);
        // Stays inactive until the parts, the options and the injected objects are in place, so
        // activation meets a complete widget.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({150, 150});
        SceneObject* icon = SceneObject::Create("Icon", root);
        icon->AddComponent<engine::RectTransform>();
        icon->AddComponent<engine::Image>();
        SceneObject* nb = SceneObject::Create("Nb", root);
        nb->AddComponent<engine::RectTransform>();
        nb->AddComponent<engine::Text>();
        root->AddComponent<RUzevivur::UI::ZBButton>();
        ItemView* view = root->AddComponent<ItemView>();
        // Runs before injection and activation, so the options are set when the widget starts. As
        // a plain function pointer it accepts only lambdas that capture nothing.
        if (configure) configure(*view);
        C().InjectTree(*root);
        root->SetActive(true);
        return view;
    }
    std::string Nb(ItemView* v) const { return v->Nb()->GetText(); }

    engine::testing::Harness h;
    // Pointers to objects held by the scene or the container; the fixture deletes none of them.
    SceneObject* canvas = nullptr;
    SceneObject* target = nullptr;
    ItemState* items = nullptr;
};

TEST_F(ItemViewTest, CountsAndTheMaximum) {
    // Acquired before the widgets exist, so they must read the count when they start and not only
    // on events.
    items->Acquire(ItemId::Potion2);
    items->Acquire(ItemId::Potion2);
    ItemView* plain = Widget("Potion2");
    ItemView* bare = Widget("Potion2", [](ItemView& v) { v.hideXNb = true; });
    ItemView* max = Widget("Potion1", [](ItemView& v) {
        v.showMax = true;
        v.usable = true;
    });
    EXPECT_EQ(plain->Category, ItemCategory::Consumable);
    EXPECT_EQ(Nb(plain), "x2");
    EXPECT_EQ(Nb(bare), "2");
    EXPECT_EQ(Nb(max), "x0");
    // Three potions are the maximum. No frame is stepped, so the text must change with the event
    // itself.
    for (int i = 0; i < 3; ++i) items->Acquire(ItemId::Potion1);
    EXPECT_EQ(Nb(max), "MAX");  // the localised "Max", upper-cased
    EXPECT_TRUE(max->TryUse(target->GetTransform()));
    // The use took one of three, so the text leaves the maximum and shows a count again.
    EXPECT_EQ(Nb(max), "x2");

    // A unique item's count text is left alone.
    ItemView* flute = Widget("Flute");
    flute->Nb()->SetText("kept");
    items->Acquire(ItemId::Flute);
    EXPECT_EQ(Nb(flute), "kept");
}

TEST_F(ItemViewTest, HiddenAtZeroAndShownAgainOnAcquire) {
    ItemView* view = Widget("Clover", [](ItemView& v) { v.hideIfNone = true; });
    // The icon and the count are switched off and the button is disabled, while the widget itself
    // must go on listening to bring them back.
    EXPECT_FALSE(view->Icon()->Owner().ActiveSelf());
    EXPECT_FALSE(view->Nb()->Owner().ActiveSelf());
    EXPECT_FALSE(view->Btn()->Enabled());
    items->Acquire(ItemId::Clover);
    EXPECT_TRUE(view->Icon()->Owner().ActiveSelf());
    EXPECT_TRUE(view->Nb()->Owner().ActiveSelf());
    EXPECT_TRUE(view->Btn()->Enabled());
    EXPECT_EQ(Nb(view), "x1");
}

TEST_F(ItemViewTest, UsesAtZeroAreRefused) {
    // The quiet widget has to come first: once the loud one has played the sound, the check for
    // silence could no longer tell them apart.
    ItemView* quiet = Widget("Potion3", [](ItemView& v) { v.usable = true; });
    EXPECT_FALSE(quiet->TryUse(target->GetTransform()));
    EXPECT_FALSE(engine::AudioSystem::Current().IsPlaying("Denied"));
    ItemView* loud = Widget("Potion3", [](ItemView& v) {
        v.usable = true;
        v.displayDenied = true;
    });
    EXPECT_FALSE(loud->TryUse(target->GetTransform()));
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("Denied"));
    // A refused use takes nothing from the count and starts no flight.
    EXPECT_EQ(items->Get(ItemId::Potion3), 0);
    EXPECT_FALSE(loud->ItemUsedAnim()->ActiveSelf());
}

TEST_F(ItemViewTest, TwoQuickUsesFlyTwiceFromTheWidget) {
    // Three potions, so that both uses succeed and one is left to check at the end.
    for (int i = 0; i < 3; ++i) items->Acquire(ItemId::Potion1);
    ItemView* view = Widget("Potion1", [](ItemView& v) { v.usable = true; });
    // One sprite object serves every use of this widget. It already has its picture but stays
    // hidden until the first use.
    SceneObject* flying = view->ItemUsedAnim();
    ASSERT_NE(flying, nullptr);
    EXPECT_FALSE(flying->ActiveSelf());
    EXPECT_NE(flying->GetComponent<engine::SpriteRenderer>()->GetSprite(), nullptr);
    // The two ends of the flight, stored before it starts, so that the distances below have fixed
    // points to measure from.
    const engine::Vector3 from = view->GetTransform().Position();
    const engine::Vector3 to = target->GetTransform().Position();

    ASSERT_TRUE(view->TryUse(target->GetTransform()));
    h.StepSeconds(0.07f);
    EXPECT_TRUE(flying->ActiveSelf());
    EXPECT_GT(engine::Vector3::Distance(flying->GetTransform().Position(), from), 0.01f);  // on its way
    // The second use comes while the first flight is still under way and must start the same
    // sprite again from the widget.
    ASSERT_TRUE(view->TryUse(target->GetTransform()));
    EXPECT_LT(engine::Vector3::Distance(flying->GetTransform().Position(), from),
              1e-4f);  // back at the widget
    // Now 0.17 s after the first use but only 0.1 s after the second, so the sprite has to follow
    // the second one's time.
    h.StepSeconds(0.1f);
    EXPECT_TRUE(flying->ActiveSelf());  // the first flight's end no longer hides it
    EXPECT_LT(engine::Vector3::Distance(flying->GetTransform().Position(), to),
              engine::Vector3::Distance(from, to) * 0.5f);  // most of the way to the target
    // 0.2 s after the second use its flight is over and the sprite is hidden.
    h.StepSeconds(0.1f);
    EXPECT_FALSE(flying->ActiveSelf());
    EXPECT_EQ(items->Get(ItemId::Potion1), 1);
    EXPECT_EQ(Nb(view), "x1");
}

TEST_F(ItemViewTest, ASlotWaitsForItsItem) {
    // Comes from the template and not from the Widget helper, so this also checks that the
    // template has the parts the view needs.
    SceneObject* slot = C().Instantiate("UI/ItemView", canvas);
    ASSERT_NE(slot, nullptr);
    ItemView* view = slot->GetComponent<ItemView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Nb(), nullptr);
    ASSERT_NE(view->Title(), nullptr);
    EXPECT_EQ(view->Icon()->Owner().Name(), "Icon");
    EXPECT_EQ(Nb(view), "");  // nothing of its own until an item is given
    items->Acquire(ItemId::PetFood);
    EXPECT_EQ(Nb(view), "");  // a unique placeholder: refreshes change nothing
    // The food was acquired earlier, so giving the id must show the present count at once, without
    // waiting for another event.
    view->SetId(ItemId::PetFood);
    EXPECT_EQ(Nb(view), "x1");
}

}  // namespace
