// Buying: buy buttons take the price from the purse in its currency tier or refuse it, top menus
// hold the interface during an upgrade in real time, scene buttons navigate, show-hide buttons
// reverse their move.

#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "library/IScenesManager.h"
#include "state/Money.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "map/ChapterManager.h"
#include "ui/ButtonBuy.h"
#include "ui/ButtonNavigate.h"
#include "ui/ButtonShowHide.h"
#include "ui/TopMenu.h"
#include "ui/UISettings.h"

namespace gametest {
namespace {

using namespace RUzevivur;
using namespace RUzevivur::UI;
using engine::SceneObject;

/// A buy button that counts refused presses.
class CountingBuy : public ButtonBuy {
    ENGINE_TYPE(CountingBuy, ButtonBuy)
public:
    // Starts at 0 for each new button and rises once per onCantTryBuy call, so a test can tell a
    // press that was refused from one that never reached the button.
    int cantTry = 0;

protected:
    void onCantTryBuy() override { ++cantTry; }
};
ENGINE_REGISTER(CountingBuy)

/// A top menu whose upgrade raises a level.
class LevelMenu : public TopMenu {
    ENGINE_TYPE(LevelMenu, TopMenu)
public:
    // Starts at 1 to match the "1" that the menu test writes into the value text.
    int level = 1;

protected:
    // The menu calls this during an upgrade, some time after the price is paid. The level rises
    // even when there is no value text to write to, so level and text can be checked apart.
    void updateValue() override {
        ++level;
        if (engine::Text* t = UpgradeValue()) t->SetText(std::to_string(level));
    }
};
ENGINE_REGISTER(LevelMenu)

class Shop : public GameTest {
protected:
    Shop() {
        // The bindings go in before Money is resolved from the same container; the tests then
        // share this one purse with the buttons injected from it.
        BindShared();
        money = C().Resolve<resources::Money*>();
    }
    /// An inactive widget under `parent` (the canvas when none).
    SceneObject* Widget(const std::string& name, SceneObject* parent = nullptr, engine::Vector2 pos = {},
                        engine::Vector2 size = {200, 90}, bool image = true) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : CanvasRoot());
        // Switched off before any component is added, so nothing wakes half filled. Whoever calls
        // this has to switch the object on, as BuyButton does for each child look.
        o->SetActive(false);
        auto* r = o->AddComponent<engine::RectTransform>();
        r->SetAnchoredPosition(pos);
        r->SetSizeDelta(size);
        if (image) o->AddComponent<engine::Image>();
        return o;
    }
    /// A buy button with its on and off looks and a sold-out view, injected and awake.
    template <typename T = CountingBuy>
    T* BuyButton(float price, SceneObject* parent = nullptr, std::function<void(T&)> configure = {}) {
        SceneObject* o = Widget("Buy", parent, {0, -200});
        // The children exist before the button component is added, so the button finds its looks
        // when it wakes.
        for (const char* child : {"StateOn", "StateOff", "SoldOut", "Content"})
            Widget(child, o)->SetActive(true);
        T* b = o->AddComponent<T>();
        // The order matters here: settings first, then injection, then activation, so that the
        // button wakes with both its options and its purse. The price follows on the awake button,
        // and one frame passes before a test looks at it.
        if (configure) configure(*b);
        C().InjectTree(*o);
        o->SetActive(true);
        b->SetPrice(price);
        Step();
        return b;
    }
    // On and Off read two separate children, and neither implies the other. Tests check both where
    // a button showing two looks at once, or none, would be an error.
    bool On(ButtonBuy& b) { return b.Owner().FindChild("StateOn")->ActiveSelf(); }
    bool Off(ButtonBuy& b) { return b.Owner().FindChild("StateOff")->ActiveSelf(); }
    void Press(ZBButton& b) {
        // The handler is called directly, so neither the widget's place on the canvas nor what
        // overlaps it matters. There is no release: a purchase has to happen on the press alone.
        b.OnPointerDown();
        Step();
    }

    resources::Money* money = nullptr;
};

TEST_F(Shop, BuyButtonShowsThePriceInItsTierAndTakesIt) {
    money->SetValue(1500);
    CountingBuy* b = BuyButton(1500);
    resources::MoneyBox* box = b->GetMoneyBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Owner().IsChildOf(b->Owner()));
    // 1500 lies in the thousands tier, so it reads as 1500 / 1000 = 1.5 beside icon 1.
    EXPECT_EQ(box->Text()->GetText(), "1.5");
    EXPECT_EQ(box->Icon()->GetSprite()->ResourcePath(), "Sprites/Resources/moneyBig1");
    EXPECT_TRUE(On(*b));
    EXPECT_FALSE(Off(*b));

    // Three counters separate the outcomes of a press: Clicked for the press itself, Bought for a
    // sale, and Denied for a purse that was too small.
    int bought = 0, clicked = 0, denied = 0;
    b->Bought.Add([&](ButtonBuy*) { ++bought; });
    b->Clicked.Add([&](ZBButton*) { ++clicked; });
    money->Denied.Add([&] { ++denied; });
    Press(*b);
    EXPECT_EQ(bought, 1);
    EXPECT_FLOAT_EQ(money->Value(), 0);  // a price equal to the purse leaves 0
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("Buy"));
    EXPECT_FALSE(On(*b));  // the purse changed: the button shows it cannot buy any more
    EXPECT_TRUE(Off(*b));

    // The purse now holds 0 against a price of 1500. The press still counts as a click, but it
    // ends in Denied instead of a second sale.
    Press(*b);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(denied, 1);
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("Denied"));
    EXPECT_FLOAT_EQ(money->Value(), 0);
}

TEST_F(Shop, TheTierOfAPriceAndAPurseJustShortOfIt) {
    // One short of the price. Both numbers are below 2^24, so a float holds them exactly, and the
    // float comparison here tolerates about 0.5, which is too little to hide a missing 1.
    money->SetValue(1999999);
    CountingBuy* b = BuyButton(2000000);
    EXPECT_EQ(b->GetMoneyBox()->Text()->GetText(), "2");
    EXPECT_EQ(b->GetMoneyBox()->Icon()->GetSprite()->ResourcePath(), "Sprites/Resources/moneyBig2");
    EXPECT_FALSE(b->CanBuy());
    EXPECT_FALSE(b->TryBuy());
    EXPECT_FLOAT_EQ(money->Value(), 1999999);
    // 1999999 + 1 reaches the price exactly. No frame is stepped before the look is read, so the
    // button must react to the purse's change itself and not on a later update.
    money->Increase(1);
    EXPECT_TRUE(On(*b));  // the view follows the purse
    EXPECT_TRUE(b->TryBuy());
    EXPECT_FLOAT_EQ(money->Value(), 0);
}

// Prices shown together read in the list's highest tier with the tier below as decimals, so
// their order shows in their numbers; a list of one tier, a sold-out card and an amount under the
// list's two highest tiers keep the plain text of their own tier.
TEST_F(Shop, PricesOfMixedTiersReadInTheListsHighestTier) {
    struct Shown {
        float price;
        const char* text;
        // The tier number that ends the icon's sprite path: 0 for plain amounts, 1 for thousands,
        // 2 for millions.
        int icon;
    };
    struct Case {
        const char* name;
        std::vector<Shown> list;
    };
    // In the first list 2000 sets the thousands tier, so 402 reads 402 / 1000 = 0.402. In the
    // third, 2000000 sets the millions tier: 3000 is one tier below and reads 0.003, while 5 is
    // two tiers below and stays "5" with icon 0.
    const Case cases[] = {
        {"copper beside silver", {{402, "0.402", 1}, {2000, "2", 1}, {2402, "2.402", 1}}},
        {"one tier only", {{402, "402", 0}, {35, "35", 0}}},
        {"copper under a gold list", {{5, "5", 0}, {3000, "0.003", 2}, {2000000, "2", 2}}},
        {"a box on its own", {{1500, "1.5", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::Ref<ButtonBuy>> buttons;
        // Buttons of earlier cases stay in the scene, but only those in this vector count as the
        // list.
        for (const Shown& shown : c.list) buttons.emplace_back(BuyButton(shown.price));
        ButtonBuy::ShowPricesAsList(buttons);
        for (size_t i = 0; i < c.list.size(); ++i) {
            const resources::MoneyBox* box = buttons[i]->GetMoneyBox();
            EXPECT_EQ(box->Text()->GetText(), c.list[i].text) << c.list[i].price;
            EXPECT_EQ(box->Icon()->GetSprite()->ResourcePath(),
                      "Sprites/Resources/moneyBig" + std::to_string(c.list[i].icon));
        }
    }
    // A sold-out card leaves the list: the others read in their own tier again.
    CountingBuy* cheap = BuyButton(402);
    CountingBuy* dear = BuyButton(2000);
    std::vector<engine::Ref<ButtonBuy>> pair{engine::Ref<ButtonBuy>(cheap), engine::Ref<ButtonBuy>(dear)};
    ButtonBuy::ShowPricesAsList(pair);
    EXPECT_EQ(cheap->GetMoneyBox()->Text()->GetText(), "0.402");
    // With the 2000 card sold out, 402 is the only price left and its own tier is the highest, so
    // it loses its decimals. The list is laid out again before the text is read.
    dear->SetSoldOut(true);
    ButtonBuy::ShowPricesAsList(pair);
    EXPECT_EQ(cheap->GetMoneyBox()->Text()->GetText(), "402");
}

TEST_F(Shop, SoldOutOrUnmetPrerequisiteNeverTakesMoneyNorShakes) {
    // Far more than the price of 100, so a refusal below cannot come from the purse.
    money->SetValue(5000);
    CountingBuy* b = BuyButton(100);
    int clicked = 0, denied = 0;
    b->Clicked.Add([&](ZBButton*) { ++clicked; });
    money->Denied.Add([&] { ++denied; });
    b->SetPrerequisit(false);
    EXPECT_TRUE(Off(*b));
    Press(*b);
    // The prerequisite is met again before the card is sold out, which leaves sold out as the only
    // reason for the second refusal.
    b->SetPrerequisit(true);
    b->SetSoldOut(true);
    EXPECT_FALSE(b->GetMoneyBox()->Owner().ActiveSelf());
    EXPECT_TRUE(b->Owner().FindChild("SoldOut")->ActiveSelf());
    Press(*b);
    // Both presses arrive and both reach onCantTryBuy, yet Denied stays silent: that event belongs
    // to a purse that is too small.
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(b->cantTry, 2);
    EXPECT_EQ(denied, 0);
    EXPECT_FLOAT_EQ(money->Value(), 5000);

    CountingBuy* hiding =
        BuyButton<CountingBuy>(100, nullptr, [](CountingBuy& x) { x.hideWhenSoldOut = true; });
    // With hideWhenSoldOut set, the whole button object goes, not just its price box.
    hiding->SetSoldOut(true);
    EXPECT_FALSE(hiding->Owner().ActiveSelf());
}

TEST_F(Shop, TopMenuSlidesOpenAndHoldsTheInterfaceForItsUpgradeInRealTime) {
    money->SetValue(1000);
    // The menu rests closed at y 400 and slides to y 0 when open.
    SceneObject* root = Widget("TrainingMenu", nullptr, {0, 400}, {900, 300}, false);
    Widget("ButtonOpen", root, {0, -200})->AddComponent<ZBButton>();
    root->FindChild("ButtonOpen")->SetActive(true);
    // BuyButton names its object "Buy", so it is renamed before the menu is added. The root is
    // still inactive, and the menu wakes only once all its parts are in place.
    BuyButton<CountingBuy>(300, root)->Owner().SetName("ButtonUpgrade");
    SceneObject* value = Widget("UpgradeValue", root, {}, {200, 80}, false);
    value->AddComponent<engine::Text>()->SetText("1");
    value->SetActive(true);
    LevelMenu* menu = root->AddComponent<LevelMenu>();
    root->SetActive(true);
    Step();
    ButtonBuy* upgrade = menu->ButtonUpgrade();
    ASSERT_NE(upgrade, nullptr);
    ASSERT_NE(menu->ButtonOpen(), nullptr);
    EXPECT_FALSE(upgrade->Owner().ActiveSelf());
    EXPECT_TRUE(upgrade->GetMoneyBox()->Owner().IsChildOf(*upgrade->Owner().FindChild("Content")));

    Press(*menu->ButtonOpen());
    Seconds(0.5f);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_NEAR(menu->Rect()->AnchoredPosition().y, 0, 1e-3);
    EXPECT_FALSE(menu->ButtonOpen()->Owner().ActiveSelf());
    EXPECT_TRUE(upgrade->Owner().ActiveSelf());

    // Costs 300 of the 1000. From here Upgrading holds the interface, and UIClear reports it as
    // not clear.
    Press(*upgrade);
    EXPECT_TRUE(TopMenu::Upgrading());
    EXPECT_FALSE(UISettings::UIClear());
    // The hold reaches the button as an unmet prerequisite, which is checked after one more frame.
    // The next press is then refused and the purse stays at 1000 - 300 = 700.
    Step();
    EXPECT_FALSE(upgrade->Prerequisit());
    Press(*upgrade);
    EXPECT_FLOAT_EQ(money->Value(), 700);  // the second press bought nothing
    Seconds(0.5f);
    EXPECT_EQ(menu->level, 2);
    EXPECT_EQ(menu->UpgradeValue()->GetText(), "2");

    engine::Time::SetTimeScale(0);  // paused: the hold still ends on time
    // At time scale 0 no scaled time passes, so a hold counted in game time would never end here.
    Seconds(1.2f);
    EXPECT_FALSE(TopMenu::Upgrading());
    Step();
    EXPECT_TRUE(upgrade->Prerequisit());
    engine::Time::SetTimeScale(1);

    // Closing undoes the opening: the menu returns to y 400 and the two buttons swap visibility
    // again.
    menu->Close();
    Seconds(0.5f);
    EXPECT_NEAR(menu->Rect()->AnchoredPosition().y, 400, 1e-3);
    EXPECT_TRUE(menu->ButtonOpen()->Owner().ActiveSelf());
    EXPECT_FALSE(upgrade->Owner().ActiveSelf());
}

TEST_F(Shop, SceneButtonsNavigateUnlessTheMapCameraTravels) {
    auto make = [&](ScenesId target) {
        SceneObject* o = Widget("Go");
        auto* b = o->AddComponent<ButtonNavigate>();
        // The target is set before the button wakes.
        b->targetScene = target;
        C().InjectTree(*o);
        o->SetActive(true);
        return b;
    };
    ButtonNavigate* town = make(ScenesId::Town);
    ButtonNavigate* none = make(ScenesId::None);
    Step();
    int clicked = 0;
    for (ButtonNavigate* b : {town, none}) b->Clicked.Add([&](ZBButton*) { ++clicked; });
    Press(*town);
    Press(*none);
    EXPECT_EQ(clicked, 2);
    // Stops the test if there is no call, because calls[0] is read next. The None button was
    // clicked too but added no navigation.
    ASSERT_EQ(navigator.calls.size(), 1u);
    EXPECT_EQ(navigator.calls[0].scene, ScenesId::Town);
    EXPECT_TRUE(navigator.calls[0].transition);
    EXPECT_FLOAT_EQ(navigator.calls[0].delay, 0);
    EXPECT_FLOAT_EQ(navigator.calls[0].duration, 0.35f);

    // While the map camera travels the press is dropped before Clicked, so both counts keep their
    // earlier values.
    Map::ChapterManager::SetObjectiveTraveling(true);
    Press(*town);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(navigator.calls.size(), 1u);
}

TEST_F(Shop, ShowHideReversesFromTheOriginOrFromOffscreen) {
    SceneObject* panel = Widget("Panel", nullptr, {300, 0});
    auto* element = panel->AddComponent<ZBUIElement>();
    panel->SetActive(true);
    SceneObject* o = Widget("Toggle");
    auto* b = o->AddComponent<ButtonShowHide>();
    b->UIElement = element;
    b->offscreen = {300, -900, 0};
    b->animDuration = 0.4f;
    // With linear easing, 0.2 s of the 0.4 s move leaves the panel about midway, clearly below its
    // origin.
    b->easeIn = b->easeOut = engine::Ease::Linear;
    o->SetActive(true);
    Step();
    const engine::Vector3 origin = element->Display().PosOrigin();

    Press(*b);
    // Visible changes at the press, while the panel is still on its way out.
    EXPECT_FALSE(element->Visible());
    Seconds(0.2f);
    const float halfway = panel->GetTransform().LocalPosition().y;
    EXPECT_LT(halfway, origin.y);
    // OnPointerDown is called without a frame after it, so the position read below is the exact
    // start of the return move.
    b->OnPointerDown();  // back again: from offscreen, not from halfway
    EXPECT_TRUE(element->Visible());
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().y, -900);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().y, origin.y);
    Press(*b);
    Seconds(0.5f);
    EXPECT_FALSE(panel->ActiveSelf());  // hidden by disabling
    Press(*b);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(Shop, ShowHideWithoutElementSaysSo) {
    SceneObject* o = Widget("Toggle");
    o->AddComponent<ButtonShowHide>();
    o->SetActive(true);
    Step();
    // Waking and one frame are enough to log the error; no press is needed. The message starts
    // with the name of the object, here "Toggle".
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error,
                        "Toggle UIElement is null. Don't forget to assign a ZBUIElement in the inspector."));
}

}  // namespace
}  // namespace gametest
