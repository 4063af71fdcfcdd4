// The top bar's avatar: alerts that follow the hero's state, pop once and hide on demand, the tab
// an inventory alert opens, when the portrait opens the menu, and events after its destruction.

#include "HeroFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/HeroAvatar.h"
#include "state/AlertHeroState.h"
#include "state/Tutorial.h"
#include "ui/Bar.h"
#include "ui/ZBButton.h"

using Hero::HeroAvatar;
using RUzevivur::UI::ZBButton;

namespace {

// Adds a top bar built in code to the hero model. Tests change the model and raise its events by
// hand, then look at which alert buttons are visible.
struct Avatar : herotest::HeroModel {
    AlertHeroState alerts{hero, skills, equip};
    HeroAvatar* avatar = nullptr;

    static engine::SceneObject* Widget(const char* name, engine::SceneObject* parent) {
        auto* o = engine::SceneObject::Create(name, parent);
        o->AddComponent<engine::RectTransform>();
        return o;
    }
    static ZBButton* Button(const char* name, engine::SceneObject* parent) {
        auto* o = Widget(name, parent);
        o->AddComponent<engine::Image>();
        return o->AddComponent<ZBButton>();
    }

    void SetUp() override {
        HeroModel::SetUp();
        Tutorial::SetRunning(false);
        auto* canvas = Widget("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        auto* o = Widget("TopBar", canvas);
        // The bar stays inactive until its buttons are assigned and Init has handed over the
        // model, so the avatar does not start up half wired. SetActive(true) and the step below
        // then bring it to life.
        o->SetActive(false);
        Button("ButtonHeroMenu", o);
        Widget("XpBar", o)->AddComponent<RUzevivur::UI::Bar>();
        avatar = o->AddComponent<HeroAvatar>();
        avatar->alertStats = Button("AlertStats", o);
        avatar->alertInventory = Button("AlertInventory", o);
        avatar->alertSkill = Button("AlertSkill", o);
        avatar->Init(engine::Id<"SkinHero", AnimationArmature::VizeSkin&>(&skin), equip, items, xp, alerts, skills);
        o->SetActive(true);
        harness.Step();
    }
    // Destruction is immediate because the model is torn down right after, with no frame in
    // between. A test that destroys the avatar itself must set the pointer to null, or this would
    // use a dead object.
    void TearDown() override {
        Tutorial::SetRunning(false);
        Tutorial::SetStep(0);
        // The avatar goes before the model objects it listens to.
        if (avatar) harness.GetWorld().DestroyImmediate(&avatar->Owner());
        HeroModel::TearDown();
    }
    bool Shows(const engine::Ref<ZBButton>& alert) { return alert->Owner().ActiveInHierarchy(); }
};

TEST_F(Avatar, AlertsFollowTheStateAndHideOnDemand) {
    EXPECT_FALSE(Shows(avatar->alertStats) || Shows(avatar->alertSkill) || Shows(avatar->alertInventory));
    // Points are set before the level-up is raised, since both alerts are expected straight after
    // the event without a step.
    hero.SetStatsPoints(6);
    skills.SetSkillPoints(1);
    xp.LevelUp.Invoke();
    EXPECT_TRUE(Shows(avatar->alertStats)) << "a level-up pops the stats alert";
    EXPECT_TRUE(Shows(avatar->alertSkill)) << "and the skill alert";
    EXPECT_FALSE(Shows(avatar->alertInventory));
    avatar->SetInteraction(true, true);
    EXPECT_FALSE(Shows(avatar->alertStats) || Shows(avatar->alertSkill) || Shows(avatar->alertInventory));
    // Being shown and being usable are separate: the stats alert is back, but it and the portrait
    // stay disabled.
    avatar->SetInteraction(false, false);
    EXPECT_TRUE(Shows(avatar->alertStats));
    EXPECT_FALSE(avatar->alertStats->Enabled());
    EXPECT_FALSE(avatar->Button()->Enabled());
}

TEST_F(Avatar, AnAlertThatShowsDoesNotPopAgain) {
    hero.SetStatsPoints(6);
    xp.LevelUp.Invoke();
    engine::Transform& t = avatar->alertStats->GetTransform();
    harness.Step(3);
    EXPECT_NE(t.LocalEulerAngles().z, 0) << "the pop swings the alert in";
    // Lets the pop run out, so the position and angle taken next are those at rest.
    harness.StepSeconds(1.2f);
    const engine::Vector3 rest = t.LocalPosition();
    const float angle = t.LocalEulerAngles().z;
    xp.LevelUp.Invoke();
    // Three frames were enough to see the first pop swing, so an unchanged pose after the same
    // time means that no second one began.
    harness.Step(3);
    EXPECT_EQ(t.LocalPosition(), rest);
    EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, angle);
}

TEST_F(Avatar, InventoryTabAndPortraitGate) {
    struct Tab { EquipmentNews news; int tab; };
    // Each row drops the leading flag of the one before. The first flag that is set decides the
    // tab, and later ones do not matter.
    for (Tab c : {Tab{{true, true, true, true}, 0}, Tab{{false, true, false, true}, 1}, Tab{{false, false, true, true}, 2},
                  Tab{{false, false, false, true}, 3}})
        EXPECT_EQ(HeroAvatar::InventoryTabFor(c.news), c.tab) << c.news.ToString();
    struct Gate { bool running; int step; bool opens; };
    // Outside the tutorial the step is ignored, so 27 opens the menu there and is refused while
    // the tutorial runs. Steps 26 and 35 open it even then.
    for (Gate g : {Gate{false, 27, true}, Gate{true, 26, true}, Gate{true, 27, false}, Gate{true, 35, true},
                   Gate{true, 0, false}}) {
        Tutorial::SetRunning(g.running);
        Tutorial::SetStep(g.step);
        EXPECT_EQ(HeroAvatar::PortraitOpensMenu(), g.opens) << g.running << " " << g.step;
    }
}

TEST_F(Avatar, EventsAfterDestructionTouchNothing) {
    harness.GetWorld().Destroy(&avatar->Owner());
    avatar = nullptr;
    harness.Step();
    // Raises the events of the model by hand. A handler that the avatar had left subscribed would
    // now run on a destroyed object; the last step also gives deferred work a frame to fail in.
    hero.SetStatsPoints(6);
    xp.LevelUp.Invoke();
    equip.Unlocked.Invoke();
    items.Acquired.Invoke();
    skills.EarnedPoints.Invoke();
    harness.Step();
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
