/*
 * Checks a dependency container: what a binding hands out, how long it lives, when injection runs
 * and what is logged when a request fails. Most tests bind types on the project container and then
 * resolve them; one request can set off others through the constructor or Init of the type being
 * made. A request that can't be served gives an empty result and an error in the harness's log, so
 * the failure tests look at both.
 */
#include <gtest/gtest.h>

#include "DiTypes.h"
#include "InjectOnlyTypes.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace ditest;

namespace {

class Container : public ::testing::Test, Fixture {
protected:
    engine::testing::Harness h;
    // Members are initialised in the order they are declared, so this must stay below h: the
    // harness brings the container that the reference is bound to.
    DiContainer& c = ProjectContext::Get().Container();
};

TEST_F(Container, ARequestWithAnIdGetsOnlyTheIdBinding) {
    c.Bind<VizeSkin>().WithId("SkinHero").AsSingle();
    EXPECT_EQ(c.Resolve<VizeSkin*>(), nullptr);  // without the id: never the hero's skin
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "no binding for 'ditest::VizeSkin'"));
    VizeSkin* hero = c.Resolve<VizeSkin*>("SkinHero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(c.Resolve<VizeSkin*>("SkinHero"), hero);
    // An id that was never bound finds nothing, even though the type has a binding under another
    // id.
    EXPECT_EQ(c.TryResolve<VizeSkin*>("SkinPet"), nullptr);

    c.Bind<VizeSkin>().AsSingle();  // a skin of its own for plain requests
    VizeSkin* plain = c.Resolve<VizeSkin*>();
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, hero);
    EXPECT_EQ(c.Resolve<VizeSkin*>("SkinHero"), hero);
}

TEST_F(Container, OneSingleBoundUnderTwoTypesIsOneInstance) {
    auto& project = ProjectContext::Get();
    // The first installer binds the classes under their interfaces and the second under their own
    // types. Both ways of asking must lead to one object for each class.
    project.AddInstaller([](DiContainer& d) {
        d.Bind<Initializable>().To<PetData>().AsSingle();
        d.Bind<IScenes>().To<ScenesManager>().AsSingle();
    });
    project.AddInstaller([](DiContainer& d) {
        d.Bind<PetData>().AsSingle();
        d.Bind<ScenesManager>().AsSingle();
        d.Bind<Days>().AsTransient();
    });
    project.Install();
    project.Install();  // once only
    PetData* pet = c.Resolve<PetData*>();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->initialized, 1);  // the start-up call reached the same object
    EXPECT_EQ(c.Resolve<std::shared_ptr<PetData>>().get(), pet);
    // The concrete pointer is converted to the interface before comparing, because a base part
    // need not lie at the same address as the whole object.
    EXPECT_EQ(c.Resolve<IScenes*>(), static_cast<IScenes*>(c.Resolve<ScenesManager*>()));
    EXPECT_NE(c.Resolve<Days*>(), c.Resolve<Days*>());  // transient: a new one each time
}

// Follows the same rule along three ways a component can come to life: resolved on a new object,
// copied from a template, and loaded with a scene. In each case Init has to be over before Awake.
TEST_F(Container, InitRunsBeforeTheCreationSetUp) {
    c.Bind<Days>().AsSingle();
    c.Bind<DiProbe>().AsTransient();
    // Resolved first to have the single at hand; every probe made below must receive this same
    // object.
    Days* days = c.Resolve<Days*>();

    // A new component on a new object.
    Ref<DiProbe> made = c.Resolve<Ref<DiProbe>>();
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->injectedBeforeAwake);
    EXPECT_TRUE(made->IsAwake());
    EXPECT_EQ(made->days, days);
    EXPECT_NE(c.Resolve<Ref<DiProbe>>(), made);

    // A copy of a template made by game code, children included.
    Journal().clear();
    SceneObject* copy = Instantiate("UI/Tooltip");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<DiTooltip>()->injected, 1);
    auto* label = copy->FindChild("Label")->GetComponent<DiProbe>();
    EXPECT_TRUE(label->injectedBeforeAwake);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"DiProbe.Init", "DiProbe.Awake"}));

    // A component of a loaded scene.
    ASSERT_TRUE(h.LoadScene("Plain"));
    auto* inScene = World::Current().Find("Main")->GetComponent<DiProbe>();
    EXPECT_TRUE(inScene->injectedBeforeAwake);
    EXPECT_EQ(inScene->days, days);
}

TEST_F(Container, AFactoryMakesAFreshCopyPerCall) {
    c.Bind<Days>().AsSingle();
    c.BindFactory<DiTooltip>().FromTemplate("UI/Tooltip");
    c.BindFactory<DiTimer>().FromNewComponentOnNewObject();
    DiTooltip::Factory* tooltips = c.Resolve<DiTooltip::Factory*>();
    ASSERT_NE(tooltips, nullptr);
    // The factory itself is shared between requests, while each Create on it makes a new object.
    EXPECT_EQ(c.Resolve<DiTooltip::Factory*>(), tooltips);

    Ref<DiTooltip> a = tooltips->Create();
    Ref<DiTooltip> b = tooltips->Create();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->text, "designer text");
    // Exactly one injection for each copy: neither skipped nor repeated when the factory hands the
    // copy out.
    EXPECT_EQ(a->injected, 1);
    EXPECT_EQ(b->injected, 1);

    Ref<DiTimer> t1 = c.Resolve<DiTimer::Factory*>()->Create();
    Ref<DiTimer> t2 = c.Resolve<DiTimer::Factory*>()->Create();
    ASSERT_TRUE(t1 && t2);
    EXPECT_NE(t1, t2);
    EXPECT_EQ(t1->initCalls, 3);
    EXPECT_TRUE(t1->IsAwake());

    // What the project container makes outlives scene loads.
    ASSERT_TRUE(h.LoadScene("Plain"));
    EXPECT_TRUE(t1 && a);
}

TEST_F(Container, ConstructorAndMethodInjectionInOrder) {
    c.Bind<Days>().AsSingle();
    c.Bind<DiTimer>().AsSingle();
    // Bound under the id alone, so the save manager gets its skin only if its request carries that
    // id; a plain request would find nothing.
    c.Bind<VizeSkin>().WithId("SkinHero").AsSingle();
    c.Bind<DiHeroSettings>().FromResource("Settings/Hero").AsSingle();
    c.Bind<SaveManager>().AsSingle();
    // This one request pulls in the objects bound above. The checks that follow compare them with
    // what the container returns directly, to show that the singles are shared and not made twice.
    SaveManager* save = c.Resolve<SaveManager*>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->days, c.Resolve<Days*>());
    EXPECT_EQ(save->timer, c.Resolve<Ref<DiTimer>>());
    EXPECT_EQ(save->skin, c.Resolve<std::shared_ptr<VizeSkin>>("SkinHero"));
    ASSERT_NE(save->settings, nullptr);
    EXPECT_EQ(save->settings->speed, 2.5f);
}

TEST_F(Container, AnInjectionRegisteredBesideOnlyTheInjectionHeaderRuns) {
    c.Bind<Stamp>().AsSingle();
    c.Bind<DiBadge>().AsTransient();
    Ref<DiBadge> badge = c.Resolve<Ref<DiBadge>>();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->mark, 4);
}

TEST_F(Container, InstancesAreHandedOutAsTheyAre) {
    auto money = std::make_shared<Money>();
    SceneObject* holder = SceneObject::Create("Holder");
    DiTimer* timer = holder->AddComponent<DiTimer>();
    c.Bind<Money>().FromInstance(money).AsSingle();
    c.Bind<DiTimer>().FromInstance(timer).AsSingle();
    EXPECT_EQ(c.Resolve<std::shared_ptr<Money>>(), money);
    EXPECT_EQ(c.Resolve<Ref<DiTimer>>().Get(), timer);
    EXPECT_EQ(timer->initCalls, 0);  // an instance is not injected again
    // Takes effect within the call, without waiting for a frame, so the next request already meets
    // a destroyed instance.
    World::Current().DestroyImmediate(holder);
    EXPECT_FALSE(c.Resolve<Ref<DiTimer>>());  // held weakly: a destroyed instance is not handed out
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "the bound instance of 'ditest::DiTimer' was destroyed"));
}

struct CycleB;
// Each of the two needs the other as a constructor argument, so neither can be built first.
// InjectConstructor states the argument types that the container has to resolve.
struct CycleA {
    using InjectConstructor = void(CycleB&);
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    using InjectConstructor = void(CycleA&);
    explicit CycleB(CycleA&) {}
};

// Each case makes its own bindings, sends one request that must fail, and lists texts that must
// each appear in a logged error. The texts cover the cause and, in several cases, who asked.
TEST_F(Container, FailuresAreReportedWithTheChainThatLedThere) {
    struct Case {
        const char* name;
        std::function<bool(DiContainer&)> request;  // true when the requester got something
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"unbound",
         [](DiContainer& d) {
             // Days is left unbound, and the whole request comes back empty instead of giving a
             // save manager with a missing part.
             d.Bind<SaveManager>().AsSingle();
             return d.Resolve<SaveManager*>() != nullptr;
         },
         {"no binding for 'ditest::Days'", "requested by ditest::SaveManager"}},
        {"cycle",
         [](DiContainer& d) {
             d.Bind<CycleA>().AsSingle();
             d.Bind<CycleB>().AsSingle();
             return d.Resolve<CycleA*>() != nullptr;
         },
         {"a cycle: '", "CycleA' needs itself", "CycleA -> ", "CycleB"}},
        {"missing template",
         [](DiContainer& d) {
             d.Bind<DiTooltip>().FromTemplate("UI/Missing").AsSingle();
             return bool(d.Resolve<Ref<DiTooltip>>());
         },
         {"no template 'UI/Missing'", "requested by ditest::DiTooltip"}},
        {"template without the component",
         [](DiContainer& d) {
             // The template is found this time but lacks the requested component, which is
             // reported in other words than a missing template.
             d.Bind<DiTimer>().FromTemplate("UI/Empty").AsSingle();
             return bool(d.Resolve<Ref<DiTimer>>());
         },
         {"the template 'UI/Empty' has no 'ditest::DiTimer'"}},
        {"injection method not served",
         [](DiContainer& d) {
             d.Bind<DiProbe>().AsSingle();
             Ref<DiProbe> p = d.Resolve<Ref<DiProbe>>();
             // The component itself may exist; what counts as failure is that its injection did
             // not take place.
             return p && p->days != nullptr;
         },
         {"no binding for 'ditest::Days'", "ditest::DiProbe.Init on 'DiProbe'"}},
    };
    for (const auto& cs : cases) {
        engine::testing::Harness fresh;  // a world and a container of its own
        Journal().clear();
        // The container is fetched again because c belongs to the fixture's harness. With a fresh
        // one, the bindings of one case can't serve the next.
        EXPECT_FALSE(cs.request(ProjectContext::Get().Container())) << cs.name;
        for (const auto& text : cs.expected)
            EXPECT_TRUE(fresh.Logs().Contains(LogLevel::Error, text)) << cs.name << ": " << text;
        // An injection method with an argument that can't be served must not be called at all, so
        // no Init entry may appear.
        EXPECT_TRUE(std::find(Journal().begin(), Journal().end(), "DiProbe.Init") == Journal().end()) << cs.name;
    }
}

struct LoopB;
// In contrast to the constructor cycle, both objects can be built without arguments and are given
// each other afterwards through Init.
struct LoopA {
    LoopB* b = nullptr;
    void Init(LoopB& x) { b = &x; }
};
struct LoopB {
    LoopA* a = nullptr;
    void Init(LoopA& x) { a = &x; }
};

TEST_F(Container, SinglesMayMeetThroughTheirInjectionMethods) {
    c.Bind<LoopA>().AsSingle();
    c.Bind<LoopB>().AsSingle();
    LoopA* a = c.Resolve<LoopA*>();
    ASSERT_TRUE(a && a->b);
    // While A waits for its Init, B is made and asks for A. It must get the A already under way,
    // so the container has to know a single before its injection is finished.
    EXPECT_EQ(a->b->a, a);
    EXPECT_FALSE(h.Logs().Contains(LogLevel::Error, "cycle"));
}

// A single that the container built can be built again, so the loss brings a warning and a new
// object. A bound instance that was destroyed gives an error and nothing instead.
TEST_F(Container, ADestroyedSingleIsMadeAgain) {
    c.Bind<Days>().AsSingle();
    c.Bind<DiTimer>().AsSingle();
    Ref<DiTimer> first = c.Resolve<Ref<DiTimer>>();
    ASSERT_TRUE(first);
    World::Current().DestroyImmediate(&first->Owner());
    Ref<DiTimer> second = c.Resolve<Ref<DiTimer>>();
    EXPECT_TRUE(second);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "was destroyed"));
}

TEST_F(Container, AnInjectionThatThrowsLeavesNoContainerOrChainBehind) {
    c.Bind<Days>().AsSingle();
    // A child of the project container, held by pointer so that the test can end its life halfway
    // through.
    auto scene = std::make_unique<DiContainer>(&c);
    EXPECT_THROW(scene->Instantiate("UI/Throwing"), std::runtime_error);
    // The mark for the container now making a copy has to be taken back when an injection throws;
    // otherwise it would point to freed memory after the reset below.
    EXPECT_EQ(DiContainer::Instantiating(), nullptr);
    scene.reset();  // as the next scene load does

    // Later copies are injected by the loaded scene's container, not the one that is gone.
    SceneObject* copy = Instantiate("UI/Tooltip");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<DiTooltip>()->injected, 1);
    // A later failure names only its own requests.
    h.Logs().Clear();
    // Money is unbound and asked for directly, so its error has no requester to name. A "requested
    // by" here would come from a chain entry left over from the throw.
    EXPECT_EQ(c.Resolve<Money*>(), nullptr);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "no binding for 'ditest::Money'"));
    EXPECT_FALSE(h.Logs().Contains(LogLevel::Error, "requested by"));
}

struct Purse : Service {
    int coins = 5;
    Event<int> Spent;
};
struct Shop : Service {
    ServiceRef<Purse> purse;
    int heard = 0;
    void Init(ServiceRef<Purse> p) {
        purse = p;
        // The shop listens to the purse's event, so a spending of 2 adds 2 to heard.
        p->Spent.Add(this, &Shop::OnSpent);
    }
    void OnSpent(int n) { heard += n; }
    // The container frees its singles in no set order: a service reaching another in its
    // destructor finds it or nothing.
    ~Shop() {
        // If the purse went first, the handle reads empty and nothing is called. If it is still
        // there, the shop may hear its own event: members are destroyed after the destructor's
        // body, so heard can still be written.
        if (Purse* p = purse.Get()) p->Spent.Invoke(1);
    }
};

TEST_F(Container, ServiceHandlesReadEmptyOnceTheirContainerIsGone) {
    // A container without a parent, owned here so that dropping it ends both services while the
    // handles live on.
    auto run = std::make_unique<DiContainer>();
    run->Bind<Purse>().AsSingle();
    run->Bind<Shop>().AsSingle();
    ServiceRef<Shop> shop = run->Resolve<ServiceRef<Shop>>();
    ASSERT_TRUE(shop);
    // Copied out now, because the shop that holds the original handle is gone after the reset.
    ServiceRef<Purse> purse = shop->purse;
    ASSERT_EQ(purse.Get(), run->Resolve<Purse*>());
    purse->Spent.Invoke(2);
    EXPECT_EQ(shop->heard, 2);
    run.reset();
    EXPECT_FALSE(shop);
    EXPECT_FALSE(purse);
    EXPECT_EQ(purse.Get(), nullptr);
}

}  // namespace
