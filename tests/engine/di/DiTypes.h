/*
 * Small services and components whose state shows what a container did to them. Several components
 * append their Init and Awake calls to one shared Journal, so a test can compare the order of
 * steps as a list of strings. Fixture empties that journal and sets the assets root before a test,
 * then resets the root afterwards.
 */
#pragma once
// Services and components the container tests bind and inject.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/di/Contexts.h"
#include "engine/core/Reflect.h"

namespace ditest {

/// What happened, in order ("DiProbe.Init", "DiProbe.Awake", ...).
std::vector<std::string>& Journal();

struct Days {
    int day = 3;
};

struct Money {
    // Rises in the constructor and falls in the destructor, so 0 after a scene change shows that
    // the scene container's single was destroyed.
    static int alive;
    Money() { ++alive; }
    ~Money() { --alive; }
    int coins = 0;
};

struct VizeSkin {
    std::string name = "default";
};

class IScenes {
public:
    virtual ~IScenes() = default;
    virtual int Id() const = 0;
};

struct ScenesManager : IScenes {
    int Id() const override { return 7; }
};

struct PetData : engine::Initializable {
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

class DiTimer : public engine::Component {
    ENGINE_TYPE(DiTimer, engine::Component)
    class Factory : public engine::Factory<DiTimer> {};
    int initCalls = 0;
    // Adds the day and not one: with the default Days, one injection leaves 3 and a second would
    // leave 6.
    void Init(Days& days) { initCalls += days.day; }

protected:
    void Awake() override { Journal().push_back("DiTimer.Awake"); }
};

/// Records whether its injection came before its creation set-up.
class DiProbe : public engine::Component {
    ENGINE_TYPE(DiProbe, engine::Component)
    Days* days = nullptr;
    bool injectedBeforeAwake = false;
    void Init(Days& d) {
        days = &d;
        // Has to be read during Init; by the time a test looks, Awake may have run and the order
        // could not be told.
        injectedBeforeAwake = !IsAwake();
        Journal().push_back("DiProbe.Init");
    }

protected:
    void Awake() override { Journal().push_back("DiProbe.Awake"); }
};

class DiTooltip : public engine::Component {
    ENGINE_TYPE(DiTooltip, engine::Component)
    class Factory : public engine::Factory<DiTooltip> {};
    std::string text;
    int injected = 0;
    static void Reflect(engine::TypeBuilder<DiTooltip>& t) { t.Field("text", &DiTooltip::text); }
    void Init(Days&) { ++injected; }
};

/// A component whose injection fails by throwing (a content fault found in its Init).
class DiThrowingInit : public engine::Component {
    ENGINE_TYPE(DiThrowingInit, engine::Component)
    void Init(Days&) { throw std::runtime_error("no such day"); }
};

class DiHeroSettings : public engine::Asset {
    ENGINE_TYPE(DiHeroSettings, engine::Asset)
    float speed = 1;
    static void Reflect(engine::TypeBuilder<DiHeroSettings>& t) { t.Field("speed", &DiHeroSettings::speed); }
};

/// A plain service built with its collaborators, in a fixed order.
struct SaveManager {
    using InjectConstructor = void(Days&, engine::Ref<DiTimer>, engine::Id<"SkinHero", std::shared_ptr<VizeSkin>>);
    // Parameter types and order match InjectConstructor above.
    SaveManager(Days& d, engine::Ref<DiTimer> t, engine::Id<"SkinHero", std::shared_ptr<VizeSkin>> s)
        : days(&d), timer(t), skin(s.Get()) {}
    Days* days;
    engine::Ref<DiTimer> timer;
    std::shared_ptr<VizeSkin> skin;
    DiHeroSettings* settings = nullptr;
    // Settings come in a step after construction, so the pointer is null until this runs.
    void Init(DiHeroSettings* s) { settings = s; }
};

// A scene's own pieces.
class DiCombatManager : public engine::Component {
    ENGINE_TYPE(DiCombatManager, engine::Component)
};

class DiMainCombat : public engine::Component {
    ENGINE_TYPE(DiMainCombat, engine::Component)
    engine::Ref<DiCombatManager> manager;
    Money* money = nullptr;
    DiTimer::Factory* timers = nullptr;
    // Keeps the addresses of the money and the factory without owning them; their container must
    // outlive their use here.
    void Init(engine::Ref<DiCombatManager> m, Money& mo, DiTimer::Factory& f) {
        manager = m;
        money = &mo;
        timers = &f;
        Journal().push_back("DiMainCombat.Init");
    }

protected:
    void Awake() override { Journal().push_back("DiMainCombat.Awake"); }
};

class DiCombatInstaller : public engine::Installer {
    ENGINE_TYPE(DiCombatInstaller, engine::Installer)
    void InstallBindings(engine::DiContainer& c) override {
        Journal().push_back("DiCombatInstaller.InstallBindings");
        // Both singles go into the container passed in, so one installer can serve the project or
        // a scene.
        c.Bind<DiCombatManager>().AsSingle();
        c.Bind<Money>().AsSingle();
    }
};

struct Fixture {
    // Used as a base class, it is constructed before the derived test's members, so the assets
    // root is set before a Harness member starts.
    Fixture();
    ~Fixture();
};

}  // namespace ditest
