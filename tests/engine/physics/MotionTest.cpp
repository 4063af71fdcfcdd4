/*
 * Checks the noise function and the spline classes against numbers worked out by hand. The spline
 * tests share one object that carries both a path and a cursor: the path turns a distance into a
 * position, and the cursor keeps a distance along that path. The last test adds a mover that
 * advances the cursor, driven first by harness frames and then by direct calls to Advance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/physics/PerlinNoise.h"
#include "engine/physics/SplineCursor.h"
#include "engine/physics/SplineCursorMover.h"
#include "engine/physics/SplinePath.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

TEST(PerlinNoise, StaysInRangeIsHalfOnTheLatticeAndIsContinuous) {
    // The bounds start the wrong way round, so the first sample replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j) {
            // The grid runs from -17 to about 17.4 in x and from -9 to about 9.1 in y, so negative
            // coordinates are covered too.
            float x = i * 0.173f - 17, y = j * 0.091f - 9;
            float n = PerlinNoise::Sample(x, y);
            ASSERT_GE(n, 0.f);
            ASSERT_LE(n, 1.f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            // Continuity: a tiny step moves the value only a little.
            ASSERT_NEAR(PerlinNoise::Sample(x + 1e-3f, y), n, 5e-3f);
        }
    EXPECT_LT(lo, 0.25f);  // it really varies
    EXPECT_GT(hi, 0.75f);
    // On a lattice point the offset to that corner is zero, so its gradient adds nothing and the
    // middle value is left.
    for (int k = -3; k <= 3; ++k) EXPECT_FLOAT_EQ(PerlinNoise::Sample(static_cast<float>(k), 2), 0.5f);
    EXPECT_EQ(PerlinNoise::Sample(3.3f, 0), PerlinNoise::Sample(3.3f, 0));
    // The pattern repeats every 256 units. The tolerance is needed because 259.3 keeps fewer
    // fraction bits as a float than 3.3.
    EXPECT_NEAR(PerlinNoise::Sample(3.3f, 0.7f), PerlinNoise::Sample(3.3f + 256, 0.7f), 1e-4f);
}

class Splines : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the harness must stay above the object
    // and the object above its components.
    engine::testing::Harness h{engine::testing::HarnessOptions{0.1f}};
    SceneObject* o = SceneObject::Create("Wind");
    SplinePath* path = o->AddComponent<SplinePath>();
    SplineCursor* cursor = o->AddComponent<SplineCursor>();

    Splines() {
        path->SetSmooth(false);
        path->SetPoints({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});  // 3 then 4: length 7
    }
};

TEST_F(Splines, TheCursorReadsAndSetsTheRatioOfDistance) {
    EXPECT_NEAR(path->Length(), 7.f, 1e-4f);
    struct Case {
        float ratio;
        Vector3 at;
    };
    // Ratio 5/7 is distance 5: the first leg uses 3 and the remaining 2 go up the second, giving
    // (3, 2). The -1 case must stay last, as the check after the loop reads what it left.
    for (Case c : {Case{0, {0, 0, 0}}, Case{3.f / 7, {3, 0, 0}}, Case{5.f / 7, {3, 2, 0}}, Case{1, {3, 4, 0}},
                   Case{1.5f, {3, 4, 0}}, Case{-1, {0, 0, 0}}}) {
        cursor->SetDistanceRatio(c.ratio);
        Vector3 p = cursor->Position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4f) << c.ratio;
        EXPECT_NEAR(p.y, c.at.y, 1e-4f) << c.ratio;
    }
    EXPECT_EQ(cursor->DistanceRatio(), 0.f);  // clamped from -1
    cursor->SetDistance(1.5f);
    EXPECT_NEAR(cursor->DistanceRatio(), 1.5f / 7, 1e-6f);

    // The path lives in its object's space: moving and scaling the object moves it.
    o->GetTransform().SetPosition({10, 0, 0});
    o->GetTransform().SetLocalScale(2);
    EXPECT_NEAR(path->Length(), 14.f, 1e-3f);
    cursor->SetDistanceRatio(0.5f);
    // The ratio 0.5 is now 7 of 14 units. The doubled first leg takes 6, ending at x = 10 + 6, and
    // the last unit goes up.
    EXPECT_NEAR(cursor->Position().x, 16.f, 1e-3f);
    EXPECT_NEAR(cursor->Position().y, 1.f, 1e-3f);
}

TEST_F(Splines, ASmoothPathPassesThroughItsPointsAndMeasuresItsCurve) {
    path->SetSmooth(true);
    path->SetPoints({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
    float length = path->Length();
    EXPECT_GT(length, 3 * std::sqrt(2.f) - 1e-3f);  // never shorter than the straight lines
    float walked = 0;
    Vector3 prev = path->PositionAtDistance(0);
    for (int i = 1; i <= 700; ++i) {
        Vector3 p = path->PositionAtDistance(length * static_cast<float>(i) / 700);
        walked += Vector3::Distance(prev, p);
        prev = p;
    }
    EXPECT_NEAR(walked, length, length * 0.01f);  // positions are spread evenly by distance
    EXPECT_NEAR(prev.x, 3.f, 1e-4f);
    bool passes = false;
    // Samples lie a thousandth of the length apart and need not hit the point exactly, hence the
    // 0.02 radius.
    for (int i = 0; i <= 1000; ++i)
        passes =
            passes || Vector3::Distance(path->PositionAtDistance(length * i / 1000.f), {1, 1, 0}) < 0.02f;
    EXPECT_TRUE(passes);
}

TEST_F(Splines, TheMoverRunsTheCursorAtItsSpeedCarriesTheTargetAndStops) {
    auto* mover = o->AddComponent<SplineCursorMover>();
    mover->SetSpeed(2);  // units per second; 0.1 s frames
    SceneObject* leaf = SceneObject::Create("Leaf");
    cursor->SetTarget(leaf);
    h.Step(10);  // 2 units
    EXPECT_NEAR(cursor->Distance(), 2.f, 1e-3f);
    EXPECT_NEAR(leaf->GetTransform().Position().x, 2.f, 1e-3f);

    mover->SetStopped(true);
    h.Step(5);
    EXPECT_NEAR(cursor->Distance(), 2.f, 1e-3f);
    mover->SetStopped(false);

    struct Case {
        SplineOverflow overflow;
        float seconds;  // from the start, at 2 units per second on a 7-unit path
        float distance;
        bool stopped;
    };
    // Four seconds cover 8 units. Cycle wraps to 8 - 7 = 1, PingPong turns back to 7 - 1 = 6, and
    // Stop holds at 7. Eight seconds cover 16, a round trip of 14 plus 2.
    for (Case c : {Case{SplineOverflow::Cycle, 4, 1, false}, Case{SplineOverflow::PingPong, 4, 6, false},
                   Case{SplineOverflow::PingPong, 8, 2, false}, Case{SplineOverflow::Stop, 4, 7, true}}) {
        // The cases share one cursor and mover, so position, stop flag, mode and speed are all set
        // again.
        cursor->SetDistanceRatio(0);
        mover->SetStopped(false);
        mover->SetOverflow(c.overflow);
        mover->SetSpeed(2);
        for (int i = 0; i < 40; ++i) mover->Advance(c.seconds / 40);
        EXPECT_NEAR(cursor->Distance(), c.distance, 1e-3f) << Str(c.overflow) << " " << c.seconds;
        EXPECT_EQ(mover->Stopped(), c.stopped) << Str(c.overflow);
    }
}

}  // namespace
