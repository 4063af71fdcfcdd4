// The economy showcase (test content, never shipped): scripted keys find items, earn money and
// gain experience, and drink a potion; the money view changes tier, the experience bar levels up,
// the item views count and the potion's sprite flies to the hero. Frames are written as PNG at
// 1280x720 and 1920x1080 for a person to look at.

#include <gtest/gtest.h>

#include "Showcase.h"
#include "state/Money.h"
#include "state/XPSettings.h"
#include "state/XpHero.h"
#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ItemState.h"
#include "ui/ItemView.h"
#include "state/SkillState.h"
#include "library/ZBBehaviour.h"
#include "ui/MoneyView.h"
#include "ui/XpHeroView.h"

/// Keys 1 to 4 of the showcase: find items, earn money, gain experience, drink a potion.
class EconomyShowcaseDriver : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(EconomyShowcaseDriver, RUzevivur::ZBBehaviour)
public:
    engine::Ref<ItemView> potion;
    engine::Ref<engine::SceneObject> target;
    // No code here assigns potion or target. They are registered by name so that the screen
    // description can fill them.
    static void Reflect(engine::TypeBuilder<EconomyShowcaseDriver>& t) {
        t.Field("potion", &EconomyShowcaseDriver::potion).Field("target", &EconomyShowcaseDriver::target);
    }
    // Update uses these pointers without a check, so the tree has to be injected before a key is
    // pressed.
    void Init(resources::Money& money, resources::XpHero& xp, ItemState& items) {
        money_ = &money;
        xp_ = &xp;
        items_ = &items;
    }

protected:
    void Update() override {
        using engine::Input;
        using engine::KeyCode;
        if (Input::GetKeyDown(KeyCode::Alpha1)) {
            items_->Acquire(ItemId::Potion1);
            items_->Acquire(ItemId::Clover);
            items_->Acquire(ItemId::PetFood);
        }
        // The amount grows with the purse, so a few presses cross the tiers. Starting from 0, the
        // presses add 600, then 30,600, then 1,560,600, for totals of 600, 31,200 and 1,591,800.
        if (Input::GetKeyDown(KeyCode::Alpha2)) money_->Increase(money_->Value() * 50 + 600);
        // Each press gives 60% of what the level needs, so the first stays inside the level and
        // the second passes its end.
        if (Input::GetKeyDown(KeyCode::Alpha3)) xp_->Increase(xp_->Needed() * 0.6f);
        // Without both references set, the key does nothing.
        if (Input::GetKeyDown(KeyCode::Alpha4) && potion && target) potion->TryUse(target->GetTransform());
    }

private:
    resources::Money* money_ = nullptr;
    resources::XpHero* xp_ = nullptr;
    ItemState* items_ = nullptr;
};
ENGINE_REGISTER(EconomyShowcaseDriver)
ENGINE_INJECT(EconomyShowcaseDriver)

namespace {

using engine::KeyCode;
using engine::SceneObject;

class EconomyShowcase : public gametest::Showcase {
protected:
    // The order matters: everything is bound before the first Resolve, and the states get their
    // defaults before the screen is made and injected, so the views start from filled states. The
    // screen is switched on only after its injection, and a frame runs before the scene event.
    EconomyShowcase() : Showcase(gametest::GameTestOptions{}, HERO_SHOWCASE_OUT) {
        engine::DiContainer& c = C();
        c.Bind<resources::Money>().AsSingle();
        c.Bind<ItemState>().AsSingle();
        c.Bind<SkillState>().AsSingle();
        c.Bind<Home::HomeState>().AsSingle();
        c.Bind<EndlessState>().AsSingle();
        c.Bind<resources::XpCoef>().AsSingle();
        c.Bind<resources::XPSettings>().FromTemplate(resources::XPSettings::TemplatePath).AsSingle();
        c.Bind<resources::XpHero>().AsSingle();
        c.Bind<resources::MoneyView>().FromTemplate(resources::MoneyView::TemplatePath).AsSingle();
        items = c.Resolve<ItemState*>();
        items->SetState(ItemState::DefaultState());
        c.Resolve<SkillState*>()->SetState(SkillState::DefaultState());
        c.Resolve<Home::HomeState*>()->SetState(Home::HomeState::DefaultState());
        money = c.Resolve<resources::Money*>();
        xp = c.Resolve<resources::XpHero*>();
        moneyView = c.Resolve<engine::Ref<resources::MoneyView>>().Get();

        screen = MakeScreen(std::string(HERO_SHOWCASE_DIR) + "/EconomyShowcase.json");
        c.InjectTree(*screen);
        screen->SetActive(true);
        Step();
        // Only the event is raised here, by hand; the town itself is not loaded.
        W().SceneLoaded.Invoke("Town");  // a scene that shows the purse
        Seconds(0.5f);
    }
    // The name must be a child of Shelf that carries an ItemView, as the result is used unchecked.
    ItemView* View(const char* name) {
        return screen->FindPath(std::string("Shelf/") + name)->GetComponent<ItemView>();
    }
    std::string Nb(const char* name) { return View(name)->Nb()->GetText(); }

    SceneObject* screen = nullptr;
    ItemState* items = nullptr;
    resources::Money* money = nullptr;
    resources::XpHero* xp = nullptr;
    resources::MoneyView* moneyView = nullptr;
};

TEST_P(EconomyShowcase, KeysFindEarnGainAndDrink) {
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(moneyView, nullptr);
    EXPECT_EQ(Nb("Potion1"), "x0");
    EXPECT_FALSE(View("Clover")->Icon()->Owner().ActiveSelf());  // hidden at none
    Frame("0-start");

    // Each press acquires one of each item. Three potions reach the limit and read MAX instead of
    // x3, while the pet food shows its count without the x.
    Key(KeyCode::Alpha1, 0.3f);
    Key(KeyCode::Alpha1, 0.3f);
    Key(KeyCode::Alpha1, 0.5f);
    EXPECT_EQ(Nb("Potion1"), "MAX");
    EXPECT_EQ(Nb("Clover"), "x3");
    EXPECT_EQ(Nb("PetFood"), "3");
    EXPECT_TRUE(View("Clover")->Icon()->Owner().ActiveSelf());

    // Copied before any money is earned, as the same image shows another sprite once the tier
    // changes.
    const std::string copperIcon = moneyView->Image()->GetSprite()->ResourcePath();
    Key(KeyCode::Alpha2, 0.2f);
    Key(KeyCode::Alpha2, 0.6f);
    EXPECT_EQ(copperIcon, "Sprites/Resources/moneyBig0");
    EXPECT_EQ(moneyView->Image()->GetSprite()->ResourcePath(), "Sprites/Resources/moneyBig1");  // silver now
    Key(KeyCode::Alpha3, 0.4f);
    EXPECT_EQ(xp->Level(), 1);
    Frame("1-experience");
    // The second 60% makes 120% of the first level's need, hence level 2. The picture is taken
    // 0.15 seconds after the press, before the longer wait below.
    Key(KeyCode::Alpha3, 0.15f);
    EXPECT_EQ(xp->Level(), 2);
    Frame("2-levelup");
    Seconds(0.6f);

    // This wait has to be shorter than the flight. The sprite must be active after 0.07 seconds
    // and hidden again 0.5 seconds later, so a change to the flight's duration has to stay within
    // these bounds.
    Key(KeyCode::Alpha4, 0.07f);  // mid-flight
    SceneObject* flying = View("Potion1")->ItemUsedAnim();
    EXPECT_TRUE(flying->ActiveSelf());
    Frame("3-potion-flying");
    Seconds(0.5f);
    EXPECT_FALSE(flying->ActiveSelf());
    // One of the three potions was drunk, so the text goes from MAX back to a count.
    EXPECT_EQ(Nb("Potion1"), "x2");
    // The third earning multiplies the purse about fifty times, which carries it from silver to
    // gold.
    Key(KeyCode::Alpha2, 0.3f);
    Key(KeyCode::Alpha3, 2.5f);
    EXPECT_EQ(moneyView->Image()->GetSprite()->ResourcePath(), "Sprites/Resources/moneyBig2");  // gold
    Frame("4-after");
}

INSTANTIATE_TEST_SUITE_P(Sizes, EconomyShowcase, gametest::ScreenSizes(), gametest::SizeName);

}  // namespace
