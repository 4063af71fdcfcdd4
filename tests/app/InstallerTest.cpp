// The injection root as the game fills it: before the first scene only the two start-up
// bindings exist; then, in every scene of the build (with its own installer where it has one),
// every bound type resolves without an error or a warning, singles to one object and transients
// to a new one each time.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "ShellFixture.h"
#include "library/BuildSettings.h"
#include "app/DebugCheat.h"
#include "app/DebugHelper.h"
#include "library/IScenesManager.h"
#include "scenes/ScenesManager.h"
#include "scenes/TimeSpentCounter.h"
#include "persistence/SaveSystem.h"
#include "presentation/Sfx.h"
#include "state/VizeSkin.h"
#include "state/PetData.h"

namespace shell {
namespace {

// Setup comes in the constructor so that the save system is ready before a scene is loaded. The
// helpers compare the container and the log before and after a step.
class Injection : public ShellTest {
protected:
    Injection() { RUzevivur::SaveSystem::Setup(4, true); }
    std::set<std::string> MadeSingles(engine::DiContainer& c) {
        // Collects the concrete names of the bindings whose object already exists. It only looks
        // and resolves nothing, so calling it does not change what it measures.
        std::set<std::string> out;
        for (const engine::Binding* b : c.Bindings())
            if (c.IsMade(*b)) out.insert(b->concreteName);
        return out;
    }
    // H() is not a const member, hence the cast; the log is only read.
    size_t WarningsAndErrors() const {
        size_t n = 0;
        for (const auto& e : const_cast<Injection*>(this)->H().Logs().Entries())
            if (e.level == engine::LogLevel::Warning || e.level == engine::LogLevel::Error) ++n;
        return n;
    }
};

TEST_F(Injection, OnlyTheStartUpBindingsExistBeforeTheFirstSceneAndItsControllerMakesTheRest) {
    engine::DiContainer& c = C();
    const std::set<std::string> atStart = MadeSingles(c);
    EXPECT_EQ(atStart.size(), 2u);
    EXPECT_EQ(atStart.count(engine::detail::TypeNameOf<Pet::PetData>()), 1u);
    EXPECT_EQ(atStart.count(engine::detail::TypeNameOf<Sfx>()), 1u);
    // PetData asked for as itself is the one whose Initialize ran.
    EXPECT_NE(C().Resolve<Pet::PetData*>()->Get(NpcId::Turtle), nullptr);
    // Still two: the request above was served by an existing object and brought no other single
    // into being.
    EXPECT_EQ(MadeSingles(c).size(), 2u);

    ASSERT_TRUE(W().LoadSceneNow("MainTitle"));
    const std::set<std::string> afterTitle = MadeSingles(c);
    // The test asks for none of these types itself, so finding them made shows that the scene load
    // injected them.
    for (const std::string& made : {engine::detail::TypeNameOf<BuildSettings>(), engine::detail::TypeNameOf<DebugCheat>(),
                                    engine::detail::TypeNameOf<DebugHelper>(),
                                    engine::detail::TypeNameOf<TimeSpentCounter>()})
        EXPECT_EQ(afterTitle.count(made), 1u) << made << " is made by the first controller's injection";
}

// Loads the scenes one after another in the same world, so singles made in an earlier scene are
// still there when the next one asks for them.
TEST_F(Injection, EveryBoundTypeResolvesInEverySceneWithoutAComplaint) {
    const char* scenes[] = {"MainTitle", "HeroCreation", "Town", "Map", "Combat", "Training", "Fishing", "Credits"};
    for (const char* scene : scenes) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(W().LoadSceneNow(scene));
        // Resolving starts only when the scene is active and its transition is over, so the
        // loading itself cannot disturb the count of complaints.
        ASSERT_TRUE(H().RunUntil([&] { return !ScenesManager::Transitioning() && ActiveScene() == scene; }, 1500))
            << "in " << ActiveScene();
        Step(2);
        // Counted after the scene has settled: what it logged while loading is left out, and only
        // the requests below can raise the number.
        const size_t before = WarningsAndErrors();
        engine::DiContainer& scoped = engine::ProjectContext::Get().SceneContainer();
        std::vector<engine::DiContainer*> containers{&C()};
        // A scene without an installer of its own hands back the project's container; adding it
        // twice would run each binding twice.
        if (&scoped != &C()) containers.push_back(&scoped);
        size_t resolved = 0;
        for (engine::DiContainer* owner : containers)
            for (const engine::Binding* b : owner->Bindings()) {
                // The start-up interface is the container's own: nobody asks for it.
                if (b->type == typeid(engine::Initializable)) continue;
                SCOPED_TRACE(b->Describe());
                // The request goes through the scene's container even for bindings owned by the
                // project, as a component in the scene would make it. The id is passed along
                // because a binding with an id, such as SkinHero, is not served without it.
                engine::Instance first = scoped.ResolveInstance(b->type, b->id, b->typeName, true);
                ASSERT_TRUE(first) << "not served";
                engine::Instance second = scoped.ResolveInstance(b->type, b->id, b->typeName, true);
                ASSERT_TRUE(second);
                if (b->lifetime == engine::Lifetime::Single)
                    EXPECT_EQ(first.ptr, second.ptr) << "a single is one object";
                else
                    EXPECT_NE(first.ptr, second.ptr) << "a transient is a new object at each request";
                ++resolved;
            }
        // Guards against passing for nothing: with empty containers the loops would check no
        // binding at all.
        EXPECT_GT(resolved, 60u);
        // The transients just made get two frames, so a complaint they raise only once they run is
        // counted too.
        Step(2);
        EXPECT_EQ(WarningsAndErrors(), before) << Errors();
    }
}

TEST_F(Injection, TheHerosSkinNeedsItsIdAndTheNavigatorIsOneObjectUnderBothTypes) {
    EXPECT_EQ(C().TryResolve<AnimationArmature::VizeSkin*>(), nullptr);
    EXPECT_NE(C().Resolve<AnimationArmature::VizeSkin*>("SkinHero"), nullptr);
    auto* nav = C().Resolve<ScenesManager*>();
    auto* asInterface = C().Resolve<RUzevivur::IScenesManager<ScenesId>*>();
    ASSERT_NE(nav, nullptr);
    // The cast comes before the comparison because a base part can lie at another address than the
    // whole object, and the two types have to be compared as the same one.
    EXPECT_EQ(static_cast<RUzevivur::IScenesManager<ScenesId>*>(nav), asInterface);
}

}  // namespace
}  // namespace shell
