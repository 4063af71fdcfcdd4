// The money view shows the purse in its tier in the listed scenes and hides elsewhere; the
// experience views fill their bar, level up and count.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "state/Money.h"
#include "state/XpHero.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "state/EndlessState.h"
#include "state/HomeState.h"
#include "ui/MoneyView.h"
#include "ui/XpHeroView.h"

namespace gametest {
namespace {

using namespace RUzevivur::UI;
using engine::SceneObject;

class MoneyDisplay : public GameTest {
protected:
    // The bindings come first, since the purse and the view are both resolved from the container.
    // The purse holds 1500 before the view is fetched, which is where the "1.5" in the first test
    // comes from.
    MoneyDisplay() {
        BindShared();
        C().Bind<resources::MoneyView>().FromTemplate(resources::MoneyView::TemplatePath).AsSingle();
        money = C().Resolve<resources::Money*>();
        money->SetValue(1500);
        view = Single<resources::MoneyView>();
        Step();
    }
    // True only when the icon and the text are both on. A false result therefore means that at
    // least one of them is off, not that both are.
    bool Shown() const { return view->Image()->Enabled() && view->Text()->Enabled(); }

    resources::Money* money = nullptr;
    resources::MoneyView* view = nullptr;
};

TEST_F(MoneyDisplay, ShowsThePurseInItsTierInTheListedScenesOnly) {
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(resources::MoneyView::Instance(), view);
    EXPECT_EQ(view->Text()->GetText(), "1.5");
    EXPECT_EQ(view->Image()->GetSprite()->ResourcePath(), "Sprites/Resources/moneyBig1");
    EXPECT_FALSE(Shown());  // the test world's scene is no scene of the game

    struct Case {
        const char* scene;
        bool shown;
    };
    // The event is raised by hand and no scene is loaded. Shown and hidden scenes are mixed, so
    // the view has to come back after hiding: "Training" follows two names that hide it.
    for (Case c :
         {Case{"Town", true}, Case{"MainTitle", false}, Case{"Map", true}, Case{"HeroCreation", false},
          Case{"Splash", false}, Case{"", false}, Case{"Training", true}}) {
        W().SceneLoaded.Invoke(c.scene);
        EXPECT_EQ(Shown(), c.shown) << c.scene;
    }

    // A change while hidden still reaches the text and the icon.
    W().SceneLoaded.Invoke("MainTitle");
    // 1500 + 998500 = 1000000, which moves up a tier: the text counts in millions and reads "1",
    // and the icon changes with it.
    money->Increase(998500);
    EXPECT_EQ(view->Text()->GetText(), "1");
    EXPECT_EQ(view->Image()->GetSprite()->ResourcePath(), "Sprites/Resources/moneyBig2");
    // In thousands this is 999.999, which rounds to "1000", yet the icon stays moneyBig1. The tier
    // is chosen from the amount itself and not from the rounded text.
    money->SetValue(999999);
    money->Decrease(0);
    EXPECT_EQ(view->Text()->GetText(), "1000");
    EXPECT_EQ(view->Image()->GetSprite()->ResourcePath(), "Sprites/Resources/moneyBig1");
    W().SceneLoaded.Invoke("Town");
    EXPECT_TRUE(Shown());
}

TEST_F(MoneyDisplay, SurvivesARealSceneLoadAndHidesInASceneThatIsNoId) {
    W().SceneLoaded.Invoke("Town");
    ASSERT_TRUE(H().LoadScene("Splash"));
    // An ASSERT, because Shown() reads through view and must not run if the view went away with
    // the old scene.
    ASSERT_NE(resources::MoneyView::Instance(), nullptr);
    EXPECT_FALSE(Shown());
}

TEST_F(MoneyDisplay, PurseEventsAnimateTheGroup) {
    W().SceneLoaded.Invoke("Town");
    ZBUIElement* group = view->Group();
    ASSERT_NE(group, nullptr);
    // A gain makes the group swell and settle back to 1 within 0.4 seconds. A loss shrinks it
    // instead, which is checked one frame after Decrease.
    money->Increase(10);
    Step();
    EXPECT_GT(group->GetTransform().LocalScale().x, 1.f);
    Seconds(0.4f);
    EXPECT_NEAR(group->GetTransform().LocalScale().x, 1.f, 1e-3);
    money->Decrease(5);
    Step();
    EXPECT_LT(group->GetTransform().LocalScale().x, 1.f);
    // The purse holds 1500 + 10 - 5 = 1505, far less than asked, so the purchase is refused and
    // the refusal is heard.
    EXPECT_FALSE(money->TryUse(1e6f));
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("Denied"));
}

/// An experience view built as its scene would hold it.
class XpDisplay : public GameTest {
protected:
    // The order matters. The bindings come before XpHero is resolved, and the whole tree is built
    // under an inactive root, with the view added after the children it works with. Only when
    // InjectTree has filled in the dependencies is the root activated, so no component starts
    // without them.
    XpDisplay() {
        C().Bind<resources::XPSettings>().FromNewComponentOnNewObject().AsSingle();  // a straight level curve
        C().Bind<Home::HomeState>().AsSingle();
        C().Bind<EndlessState>().AsSingle();
        C().Bind<resources::XpCoef>().AsSingle();
        C().Bind<SkillState>().AsSingle();
        C().Bind<resources::XpHero>().AsSingle();
        xp = C().Resolve<resources::XpHero*>();
        SceneObject* root = Node("XpView", CanvasRoot(), {300, 60});
        SceneObject* bar = Node("XpBar", root, {300, 30});
        Node("Bar", bar, {300, 30})->AddComponent<engine::Image>();
        bar->AddComponent<engine::Image>();
        bar->AddComponent<Bar>();
        Node("LevelText", root, {80, 60})->AddComponent<engine::Text>();
        SceneObject* msg = Node("LevelUpMsg", root, {300, 60});
        msg->AddComponent<engine::Text>()->SetText("Level up!");
        msg->AddComponent<ZBUIElement>();
        SceneObject* stand = Node("ParticlesCountStru", root, {10, 10});
        Node("ParticlesCount", stand, {10, 10})->AddComponent<engine::ParticleSystem>();
        Node("LevelUpParticles", root, {10, 10})->AddComponent<engine::ParticleSystem>();
        view = root->AddComponent<resources::XpHeroView>();
        C().InjectTree(*root);
        root->SetActive(true);
        Step();
    }
    SceneObject* Node(const char* name, SceneObject* parent, engine::Vector2 size) {
        SceneObject* o = SceneObject::Create(name, parent);
        // Only a node placed directly on the canvas is switched off. Nodes below it are inactive
        // in the hierarchy through that root.
        if (parent == CanvasRoot()) o->SetActive(false);
        o->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return o;
    }
    // The level as displayed. It lags behind xp->Level() while a level-up is being played.
    std::string Level() const { return view->LevelText()->GetText(); }

    resources::XpHero* xp = nullptr;
    resources::XpHeroView* view = nullptr;
};

TEST_F(XpDisplay, TheBarFillsAndTheLevelRisesOncePerGain) {
    EXPECT_EQ(Level(), "1");
    EXPECT_FALSE(view->LevelUpMsg()->Owner().ActiveSelf());
    xp->Increase(1000);
    EXPECT_FLOAT_EQ(view->XpBar()->Curr(), 1000);
    EXPECT_FLOAT_EQ(view->XpBar()->Max(), xp->Needed());
    EXPECT_NEAR(xp->Needed(), 3433, 1);
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("xpCount"));

    xp->Increase(11000);  // 12000 in all: past two levels in one gain
    EXPECT_EQ(xp->Level(), 3);
    EXPECT_EQ(Level(), "2");  // the previous level first
    EXPECT_TRUE(view->LevelUpMsg()->Owner().ActiveSelf());
    // The single gain passed two levels but raised the pitch by one step only, from 1 to 1.1: the
    // view answers once per gain, not once per level.
    EXPECT_FLOAT_EQ(view->LevelUpSfxPitch(), 1.1f);
    Seconds(0.4f);
    EXPECT_EQ(Level(), "3");
    EXPECT_NEAR(view->LevelText()->GetColor().a, 1, 1e-3);
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("LevelUp"));
}

TEST_F(XpDisplay, CountingTurnsTheStandAndResetsTheLevelUpPitch) {
    xp->StartCount();
    EXPECT_TRUE(view->Counting());
    xp->Increase(3433 / 2.f);
    const float r = xp->ProgressRatio();
    // The stand turns back from -65 degrees by up to 320 as the ratio goes from 0 to 1. Adding 720
    // keeps the value given to fmod positive, to match an angle between 0 and 360. For r = 0.5:
    // -65 - 160 + 720 = 495, which gives 135.
    EXPECT_NEAR(view->ParticlesCountStru()->GetTransform().LocalEulerAngles().z,
                std::fmod(-65 - 320 * r + 720, 360.f), 0.05);
    // With 1716.5 already gained, this gain and the next each bring a level-up, taking the pitch
    // from 1 to 1.1 and then to 1.2.
    xp->Increase(3433);
    xp->Increase(6766);
    EXPECT_NEAR(view->LevelUpSfxPitch(), 1.2f, 1e-5);  // each level-up of the count sounds higher
    xp->StopCount();
    EXPECT_FALSE(view->Counting());
    // The pitch is back at 1 once a new count has started, so the steps of one count don't carry
    // over into the next.
    xp->StartCount();
    EXPECT_FLOAT_EQ(view->LevelUpSfxPitch(), 1);
    Logged(engine::LogLevel::Warning, "Particles: every copy of");  // the pool grows while effects overlap
}

}  // namespace
}  // namespace gametest
