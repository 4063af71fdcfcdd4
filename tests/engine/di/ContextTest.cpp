#include <gtest/gtest.h>

#include "DiTypes.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace ditest;

namespace {

class Contexts : public ::testing::Test, Fixture {
protected:
    void SetUp() override {
        project.AddInstaller([](DiContainer& c) {
            c.Bind<Days>().AsSingle();
            c.BindFactory<DiTimer>().FromNewComponentOnNewObject();
            c.Bind<Initializable>().To<PetData>().AsSingle();
        });
    }
    engine::testing::Harness h;
    ProjectContext& project = ProjectContext::Get();
};

int Count(const std::string& what) { return static_cast<int>(std::count(Journal().begin(), Journal().end(), what)); }

TEST_F(Contexts, ASceneContextInstallsThenInjectsItsScene) {
    ASSERT_TRUE(h.LoadScene("Combat"));
    EXPECT_TRUE(project.IsInstalled());  // the project was filled before the first scene
    EXPECT_EQ(Journal(), (std::vector<std::string>{"DiCombatInstaller.InstallBindings", "DiMainCombat.Init"}));

    auto* main = World::Current().FindObjectOfType<DiMainCombat>(true);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->IsAwake());  // its object is inactive in the file, yet it was injected
    ASSERT_TRUE(main->manager);     // a scene single, from the scene's container
    EXPECT_NE(main->money, nullptr);
    EXPECT_NE(main->timers, nullptr);  // from the project's container, through the parent
    EXPECT_EQ(main->timers, project.Container().Resolve<DiTimer::Factory*>());
    EXPECT_NE(World::Current().ActiveScene().FindRoot("Context")->GetComponent<SceneContext>()->Container(), nullptr);
    main->Owner().SetActive(true);
    EXPECT_EQ(Journal().back(), "DiMainCombat.Awake");

    // Game code copying a template in this scene: the scene's container injects it.
    SceneObject* copy = Instantiate("UI/Combatant");
    ASSERT_NE(copy, nullptr);
    auto* other = copy->GetComponent<DiMainCombat>();
    EXPECT_EQ(other->manager, main->manager);
    EXPECT_EQ(other->money, main->money);

    // The next scene: the scene's objects and plain singles go, the project's stay.
    Ref<DiCombatManager> manager = main->manager;
    Ref<DiTimer> timer = main->timers->Create();
    Days* days = project.Container().Resolve<Days*>();
    EXPECT_EQ(Money::alive, 1);
    ASSERT_TRUE(h.LoadScene("Plain"));
    EXPECT_FALSE(manager);
    EXPECT_EQ(Money::alive, 0);
    EXPECT_TRUE(timer);
    EXPECT_EQ(project.Container().Resolve<Days*>(), days);
    EXPECT_EQ(World::Current().Find("Main")->GetComponent<DiProbe>()->days, days);
    EXPECT_EQ(&project.SceneContainer(), &project.Container());
}

TEST_F(Contexts, AFactoryKeptPastItsSceneMakesNothing) {
    ASSERT_TRUE(h.LoadScene("Combat"));
    project.SceneContainer().BindFactory<DiTooltip>().FromTemplate("UI/Tooltip");
    auto kept = project.SceneContainer().Resolve<std::shared_ptr<DiTooltip::Factory>>();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->Create());
    ASSERT_TRUE(h.LoadScene("Plain"));  // the combat scene's container is gone
    EXPECT_FALSE(kept->Create());
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "outlived its container"));
}

TEST_F(Contexts, ProjectInstallersRunOnceAndStartUpOnce) {
    int runs = 0;
    project.AddInstaller([&runs](DiContainer&) { ++runs; });
    project.AddInstaller<DiCombatInstaller>();  // an installer component on the project's own object
    ASSERT_TRUE(h.LoadScene("Plain"));
    ASSERT_TRUE(h.LoadScene("Combat"));
    ASSERT_TRUE(h.LoadScene("Plain"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Count("DiCombatInstaller.InstallBindings"), 2);  // the project's, then the combat scene's
    auto* pet = static_cast<PetData*>(project.Container().Resolve<Initializable*>());
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->initialized, 1);
}

}  // namespace
