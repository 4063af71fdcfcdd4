// Thrown objects and their spawner, parallax layers and depth orders, and the blur backdrop.

#include "PresentationFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBlur.h"
#include "engine/render/SpriteRenderer.h"
#include "library/UserSettings.h"
#include "presentation/Depth.h"
#include "presentation/ObjectSpawner.h"
#include "presentation/ParalaxManager.h"
#include "presentation/ZBBlur.h"

using namespace presentation_test;
using namespace RUzevivur;

namespace {
class Spawning : public FigureTest {
protected:
    ObjectSpawner* spawner = nullptr;
    std::vector<BouncingObject*> coins;
    Spawning() {
        spawner = engine::SceneObject::Create("Spawner")->AddComponent<ObjectSpawner>();
        for (int i = 0; i < 5; ++i)
            coins.push_back(engine::SceneObject::Create("Coin" + std::to_string(i))->AddComponent<BouncingObject>());
    }
    // Counts the coins in flight and those that have landed. A coin at rest has its component
    // disabled, so without the ground check it would drop out of the count; a coin still waiting
    // meets neither condition.
    int Thrown() const {
        int n = 0;
        for (BouncingObject* c : coins) n += c->Enabled() || c->HasHitGroundOnce();
        return n;
    }
};
}  // namespace

TEST_F(Spawning, FiveObjectsAtTwoPerBurstGoTwoTwoOne) {
    spawner->burstInterval = 0.25f;
    spawner->nbObjectPerBurst = 2;
    spawner->Spawn(coins, {0, 1, 0}, 1, 0);
    EXPECT_TRUE(spawner->IsSpawning());
    // Spawn moves the objects under the spawner's container at once, before the first of them is
    // thrown.
    EXPECT_EQ(&coins[0]->Owner().Parent()->GetTransform(), &spawner->Container().GetTransform());
    std::vector<int> counts;
    for (int frame = 0; frame < 12; ++frame) {
        h.Step();
        // Records a count only when it changes. The leading 0 shows that the first burst waits for
        // its interval instead of coming on the first frame, and the last burst takes the one coin
        // that is left.
        if (counts.empty() || Thrown() != counts.back()) counts.push_back(Thrown());
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 2, 4, 5}));
    EXPECT_FALSE(spawner->IsSpawning()) << "off right after the last throw";
    EXPECT_FALSE(spawner->IsEmpty());
}

TEST_F(Spawning, TimeScaleZeroStopsThrowsAndFlights) {
    spawner->burstInterval = 0.25f;
    spawner->Spawn(coins, {}, 1, 0);
    // At 0.4 s only the burst at 0.25 s has gone; the next is due at 0.5 s, which ten more frames
    // would pass if the time scale did not stop it.
    h.Step(4);
    EXPECT_EQ(Thrown(), 2);
    const engine::Vector3 before = coins[0]->GetTransform().Position();
    engine::Time::SetTimeScale(0);
    h.Step(10);
    EXPECT_EQ(Thrown(), 2);
    EXPECT_EQ(coins[0]->GetTransform().Position(), before);
    // The scale is set through a static call and not on an object of this test, so it is put back
    // by hand.
    engine::Time::SetTimeScale(1);
}

TEST_F(Spawning, ThrownObjectsBounceToRestOnTheirGroundLine) {
    spawner->burstInterval = 0;
    spawner->nbObjectPerBurst = 2;
    spawner->forceX = {2, 2};  // an empty range reads the curve at 0.5
    spawner->ground = engine::AnimationCurve::Linear(0, 0, 1, 1);
    spawner->groundOffsetY = {-1, -1};
    std::vector<engine::Component*> list(coins.begin(), coins.end());
    // One component in the list cannot be thrown. It earns a warning, and the five coins still go.
    list.push_back(engine::SceneObject::Create("Plain")->AddComponent<engine::SpriteRenderer>());
    spawner->Spawn(list, {0, 2, 0}, 1, 0);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "without BouncingObject"));
    h.Step();
    EXPECT_EQ(Thrown(), 2) << "an interval of 0 throws on the first frame";
    h.StepSeconds(6);
    for (BouncingObject* c : coins) {
        EXPECT_FALSE(c->Enabled()) << "at rest";
        EXPECT_TRUE(c->HasHitGroundOnce());
        // The curve runs straight from (0, 0) to (1, 1), so reading it at 0.5 gives 0.5. The
        // absolute value leaves open on which side of its origin the ground line lies.
        EXPECT_NEAR(std::fabs(c->GroundY() - c->GroundYOrigin()), 0.5f, 1e-5);
        EXPECT_FLOAT_EQ(c->GetTransform().Position().y, c->GroundY());
    }
}

TEST(SpawnOrders, LowerGroundLinesDrawInFront) {
    // In these cases the order is the ground line's distance from zero times 100, positive when
    // the line is farther from zero than the baseline and negative when it is nearer: -3.5 gives
    // 350 against -3 but -350 against -4.
    const struct {
        float ground, baseline;
        int order;
    } cases[] = {{-3.2f, -3, 320}, {-3.5f, -3, 350}, {-3.5f, -4, -350}, {1.25f, 1, 125}, {0.5f, 1, -50}};
    for (auto c : cases) EXPECT_EQ(ObjectSpawner::OrderOf(0, c.ground, c.baseline), c.order) << c.ground;
    // The first argument is a base that is added on top: 7 + 320.
    EXPECT_EQ(ObjectSpawner::OrderOf(7, -3.2f, -3), 327);

    engine::testing::Harness h;
    auto* b = engine::SceneObject::Create("Loot")->AddComponent<BouncingObject>();
    b->Spawn({0, 1, 0}, -2.5f, -3);
    b->ForceToFront();
    // The ground line is mirrored at the baseline: -2.5 is 0.5 above -3, so it becomes -3.5.
    EXPECT_FLOAT_EQ(b->GroundY(), -3.5f);
    b->ForceToFront();
    EXPECT_FLOAT_EQ(b->GroundY(), -3.5f) << "below the baseline: unchanged";
}

namespace {
// Three layers, all at (1, 2), that differ only in their move ratio: 0, 0.5 and 10. The index in
// objs follows that order, so Pos(0) is the layer that must stand still and Pos(2) the one that
// moves most. The root is switched on only once the list of layers is complete.
class Layers : public FigureTest {
protected:
    ParalaxManager* paralax = nullptr;
    std::vector<ZBBehaviour*> objs;
    Layers() {
        auto* cam = engine::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        cam->GetTransform().SetPosition({0, 0, -10});
        engine::SceneObject* root = engine::SceneObject::Create("Background");
        root->SetActive(false);
        paralax = root->AddComponent<ParalaxManager>();
        for (float ratio : {0.f, 0.5f, 10.f}) {
            auto* layer = engine::SceneObject::Create("Layer" + std::to_string(objs.size()), root);
            layer->GetTransform().SetLocalPosition({1, 2, 0});
            objs.push_back(layer->AddComponent<ZBBehaviour>());
            paralax->layers.emplace_back(ratio, objs.back());
        }
        root->SetActive(true);
        // Set for each test, because the shake test switches this setting off.
        UserSettings::SetScreenShake(true);
    }
    engine::Vector3 Pos(int i) { return objs[static_cast<size_t>(i)]->GetTransform().Position(); }
};
}  // namespace

TEST_F(Layers, AShakeIsBoundedAndARatioOfZeroNeverMoves) {
    float maxX = 0, maxStill = 0;
    paralax->Shake(1, 0.4f, 0.4f, 60, 1, true);
    for (int i = 0; i < 6; ++i) {
        h.Step();
        maxX = std::max(maxX, std::fabs(Pos(2).x - 1));
        maxStill = std::max(maxStill, std::fabs(Pos(0).x - 1));
    }
    EXPECT_GT(maxX, 0.5f);
    EXPECT_LE(maxX, 2 * paralax->margin + 1e-4f);
    // Compared exactly, since a ratio of 0 leaves no offset at all, not just a small one.
    EXPECT_EQ(maxStill, 0);
    UserSettings::SetScreenShake(false);
    // Brings the layers home after the first shake. Without it, an x other than 1 at the end could
    // be left over from that shake.
    paralax->ScrollAllToOrigin({1, 0}, 1, engine::Ease::Linear);
    h.StepSeconds(1.2f);
    paralax->Shake(1, 1, 0.4f, 60, 1, true);
    h.Step(2);
    EXPECT_FLOAT_EQ(Pos(2).x, 1) << "off in the settings: no shake";
}

TEST_F(Layers, AScrollStopsTheSwingAndCallsBackOncePerLayer) {
    paralax->ScrollBackAndForth(0.45f, 0.35f, 1, 0.5f);
    h.Step();
    EXPECT_LT(Pos(1).x, 1.4f) << "swinging toward the mirror of its start";
    int calls = 0;
    paralax->ScrollAllToOrigin({0.5f, 0}, 0.5f, engine::Ease::OutQuad, [&] { ++calls; });
    // Read before any frame has run: the scroll puts the layer at its starting offset at once,
    // here at 1 + 7.5 = 8.5.
    EXPECT_FLOAT_EQ(Pos(2).x, 1 + 10 * 0.5f * 1.5f);
    h.StepSeconds(0.6f);
    // The layer with ratio 0 has nowhere to go, but it calls back like the other two.
    EXPECT_EQ(calls, 3);
    // Long enough for a swing that was still running to carry the layers away from their origin
    // again.
    h.StepSeconds(1.5f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Pos(i).x, 1) << i;
        EXPECT_FLOAT_EQ(Pos(i).y, 2) << i;
    }
    EXPECT_EQ(paralax->GetLayer("Layer2")->moveRatio, 10);
    EXPECT_EQ(paralax->GetLayer("Nope"), nullptr);
}

TEST_F(Layers, TheLayersDriftAgainstThePointerOnlyWithATrackingSpeed) {
    h.MovePointer({1920, 540});  // the right edge of the view
    h.Step(10);
    EXPECT_FLOAT_EQ(Pos(2).x, 1) << "tracking speed 0";
    paralax->trackingSpeed = 2;
    h.StepSeconds(3);
    // The full drift of this layer is 10 * 1.5 = 15 to the left. It is approached gradually, so 90
    // % of it is asked for after 3 s, which means an x below -12.5.
    EXPECT_LT(Pos(2).x, 1 - 10 * 1.5f * 0.9f);
    EXPECT_NEAR(Pos(1).x, 1 - 0.5f * 1.5f, 0.1f);
    EXPECT_FLOAT_EQ(Pos(0).x, 1);
}

TEST(Depths, LevelsToSortingOrdersHalvesToEven) {
    // The order is 1000 - 10 * level. Both halves go to the even neighbour, one up and one down:
    // 997.5 becomes 998 and 992.5 becomes 992.
    const std::pair<float, int> cases[] = {{0, 1000}, {100, 0}, {0.25f, 998}, {0.75f, 992}, {-1, 1010}};
    for (auto [level, order] : cases) EXPECT_EQ(Depth::OrderOf(level), order) << level;
    engine::testing::Harness h;
    auto* sprite = engine::SceneObject::Create("Target")->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(5);
    Depth d({0, 4}, sprite);
    d.SetLevel(0.25f);
    // The sprite's own order of 5 is added before the rounding: 5 + 997.5 = 1002.5. Rounding first
    // would give 1003.
    EXPECT_EQ(sprite->SortingOrder(), 1002) << "1002.5 rounds to even";
    EXPECT_FLOAT_EQ(d.Ratio(), 0.25f / 4);
}

TEST_F(FigureTest, ABlurFadesOutWhilePausedAndAFadeInCancelsAFadeOut) {
    engine::SceneObject* o = engine::SceneObject::Create("Blur");
    o->SetActive(false);
    auto* frame = o->AddComponent<engine::FrameBlur>();
    auto* blur = o->AddComponent<ZBBlur>();
    o->SetActive(true);
    blur->FadeIn(0.3f);
    h.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(blur->Amount(), 1);
    EXPECT_FLOAT_EQ(frame->GetMaterial().GetFloat("_Size"), 3);

    blur->FadeOut(0.3f);
    h.Step();
    blur->FadeIn(0.3f);
    // Runs past the moment when the fade out would have ended. Its completion switches the
    // component off, as the end of this test shows, so a component still enabled proves that it
    // was cancelled.
    h.StepSeconds(0.5f);
    EXPECT_TRUE(blur->Enabled()) << "the fade out never completed";
    EXPECT_FLOAT_EQ(blur->Amount(), 1);

    // With the time scale at 0 the fade still has to advance, so it cannot run on scaled time.
    engine::Time::SetTimeScale(0);
    blur->FadeOut(0.3f);
    h.Step();
    EXPECT_GT(frame->GetMaterial().GetColor("_TintColor").a, 0);
    EXPECT_LT(frame->CopyOpacity(), 1);
    h.StepSeconds(0.4f);
    EXPECT_FALSE(blur->Enabled());
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(frame->GetMaterial().GetColor("_TintColor"), engine::Color::Clear());
    engine::Time::SetTimeScale(1);
}
