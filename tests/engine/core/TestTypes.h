/*
 * Gives the core tests a component that turns engine calls into text or counts, an asset with a
 * few kinds of field, and a fixture that prepares the assets folder and the journal. The probe's
 * overrides write to the one shared journal through Note, except Update and FixedUpdate, which
 * count and then run a hook if a test has set one.
 */
#pragma once
// Component and settings types used by the core tests; each records its lifecycle calls.

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Reflect.h"

namespace coretest {

// The numbers do not follow the order of declaration: Agility is 5 but comes after Defense, which
// is 10. The test of the listing order depends on this.
enum class Stat { Melee = 0, Range = 1, Magic = 2, Defense = 10, Agility = 5 };
ENGINE_ENUM_NAMES(Stat, Melee, Range, Magic, Defense, Agility)

/// The calls every probe received, as "label:Call".
std::vector<std::string>& Journal();

class TestProbe : public engine::Component {
    ENGINE_TYPE(TestProbe, engine::Component)
    float speed = 1;
    // Read at each call, so a new label shows only in entries made after it is set.
    std::string label = "probe";
    engine::Color color = engine::Color::White();
    engine::Ref<engine::SceneObject> other;
    engine::Ref<TestProbe> otherProbe;
    int updates = 0;
    int fixedUpdates = 0;
    /// Runs inside Update (to destroy things mid-frame).
    std::function<void(TestProbe&)> onUpdate;
    std::function<void(TestProbe&)> onFixedUpdate;

    static void Reflect(engine::TypeBuilder<TestProbe>& t) {
        t.Field("speed", &TestProbe::speed)
            .Field("label", &TestProbe::label)
            .Field("color", &TestProbe::color)
            .Field("other", &TestProbe::other)
            .Field("otherProbe", &TestProbe::otherProbe);
    }

protected:
    void Note(const char* call) { Journal().push_back(label + ":" + call); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Counted before the hook runs, so an update whose hook throws is counted as well.
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class TestSettings : public engine::Asset {
    ENGINE_TYPE(TestSettings, engine::Asset)
    int count = 0;
    std::vector<std::string> names;
    Stat stat = Stat::Melee;
    static void Reflect(engine::TypeBuilder<TestSettings>& t) {
        t.Field("count", &TestSettings::count).Field("names", &TestSettings::names).Field("stat", &TestSettings::stat);
    }
};

/// A harness over the core tests' own assets folder.
struct CoreFixture {
    CoreFixture();
    ~CoreFixture();
};

}  // namespace coretest
