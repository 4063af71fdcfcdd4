// The training targets: the kind table, and a target's life (the spawn delay, the warning and its
// miss, one hit cancelling the miss, the forced fade, a single score per life, the pop volume).

#include <cmath>
#include <memory>

#include "TargetField.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Random.h"
#include "training/TargetBase.h"
#include "training/TargetMagic.h"
#include "training/TargetRange.h"

namespace trainingtest {
namespace {

using Training::CollisionMode;
using Training::TargetBase;
using Training::TargetData;
using Training::TargetType;

// Checks each listed kind's shared data against literal values. The loop visits only these rows,
// so a kind added later is not covered until it gets a row of its own. DepthLimits.min is not
// compared, and the upper scale limit of 1 is common to all the rows.
TEST(TargetTable, EveryKindHasItsRow) {
    struct Row {
        TargetType kind;
        float duration, delay;
        CollisionMode mode;
        float depthMax, scaleMin;
        const char* hit;
        const char* pop;
    };
    const Row rows[] = {
        {TargetType::Ground, 2, 0.9f, CollisionMode::Stick, 25, 0.3f, "", "PopTarget"},
        {TargetType::Dummy, 4, 0, CollisionMode::Stick, 25, 0.2f, "HitDummy", "PopDummy"},
        {TargetType::Extent, 3, 1, CollisionMode::Stick, 25, 0.3f, "", "PopTarget"},
        {TargetType::Roll, 3, 0.9f, CollisionMode::Stick, 25, 0.3f, "", "PopTarget"},
        {TargetType::Oscilate, 3, 1.3f, CollisionMode::Stick, 25, 0.3f, "", "PopTarget"},
        {TargetType::Rotate, 4, 1.8f, CollisionMode::Stick, 25, 0.3f, "", "PopTarget"},
        {TargetType::RotateOscilate, 4, 1.8f, CollisionMode::Stick, 25, 0.3f, "", "PopTarget"},
        {TargetType::Coin, 0, 0, CollisionMode::Bounce, 10, 1, "", "PopCoin"},
        {TargetType::Gravity, 0, 1, CollisionMode::Stick, 0, 1, "", "PopTarget"},
        {TargetType::Chaser, 0, 1, CollisionMode::Stick, 0, 1, "", "PopTarget"},
        {TargetType::Ring, 0, 1, CollisionMode::Stick, 0, 1, "", "PopTarget"},
        {TargetType::Still, 0, 1, CollisionMode::Stick, 0, 1, "", "PopTarget"},
        {TargetType::Star, 0, 1, CollisionMode::Stick, 0, 1, "", "PopStar"},
        {TargetType::Fill, 0, 1, CollisionMode::Stick, 0, 1, "", "PopTarget"},
    };
    for (const Row& r : rows) {
        const auto& d = TargetData::Get(r.kind);
        // The expectations below run once per row from the same source lines, so the trace is what
        // tells which kind failed.
        SCOPED_TRACE(static_cast<int>(r.kind));
        EXPECT_FLOAT_EQ(d.Duration, r.duration);
        EXPECT_FLOAT_EQ(d.DelaySpawnInit, r.delay);
        EXPECT_EQ(d.CollisionMode, r.mode);
        EXPECT_FLOAT_EQ(d.DepthLimits.max, r.depthMax);
        EXPECT_FLOAT_EQ(d.ScaleLimits.min, r.scaleMin);
        EXPECT_FLOAT_EQ(d.ScaleLimits.max, 1);
        EXPECT_EQ(d.SfxHit, r.hit);
        EXPECT_EQ(d.SfxPop, r.pop);
    }
}

// Runs a bare TargetBase on the plain training fixture. No field corners are set here and no Depth
// is given, so a test that needs a depth has to attach one itself.
class Targets : public TrainingTest {
protected:
    // The sprite and both handlers are attached before Reset, and the target is still unspawned
    // afterwards: each test chooses its own kind and delay.
    Targets() {
        engine::SceneObject* o = engine::SceneObject::Create("Target");
        sprite = engine::SceneObject::Create("Sprite", o)->AddComponent<engine::SpriteRenderer>();
        target = o->AddComponent<TargetBase>();
        target->SetTargetSprite(sprite);
        target->OnMiss.Add([this] { ++misses; });
        // The weights keep the two outcomes apart in one sum: a plain score adds 1 and a star adds
        // 10, so a total of 1 proves that one plain score got through and no star did.
        target->OnGetScored.Add([this](TargetBase*, bool star, float) { scores += star ? 10 : 1; });
        target->Reset();
    }
    // Reads the sprite's alpha against a half, so a target in the middle of a fade counts as shown
    // once it is past the halfway point.
    bool Visible() const { return sprite->GetColor().a > 0.5f; }

    engine::SpriteRenderer* sprite = nullptr;
    TargetBase* target = nullptr;
    int misses = 0;
    int scores = 0;
};

// Ground has a Duration of 2, so the warning starts near 2 s and the miss falls near 4.5 s. The
// checks stand on both sides of it: 2.1 + 2.2 = 4.3 s is still without a miss, and another 0.4 s
// gives 4.7 s with exactly one. The sleep 2 s after the miss ends near 6.5 s, before the last
// check at 6.8 s.
TEST_F(Targets, ShowsAfterItsDelayWarnsAfterItsDurationAndMissesTwoAndAHalfLater) {
    target->Spawn(TargetType::Ground, 0);
    EXPECT_FALSE(Visible());  // not within the call
    Step();
    EXPECT_TRUE(Visible());
    Seconds(2.1f);  // the warning reddens the sprite
    EXPECT_EQ(misses, 0);
    Seconds(2.2f);
    // The reddening takes the green out of the sprite's colour, so low green is the sign that the
    // warning is well under way.
    EXPECT_LT(sprite->GetColor().g, 0.5f);
    EXPECT_EQ(misses, 0);
    Seconds(0.4f);
    EXPECT_EQ(misses, 1);
    EXPECT_TRUE(target->Missed());
    Seconds(2.1f);
    EXPECT_FALSE(target->Owner().ActiveSelf());
}

// Coin has a Duration of 0 in the table, which means no expiry rather than an immediate one. The
// delay passed to Spawn is 0.5 s: the target is hidden at 0.3 s, and still shown without a miss at
// 30.3 s.
TEST_F(Targets, AKindWithoutDurationNeverExpires) {
    target->Spawn(TargetType::Coin, 0.5f);
    Seconds(0.3f);
    EXPECT_FALSE(Visible());
    Seconds(30);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(misses, 0);
}

// At 3 s the 2 s duration is over and the miss is due near 4.5 s. The later wait runs to 6 s, past
// that moment, so a miss that the hit had failed to cancel would be counted.
TEST_F(Targets, AHitDuringTheWarningCancelsTheMissAndScoresOnce) {
    target->Spawn(TargetType::Ground, 0);
    Seconds(3);
    target->GetHit({}, nullptr);
    EXPECT_EQ(sprite->GetColor().r, 1);
    EXPECT_EQ(sprite->GetColor().g, 1);  // white at once
    target->GetScored(false);
    // The first score closes this life. If the star were accepted as well, the sum would be 11
    // instead of 1.
    target->GetScored(true);
    target->Miss(true);  // a miss arriving in the same step counts for nothing
    Seconds(3);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(misses, 0);
    EXPECT_FALSE(target->Owner().ActiveSelf());
}

// Once missed, a target must refuse the hit, the score and the forced fade that follow. The forced
// fade alone puts a target to sleep within 0.35 s, so being active after 1 s shows that it did not
// replace the miss's own sleep.
TEST_F(Targets, AMissedTargetIsNeverScoredAndIgnoresTheForcedFade) {
    target->Spawn(TargetType::Dummy, 0);
    Step();
    target->Miss(true);
    target->GetHit({}, nullptr);
    target->GetScored(true);
    target->ForceDisappear();
    Seconds(1);
    EXPECT_TRUE(target->Owner().ActiveSelf());  // the miss's 2 s sleep stands
    Seconds(1.1f);
    EXPECT_FALSE(target->Owner().ActiveSelf());
    EXPECT_EQ(scores, 0);
    EXPECT_EQ(misses, 1);
}

// The forced fade is a separate way out of a life: it ends with the object inactive, like a miss,
// but does not raise OnMiss.
TEST_F(Targets, TheForcedFadeSleepsWithoutAMiss) {
    target->Spawn(TargetType::Extent, 0);
    Step();
    target->ForceDisappear();
    Seconds(0.35f);
    EXPECT_FALSE(target->Owner().ActiveSelf());
    EXPECT_EQ(misses, 0);
}

TEST_F(Targets, DestroyingATargetWithPendingTweensIsSafe) {
    target->Spawn(TargetType::Ground, 0);
    Seconds(3);  // warning pending
    // Miss(false) ends the life without raising OnMiss, unlike Miss(true), so the counter has to
    // stay at 0 here.
    target->Miss(false);
    // From here on the target must not be touched. The test steps on past the time of the pending
    // warning and then reads only the fixture's own counter.
    engine::World::Current().Destroy(&target->Owner());
    Seconds(3);
    EXPECT_EQ(misses, 0);
}

// Without a depth the volume is a neutral 1. With one it runs from 1.3 at level 0 down to 0.3 at
// level 25, so a near target is louder than one that has no depth at all.
TEST_F(Targets, APopIsLouderNearThanFar) {
    EXPECT_FLOAT_EQ(target->PopVolume(), 1);
    // The target takes over ownership of the Depth, so the test reaches it afterwards through
    // GetDepth.
    target->SetDepth(std::make_unique<RUzevivur::Depth>(TargetData::DepthLimit, sprite));
    target->GetDepth()->SetLevel(25);
    EXPECT_FLOAT_EQ(target->PopVolume(), 0.3f);
    target->GetDepth()->SetLevel(0);
    EXPECT_FLOAT_EQ(target->PopVolume(), 1.3f);
}

// The base constructor runs first, so the four field corners are in place before the TargetGround
// is created and reset.
class GroundTargets : public TargetFieldTest {
protected:
    GroundTargets() {
        engine::SceneObject* o = engine::SceneObject::Create("TargetGround");
        sprite = engine::SceneObject::Create("Sprite", o)->AddComponent<engine::SpriteRenderer>();
        target = o->AddComponent<Training::TargetGround>();
        target->SetTargetSprite(sprite);
        target->Reset();
    }
    engine::SpriteRenderer* sprite = nullptr;
    Training::TargetGround* target = nullptr;
};

TEST_F(GroundTargets, DepthSetsScaleAndPlaceWithinTheLimits) {
    // The fixed seed makes the draws repeat from run to run, so a failing placement can be
    // reproduced.
    engine::Random::InitState(7);
    for (TargetType kind : {TargetType::Ground, TargetType::Dummy, TargetType::Roll, TargetType::Coin}) {
        const auto& d = TargetData::Get(kind);
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(static_cast<int>(kind));
            // One object lives through all 80 spawns, four kinds by twenty, so every life has to
            // start from a reset.
            target->Reset();
            target->Spawn(kind, 0);
            Seconds(0.5f);
            const float q = target->GetDepth()->Ratio();
            EXPECT_TRUE(d.DepthLimits.Include(target->GetDepth()->Level()));
            // The ratio q is 0 at the near end and 1 at the far end. For Ground the scale
            // therefore goes from 1 at q = 0 down to 0.3 at q = 1.
            EXPECT_NEAR(target->Scale(), d.ScaleLimits.ByRatio(1 - q, true), 1e-4f);  // far is small
            const engine::Vector3 p = target->GetTransform().Position();
            // The heights come from the fixture's corners: the bottom pair stands at -5 and the
            // top pair at 2, 7 apart. Halfway, q = 0.5 gives -1.5.
            EXPECT_NEAR(p.y, -5 + 7 * q, 1e-3f);  // far stands high
            // The top corners are 4 from the middle, so that is the half width at q = 1, and it
            // widens towards the near edge. A Dummy must keep to 0.45 of it, which is 1.8 at the
            // far end.
            const float half = 4 + (1 - q) * TargetData::Perspective;
            EXPECT_LE(std::abs(p.x), (kind == TargetType::Dummy ? 0.45f : 1.f) * half + 1e-3f);
        }
    }
}

// The star circle shrinks with the target, so both hits are measured in the scaled radius: 0.9 of
// it to the side counts as a star, and 1.1 of it below does not.
TEST_F(GroundTargets, AStarOnlyInsideTheCentreCircleAtItsScale) {
    engine::Random::InitState(3);
    target->Spawn(TargetType::Ground, 0);
    Seconds(1);
    const engine::Vector3 c = target->Center();
    const float r = TargetData::StillTargetCenterRadius * target->Scale();
    EXPECT_NEAR(target->StarRadius(), r, 1e-5f);
    target->GetHit({c.x + r * 0.9f, c.y, 0}, nullptr);
    EXPECT_TRUE(target->StarHit());
    target->Reset();
    target->Spawn(TargetType::Ground, 0);
    Seconds(1);
    // Centre and scale are read again because the second spawn may stand at another depth than the
    // first.
    const engine::Vector3 c2 = target->Center();
    target->GetHit({c2.x, c2.y - TargetData::StillTargetCenterRadius * target->Scale() * 1.1f, 0}, nullptr);
    EXPECT_FALSE(target->StarHit());
    EXPECT_EQ(target->GetStarPos().x, c2.x);
}

// The three children are created under the names the component works with before it is added.
// SetMove comes before Spawn, so the stretch is already fixed when the movement begins.
TEST_F(TrainingTest, TheExtentDiscRisesAndSinksOnItsPoleAtFixedTimes) {
    engine::SceneObject* o = engine::SceneObject::Create("TargetExtent");
    engine::SceneObject* disc = engine::SceneObject::Create("Target", o);
    engine::SceneObject::Create("Bar", o);
    engine::SceneObject::Create("Axis", o);
    auto* t = o->AddComponent<Training::TargetExtent>();
    t->Reset();
    t->SetMove(TargetType::Extent, 0, 1);  // the full stretch at difficulty 1
    t->Spawn(TargetType::Extent, 0);
    struct At {
        float time, y;
    };
    float now = 0;
    // The times count from the spawn, and the loop steps only the difference to the previous one.
    // The disc climbs 4.13 in the first second, so at 0.5 s it stands at 2.3 + 4.13 / 2 = 4.365,
    // and at 2 s it is back at 2.3.
    for (At a : {At{0, 2.3f}, At{0.5f, 4.365f}, At{1, 6.43f}, At{2, 2.3f}}) {
        Seconds(a.time - now);
        now = a.time;
        SCOPED_TRACE(a.time);
        EXPECT_NEAR(disc->GetTransform().LocalPosition().y, a.y, 0.08f);
    }
    t->GetHit({}, nullptr);  // the hit stops the pole
    const float y = disc->GetTransform().LocalPosition().y;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(disc->GetTransform().LocalPosition().y, y);
}

TEST_F(TrainingTest, MagicTargetsGrowInAtFullScaleStarOnlyAsStarsAndBurstOut) {
    struct Case {
        TargetType kind;
        bool star;
    };
    for (Case c : {Case{TargetType::Still, false}, Case{TargetType::Star, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        engine::SceneObject* o = engine::SceneObject::Create("TargetMagic");
        // The two branches have different pointer types, which compiles only because one of the
        // classes derives from the other; the result is then held as a TargetBase.
        TargetBase* t = c.star ? o->AddComponent<Training::TargetStar>() : o->AddComponent<Training::TargetMagic>();
        // The handler keeps a reference to this local, so the target must not be scored after this
        // pass of the loop has ended.
        bool scoredStar = false;
        t->OnGetScored.Add([&scoredStar](TargetBase*, bool star, float) { scoredStar = star; });
        t->Reset();
        t->Spawn(c.kind, 0);
        Seconds(0.3f);
        EXPECT_LT(t->GetTransform().LocalScale().x, 1);  // still growing
        // Both kinds have a Duration of 0 in the table, so the long wait lets the growth finish
        // without the target expiring.
        Seconds(20);
        EXPECT_FLOAT_EQ(t->GetTransform().LocalScale().x, 1);
        EXPECT_EQ(t->GetDepth(), nullptr);
        EXPECT_FLOAT_EQ(t->PopVolume(), 1);
        t->GetHit({}, nullptr);
        // The argument is false in both passes, yet the Star kind must report a star: there the
        // kind decides, not the caller.
        t->GetScored(false);
        EXPECT_EQ(scoredStar, c.star);
        Seconds(0.5f);
        EXPECT_FALSE(o->ActiveSelf());
    }
}

}  // namespace
}  // namespace trainingtest
