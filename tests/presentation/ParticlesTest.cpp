// The particle pool: copies made at start, growth when every copy is busy, scale and layers on
// play, copies freed when their effect dies or a scene loads, templates that are missing or
// destroy themselves. A small assets folder of its own holds three templates.

#include <filesystem>
#include <fstream>

#include "PresentationFixture.h"
#include "engine/core/Resources.h"
#include "presentation/Particles.h"
#include "engine/core/Json.h"

using namespace presentation_test;
using RUzevivur::Particles;

namespace {
const char* kSystem = R"("type": "ParticleSystem", "sortingLayerName": "%s",
  "main": {"duration": 0.2, "loop": false, "startLifetime": 0.2, "startSpeed": 1, "maxParticles": 4},
  "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 2}]})";

// The filled text takes about half of the buffer. snprintf would cut a longer one short rather
// than overrun, leaving broken JSON, so the buffer has to grow with the format.
std::string System(const char* layer) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, kSystem, layer);
    return buffer;
}

// Replaces the game's assets with a folder of three templates, each standing for one behaviour of
// the pool. A test calls MakePool itself, so that it can also see what happens when no pool exists
// yet.
class Pool : public FigureTest {
protected:
    // The harness belongs to the base class and is built first, so its data folder can be used in
    // this initializer.
    std::filesystem::path root = h.DataFolder() / "PoolAssets";
    Pool() {
        std::filesystem::create_directories(root / "Resources/Particles");
        std::filesystem::create_directories(root / "Scenes");
        // A pool of two copies with two systems each. The root is on a particles layer and its
        // child Glow is on "Default", so the two sides of the layer rule show in one effect.
        Write("Particles/Hit1", R"({"name": "Hit1", "components": [{"type": "ParticleSelfManager", "nbMax": 2}, {)" +
                                    System("particles2") + R"(}], "children": [{"name": "Glow", "components": [{)" +
                                    System("Default") + "}]}]}");
        // With onlyDeactivate off, a finished copy is destroyed instead of being switched off for
        // reuse.
        Write("Particles/Heal", R"({"name": "Heal", "components": [{"type": "ParticleSelfManager", "nbMax": 1,)"
                                R"( "onlyDeactivate": false}, {)" + System("particles1") + "}]}");
        // Has an effect but no ParticleSelfManager, so the pool must refuse it.
        Write("Particles/Cure", R"({"name": "Cure", "components": [{)" + System("particles1") + "}]}");
        std::ofstream(root / "Scenes/Empty.json") << R"({"name": "Empty", "objects": []})";
        // Must come after the files are written and before a pool is made, since making the pool
        // looks the templates up.
        engine::Paths::SetAssetsRoot(root);
    }
    // The assets root is shared by the whole process, so it is reset for the tests that run after
    // this one.
    ~Pool() override { engine::Paths::SetAssetsRoot({}); }
    void Write(const std::string& path, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the pool reads it. Its folder must exist already, because a stream does not
        // create one.
        std::ofstream(root / "Resources" / (path + ".json")) << text;
    }
    size_t CopiesOf(ParticleId id) { return Particles::Copies(id).size(); }
    // Counts the copies in use: a copy is active while its effect plays and inactive when free,
    // and each true adds 1.
    int Live(ParticleId id) {
        int n = 0;
        for (auto& c : Particles::Copies(id)) n += c->Owner().ActiveSelf();
        return n;
    }
    // Without the persistent mark a scene load would take the pool object away with the old scene.
    void MakePool() {
        auto* o = engine::SceneObject::Create("Particles");
        engine::World::Current().MarkPersistent(*o);
        o->AddComponent<Particles>();
    }
};
}  // namespace

TEST_F(Pool, CopiesAreMadeAtStartAndGrowByOneWithAWarning) {
    MakePool();
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "No particles named Angry was found in Resources/Particles/"));
    EXPECT_EQ(CopiesOf(ParticleId::Hit1), 2u);
    EXPECT_EQ(Live(ParticleId::Hit1), 0) << "free until played";
    // Drops the warnings about ids without a template, so that the count below holds only those
    // caused by growth.
    h.Logs().Clear();
    // The first two plays take the two ready copies. The third and fourth find none free and add
    // one copy each with one warning, which makes four copies and two warnings.
    for (int i = 0; i < 4; ++i) ASSERT_NE(Particles::Play(ParticleId::Hit1, {1, 2, 0}), nullptr);
    EXPECT_EQ(CopiesOf(ParticleId::Hit1), 4u);
    EXPECT_EQ(Warnings(), 2);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "Not enough Hit1 particles. Increase the pool size."));

    // Each copy frees itself once its effect is over; the pool then reuses the first one.
    h.StepSeconds(0.6f);
    EXPECT_EQ(Live(ParticleId::Hit1), 0);
    engine::ParticleSystem* again = Particles::Play(ParticleId::Hit1, {});
    EXPECT_EQ(again, Particles::Copies(ParticleId::Hit1).front()->Particle());
    EXPECT_EQ(Particles::Get(ParticleId::Hit1), again);
}

TEST_F(Pool, PlayResetsTheScaleAndAppliesTheLayerRule) {
    MakePool();
    engine::ParticleSystem* s = Particles::Play(ParticleId::Hit1, {3, 0, 0}, 0.25f, "particles4");
    ASSERT_NE(s, nullptr);
    engine::ParticleSystem* glow = s->Owner().FindChild("Glow")->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(s->SortingLayerName(), "particles2") << "a particles layer stays";
    EXPECT_EQ(glow->SortingLayerName(), "particles4");
    // The delay has to reach the child systems too, or parts of one effect would start at
    // different times.
    EXPECT_FLOAT_EQ(glow->main.startDelay, 0.25f);
    EXPECT_FLOAT_EQ(s->Owner().GetTransform().Position().x, 3);
    // Spoils the scale on purpose, so that the next play has something to put back.
    s->Owner().GetTransform().SetLocalScale(3);
    // The copy is free again by now: 0.25 s of delay plus about 0.4 s of effect is less than 0.8
    // s. That is why the next play returns the same system.
    h.StepSeconds(0.8f);

    // The last argument forces the layer, so even the root leaves "particles2" for the one asked
    // for.
    engine::ParticleSystem* t = Particles::Play(ParticleId::Hit1, {}, 0, "UI overlay", true);
    ASSERT_EQ(t, s);
    EXPECT_FLOAT_EQ(t->Owner().GetTransform().LocalScale().x, 1) << "the template scale again";
    EXPECT_EQ(t->SortingLayerName(), "UI overlay");
    // The first copy is still playing, so this call takes the second one. It was never forced, and
    // its root is still on the template's layer.
    Particles::Play(ParticleId::Hit1, {});
    EXPECT_EQ(Particles::Copies(ParticleId::Hit1)[1]->Particle()->SortingLayerName(), "particles2");
    EXPECT_EQ(Particles::Copies(ParticleId::Hit1)[1]->Owner().FindChild("Glow")->GetComponent<engine::ParticleSystem>()
                  ->SortingLayerName(),
              "particles1")
        << "an empty layer is particles1";
}

TEST_F(Pool, ASceneLoadFreesEveryCopy) {
    MakePool();
    Particles::Play(ParticleId::Hit1, {});
    Particles::Play(ParticleId::Hit1, {});
    EXPECT_EQ(Live(ParticleId::Hit1), 2);
    ASSERT_TRUE(h.LoadScene("Empty"));
    EXPECT_EQ(Live(ParticleId::Hit1), 0);
    EXPECT_EQ(CopiesOf(ParticleId::Hit1), 2u) << "the pool and its copies survive the load";
    // Being inactive is not enough: the freed copy must also be handed out again, starting from
    // the first.
    EXPECT_EQ(Particles::Play(ParticleId::Hit1, {}), Particles::Copies(ParticleId::Hit1).front()->Particle());
}

// MakePool is left out on purpose, so the pool has to come into being through Play.
TEST_F(Pool, MissingTemplatesAndSelfDestroyedCopiesGiveNothing) {
    EXPECT_EQ(Particles::Play(ParticleId::None, {}), nullptr);
    // Cleared so that the warning checked below can only come from the call for Angry.
    h.Logs().Clear();
    EXPECT_EQ(Particles::Play(ParticleId::Angry, {}), nullptr) << "a pool is made on first use";
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "No particles named Angry"));
    h.Logs().Clear();
    EXPECT_EQ(Particles::Play(ParticleId::Cure, {}), nullptr);
    // A template without a manager is reported as an error, while a missing template is only a
    // warning. Both calls return null.
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "needs a ParticleSelfManager"));

    // Heal's copy destroys itself after its effect, so the pool must forget it rather than hand
    // out a dead object. The next play then has to build a new copy from the template.
    engine::ParticleSystem* heal = Particles::Play(ParticleId::Heal, {});
    ASSERT_NE(heal, nullptr);
    h.StepSeconds(0.8f);
    EXPECT_EQ(CopiesOf(ParticleId::Heal), 0u) << "destroyed by its own manager, dropped from the pool";
    EXPECT_NE(Particles::Play(ParticleId::Heal, {}), nullptr) << "made again";
}

// Runs against the shipped assets. It first reads each template's JSON and then builds a real
// pool, which must log neither a warning nor an error.
TEST(ParticleTemplates, EveryIdHasAPooledTemplate) {
    engine::testing::Harness h;
    for (ParticleId id : engine::EnumValues<ParticleId>()) {
        if (id == ParticleId::None) continue;
        const std::string path = std::string(Particles::ResourcesPath) + engine::Str(id);
        auto json = engine::Resources::LoadJson(path);
        // Stops at the first missing template, since the JSON is dereferenced right after.
        ASSERT_TRUE(json) << path;
        bool pooled = false;
        // Only the root's components count, so a manager on a child does not make a template
        // pooled. A manager without nbMax is read as one copy.
        for (auto& c : (*json)["components"]) pooled |= c["type"] == "ParticleSelfManager" && c.value("nbMax", 1) >= 1;
        EXPECT_TRUE(pooled) << path;
    }
    auto* o = engine::SceneObject::Create("Particles");
    o->AddComponent<Particles>();
    EXPECT_EQ(h.Logs().Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(h.Logs().Count(engine::LogLevel::Error), 0);
}

TEST(ParticleTemplates, EveryShippedEffectPlaysAndEnds) {
    // A looping effect (a water skim) ends once it is stopped, as its caller does.
    engine::testing::Harness h;
    auto ids = engine::Resources::List("Particles", {".json"});
    // Pins the number of shipped effects, so adding or removing a template means changing this
    // number too.
    ASSERT_EQ(ids.size(), 98u);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        engine::SceneObject* effect = engine::Instantiate(id);
        ASSERT_NE(effect, nullptr);
        effect->GetTransform().SetLocalScale({0, 3, 1});  // as a building's pop scales it
        auto* ps = effect->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        ps->Play();
        h.Step(12);
        int live = 0;
        // Summed over the whole effect, because it is enough that one of its systems emits.
        for (auto* s : effect->GetComponentsInChildren<engine::ParticleSystem>()) live += s->ParticleCount();
        EXPECT_GT(live, 0);
        if (ps->main.loop) ps->Stop();
        // The limit turns an endless effect into a failure instead of a test that hangs.
        EXPECT_TRUE(h.RunUntil([&] { return !ps->IsAlive(); }, 2000)) << "an effect that never ends";
        h.Step(3);  // the next physics step
        EXPECT_FALSE(effect->ActiveSelf()) << "its manager frees the copy";
        h.GetWorld().Destroy(effect);
    }
    EXPECT_EQ(h.Logs().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(h.Logs().Count(engine::LogLevel::Warning), 0);
}
