// The range drill's target kinds made from their templates, and the arrow: each kind's motion at
// fixed times for a seeded random, its star rule and its end (the coin's juggle and its fall out
// below the screen), and an arrow's hit test at near and far depth with its pierce.

#include <cmath>
#include <vector>

#include "TargetField.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "library/GameStats.h"
#include "training/Arrow.h"
#include "training/TargetCoin.h"
#include "training/TargetDummy.h"
#include "training/TargetRange.h"

namespace trainingtest {
namespace {

using engine::Vector3;
using Training::Arrow;
using Training::TargetBase;
using Training::TargetData;
using Training::TargetType;

// Makes targets and arrows from their templates, moves time on by frames or seconds, and reads
// place, scale, angle, colour and score. Make builds and resets an object; a target then gets its
// Spawn or SetMove before its motion is measured. Hits are given straight to a target through
// GetHit, or to an arrow through Overlap, so no bow or pointer is needed. The derived arrow
// fixture adds helpers that stand both sides at chosen depth levels, since depth decides whether
// an arrow hits.
class RangeTargets : public TargetFieldTest {
protected:
    // Returns null when the template or its component is absent. It uses EXPECT because a fatal
    // assertion cannot sit in a function that returns a value, so the caller has to check the
    // pointer.
    template <typename T>
    T* Make() {
        engine::SceneObject* o = engine::Instantiate(T::Template);
        EXPECT_NE(o, nullptr) << T::Template;
        T* t = o ? o->GetComponent<T>() : nullptr;
        if (t) t->Reset();
        return t;
    }
    static float AngleZ(engine::SceneObject& o) { return o.GetTransform().LocalEulerAngles().z; }
    // The signed shortest turn, between -180 and 180, so that crossing zero does no harm: from 350
    // to 10 is 20, and from 0 to 315 is -45.
    static float Turned(float from, float to) { return std::remainder(to - from, 360.f); }
};

TEST_F(RangeTargets, EachKindsPlaceAndScaleAtFixedTimes) {
    // From the spawn on: the kinds grow in from a quarter of their scale (done by 0.4 s), and only
    // the roll target moves, across its whole lane in its duration plus the warning (5.5 s).
    struct Row {
        TargetType kind;
        bool rolls;
    };
    const float crossing = TargetData::Get(TargetType::Roll).Duration + TargetData::WarningDuration;
    for (Row r : {Row{TargetType::Ground, false}, Row{TargetType::Extent, false}, Row{TargetType::Oscilate, false},
                  Row{TargetType::Rotate, false}, Row{TargetType::Roll, true}}) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        // Seeded again for each row, so a row's draws do not depend on the rows before it.
        engine::Random::InitState(11);
        TargetBase* t = nullptr;
        if (r.kind == TargetType::Roll) t = Make<Training::TargetRoll>();
        else if (r.kind == TargetType::Rotate) t = Make<Training::TargetRotate>()->SetMove(r.kind, 0);
        else if (r.kind == TargetType::Ground) t = Make<Training::TargetGround>();
        else t = Make<Training::TargetExtent>()->SetMove(r.kind, 0, 0);
        ASSERT_NE(t, nullptr);
        t->Spawn(r.kind, 0);
        Step();
        const Vector3 p0 = t->GetTransform().Position();
        const float s = t->Scale();
        // One frame of growth has already passed, hence the tolerance of a twentieth of the full
        // scale.
        EXPECT_NEAR(t->GetTransform().LocalScale().x, s * 0.25f, 0.05f * s);
        // For a kind that stands still both ends are the same point, and the position formula
        // below comes down to p0.x.
        float from = p0.x, to = p0.x;
        if (auto* roll = dynamic_cast<Training::TargetRoll*>(t)) {
            // The sign of the direction tells which edge of the spawn area the roll starts from.
            from = roll->Direction() > 0 ? roll->XSpawnArea().min : roll->XSpawnArea().max;
            to = roll->Direction() > 0 ? roll->XSpawnArea().max : roll->XSpawnArea().min;
            EXPECT_NEAR(p0.x, from, 0.05f);
        }
        float now = 0;
        for (float at : {0.5f, 1.f, 2.f}) {
            // The listed times count from the spawn while Seconds takes a span, so the waits are
            // 0.5, 0.5 and 1.
            Seconds(at - now);
            now = at;
            SCOPED_TRACE(at);
            const Vector3 p = t->GetTransform().Position();
            // After 2 s of the 5.5 s crossing the roll has covered 2 / 5.5, about 0.36 of its
            // lane. The tolerance takes in the frame stepped before p0 was read.
            EXPECT_NEAR(p.x, from + (to - from) * std::min(1.f, at / crossing), 0.1f);
            EXPECT_NEAR(p.y, p0.y, 1e-4f);
            EXPECT_NEAR(t->GetTransform().LocalScale().x, s, 1e-3f);
        }
    }
}

TEST_F(RangeTargets, TheRotateDiscTurnsInItsDurationAndTheSwingGoesFromOneSideToTheOther) {
    struct Row {
        TargetType kind;
        float difficulty, turn;
    };
    // Difficulty shortens the turn from 3.4 s at 0 to 2 s at 1; the swinging kind at 0 takes 1.3
    // times as long, 3.4 * 1.3 = 4.42.
    for (Row r : {Row{TargetType::Rotate, 0, 3.4f}, Row{TargetType::Rotate, 1, 2}, Row{TargetType::RotateOscilate, 0, 4.42f}}) {
        SCOPED_TRACE(r.turn);
        engine::Random::InitState(5);
        auto* t = Make<Training::TargetRotate>();
        ASSERT_NE(t, nullptr);
        engine::SceneObject& arm = *t->Owner().FindChild("Axis2");
        engine::SceneObject& swing = *t->Owner().FindChild("Axis1");
        t->SetMove(r.kind, r.difficulty);
        EXPECT_NEAR(t->TurnDuration(), r.turn, 1e-4f);
        const float a0 = AngleZ(arm);
        Seconds(r.turn / 4);
        // A whole turn is 359 degrees, so a quarter of the time gives 89.75. The absolute value
        // accepts a turn in either direction.
        EXPECT_NEAR(std::abs(Turned(a0, AngleZ(arm))), 359.f / 4, 2.f);
        if (r.kind == TargetType::RotateOscilate) {
            // With the quarter already waited this makes one full turn duration, at which the
            // swing stands at -45.
            Seconds(r.turn * 3 / 4);  // one whole swing
            EXPECT_NEAR(Turned(0, AngleZ(swing)), -45, 2.f);
        } else {
            EXPECT_NEAR(Turned(0, AngleZ(swing)), 0, 1e-3f);
        }
        // A null collider is accepted here: the hit needs just a point.
        t->GetHit(t->GetTransform().Position(), nullptr);  // the hit stops the turn
        const float stopped = AngleZ(arm);
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(AngleZ(arm), stopped);
        t->Owner().SetActive(false);
    }
}

TEST_F(RangeTargets, ADummysHeadIsAStarWhereverTheHitLands) {
    engine::Random::InitState(2);
    auto* t = Make<Training::TargetDummy>();
    ASSERT_NE(t, nullptr);
    t->Spawn(TargetType::Dummy, 0);
    Seconds(0.6f);
    engine::Collider2D* head = t->Owner().FindChild("Head")->GetComponent<engine::Collider2D>();
    engine::Collider2D* body = t->Owner().FindChild("Body")->GetComponent<engine::Collider2D>();
    // Checks the type, and also that the head has a collider at all, before it is passed on.
    ASSERT_TRUE(dynamic_cast<engine::CircleCollider2D*>(head));
    const Vector3 p = t->GetTransform().Position();
    EXPECT_NEAR(t->GetStarPos().y, p.y + 6.5f * t->Scale(), 1e-4f);
    // The point is the target's own position, 6.5 scales below the star, so distance alone would
    // not make this a star.
    t->GetHit(p, head);  // the hit point does not matter, the collider does
    EXPECT_TRUE(t->StarHit());
    // The same object is used again; Reset and a new Spawn clear the first hit before the second
    // is judged.
    t->Reset();
    t->Spawn(TargetType::Dummy, 0);
    Seconds(0.6f);
    // The reverse case: the point is exactly the star's, but the body's collider rules it out.
    t->GetHit(t->GetStarPos(), body);
    EXPECT_FALSE(t->StarHit());
}

TEST_F(RangeTargets, ACoinIsJuggledByEveryHitAndFallsOutBelowWithoutAMiss) {
    engine::Random::InitState(4);
    auto* coin = Make<Training::TargetCoin>();
    ASSERT_NE(coin, nullptr);
    int misses = 0, stars = 0;
    coin->OnMiss.Add([&misses] { ++misses; });
    coin->OnGetScored.Add([&stars](TargetBase*, bool star, float) { stars += star ? 1 : 0; });
    coin->Spawn(TargetType::Coin, 0);
    Seconds(0.4f);
    const float y = coin->GetTransform().Position().y;
    EXPECT_GT(y, -5.4f) << "thrown up from the bottom edge";
    for (int hit = 1; hit <= 10; ++hit) {
        const Vector3 c = coin->GetTransform().Position();
        // Alternating sides push the coin right and then left, so ten hits do not carry it off in
        // one direction.
        const float side = hit % 2 ? -0.3f : 0.3f;  // left of its centre, then right
        coin->GetHit({c.x + side, c.y, 0}, nullptr);
        // The coin reports a star although false is passed; the count of ten stars below rests on
        // this.
        coin->GetScored(false);
        Seconds(0.1f);
        const float vx = coin->GetTransform().Position().x - c.x;
        // vx is the distance moved in 0.1 s, and just its sign matters: a hit on the left must
        // send the coin right, and the other way round.
        EXPECT_EQ(vx > 0, side < 0) << "hit on its left it flies right";
        EXPECT_EQ(coin->NbHit(), hit);
        EXPECT_TRUE(coin->Owner().ActiveSelf()) << "a hit keeps it live";
    }
    EXPECT_EQ(stars, 10);
    EXPECT_FLOAT_EQ(RUzevivur::GameStats::Get(GameStatsId::LongestJuggle), 10);
    // Time for the coin to drop out below once nobody hits it.
    Seconds(8);
    EXPECT_FALSE(coin->Owner().ActiveSelf()) << "it fell out and sleeps";
    EXPECT_EQ(misses, 0);
    AllowLogs();
}

TEST_F(RangeTargets, AMissedTemplateTargetFadesWholeAndShowsWholeWhenReused) {
    engine::Random::InitState(5);
    auto* t = Make<Training::TargetRotate>();
    ASSERT_NE(t, nullptr);
    const auto sprites = t->Owner().GetComponentsInChildren<engine::SpriteRenderer>();
    // Guards the loops below, which would pass without checking anything if no sprites were found.
    ASSERT_GE(sprites.size(), 3u);
    // The second round reuses the faded object and shows that its sprites come back to full alpha.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        t->Spawn(TargetType::Rotate, 0.5f);
        Step();
        for (auto* s : sprites) EXPECT_FLOAT_EQ(s->GetColor().a, 0) << s->Owner().Name() << " waits unseen";
        Seconds(1);
        for (auto* s : sprites) EXPECT_FLOAT_EQ(s->GetColor().a, 1) << s->Owner().Name() << " shows";
        t->Miss(true);
        // At 1.6 s the fade is nearly done but the object is still checked by its colour; by 2.1 s
        // it has gone to sleep.
        Seconds(1.6f);
        for (auto* s : sprites) EXPECT_LT(s->GetColor().a, 0.05f) << s->Owner().Name() << " faded";
        Seconds(0.5f);
        EXPECT_FALSE(t->Owner().ActiveSelf());
        // The miss left the object inactive, so it is woken before it is reset and spawned again.
        t->Owner().SetActive(true);
        t->Reset();
    }
}

class Arrows : public RangeTargets {
protected:
    Arrow* Shot(float level) {
        Arrow* a = Make<Arrow>();
        if (a) a->SetDepthLevel(level);
        return a;
    }
    /// A ground target standing at `level`.
    Training::TargetGround* At(float level) {
        auto* t = Make<Training::TargetGround>();
        t->Spawn(TargetType::Ground, 0);
        Step();
        // Set last, after the spawn and a frame, so that the chosen level is the one the arrow
        // meets.
        t->GetDepth()->SetLevel(level);
        return t;
    }
    engine::Collider2D& ColliderOf(TargetBase& t) { return *t.Owner().GetComponentInChildren<engine::Collider2D>(); }
};

TEST_F(Arrows, AnArrowHitsOnlyWhileItsDepthPassesThroughTheTargets) {
    struct Case {
        float target, arrow;
        bool hit;
    };
    // The window starts at the target's level and is open at 5 beyond it: for a target at 0,
    // levels 0 and 4.9 hit while -1 and 5 do not. For 24 it moves along, so 28.9 hits and 29.2 is
    // too deep.
    for (Case k : {Case{0, -1, false}, Case{0, 0, true}, Case{0, 4.9f, true}, Case{0, 5, false}, Case{24, 23.5f, false},
                   Case{24, 24, true}, Case{24, 28.9f, true}, Case{24, 29.2f, false}}) {
        SCOPED_TRACE(::testing::Message() << k.target << " " << k.arrow);
        auto* t = At(k.target);
        Arrow* a = Shot(k.arrow);
        ASSERT_TRUE(t && a);
        a->Overlap(ColliderOf(*t));
        // Overlap hands over the collider; the depth test answers here, and the list of targets
        // hit must agree with it.
        EXPECT_EQ(a->TryPierce(), k.hit);
        EXPECT_EQ(a->TargetsHit().size(), k.hit ? 1u : 0u);
        // Both are put to sleep so that they cannot meet the next case's pair.
        t->Owner().SetActive(false);
        a->Owner().SetActive(false);
    }
}

TEST_F(Arrows, AShotScoresWhenItEndsAndAPierceMakesEveryTargetAStar) {
    engine::Random::InitState(9);
    std::vector<bool> stars;
    auto listen = [&stars](TargetBase& t) {
        t.OnGetScored.Add([&stars](TargetBase*, bool star, float) { stars.push_back(star); });
    };
    // One target hit off its centre: no star, scored only once the pierce window has passed.
    auto* one = At(10);
    listen(*one);
    Arrow* a = Shot(10);
    a->SetDepthLevel(10);
    a->Overlap(ColliderOf(*one));
    EXPECT_TRUE(stars.empty()) << "no score at contact";
    // Six frames outlast the pierce window, after which the shot is scored.
    Step(6);
    ASSERT_EQ(stars.size(), 1u);
    // Without a pierce the score carries the target's own verdict on the hit.
    EXPECT_EQ(stars[0], one->StarHit());
    EXPECT_TRUE(a->Collided());
    // One level less than the target's 10.
    EXPECT_NEAR(a->DepthLevel(), 9, 1e-4f) << "drawn just in front of the target";
    // Two targets in one flight: both stars.
    stars.clear();
    auto* near = At(3);
    auto* far = At(6);
    listen(*near);
    listen(*far);
    // 3.5 lies inside the near target's window from 3 but short of the far one at 6, so the arrow
    // has to be moved to 6.5 before the second overlap.
    Arrow* b = Shot(3.5f);
    b->Overlap(ColliderOf(*near));
    b->SetDepthLevel(6.5f);
    b->Overlap(ColliderOf(*far));
    Step(6);
    // The first target is a star as well, which is possible because its score waited until the
    // flight was over.
    EXPECT_EQ(stars, (std::vector<bool>{true, true}));
    EXPECT_EQ(b->TargetsHit().size(), 2u);
}

TEST_F(Arrows, AnArrowThatHitsNothingSticksInTheFarWall) {
    Arrow* a = Shot(-8);
    ASSERT_NE(a, nullptr);
    // From -8 to the wall at 30 is 38 levels; divided by the speed this is the flight time, plus
    // 0.1 s of margin.
    Seconds((30.f + 8) / a->speed + 0.1f);
    // Collided means that the flight has ended, not that a target was hit: the list below stays
    // empty.
    EXPECT_TRUE(a->Collided());
    EXPECT_TRUE(a->TargetsHit().empty());
    Seconds(0.5f);
    EXPECT_FALSE(a->Owner().ActiveSelf()) << "asleep after its fade";
}

}  // namespace
}  // namespace trainingtest
