// Maths, ranges and random draws, and the easing functions.

#include <map>
#include <set>

#include "LibraryFixture.h"
#include "library/Maths.h"
#include "library/ZBEasing.h"

using namespace RUzevivur;
using engine::Random;
using engine::Vector2;
using librarytest::LibraryTest;

namespace {

class LibraryMaths : public LibraryTest {};

TEST_F(LibraryMaths, RoundingToDecimalsSendsExactHalvesToTheEvenNeighbour) {
    struct Case {
        int decimals;
        float value, want;
    };
    // Each row gives the decimals, the value and the wanted result. To one decimal, 0.25 is 2.5
    // tenths and goes to 2, while 0.35 is 3.5 tenths and goes to 4. Negative halves follow the
    // same rule, so -2.5 gives -2 and not -3.
    const Case cases[] = {
        {1, 0.25f, 0.2f}, {1, 0.35f, 0.4f}, {0, 0.5f, 0},    {0, 1.5f, 2},    {0, 2.5f, 2},       {0, 3.5f, 4},
        {0, -2.5f, -2},   {0, -3.5f, -4},   {1, 1.26f, 1.3f}, {2, 3.14159f, 3.14f}, {2, 5, 5},    {0, 7, 7},
        {1, -0.26f, -0.3f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Maths::RoundDecimals(c.decimals, c.value), c.want) << c.decimals << " " << c.value;

    // A value that already fits the decimals stays put when rounded up, while 0.21 climbs to the
    // next tenth and 0.29 falls to the one below.
    EXPECT_FLOAT_EQ(Maths::RoundUpDecimal(1, 2), 2);
    EXPECT_FLOAT_EQ(Maths::RoundUpDecimal(1, 0.21f), 0.3f);
    EXPECT_FLOAT_EQ(Maths::RoundFloorDecimal(1, 0.29f), 0.2f);
}

TEST_F(LibraryMaths, WholeNumbersAndTests) {
    // Zero does not count as whole, although 3 and -2 do, so a caller that accepts zero has to
    // test for it separately.
    EXPECT_FALSE(Maths::IsWhole(0));
    EXPECT_FALSE(Maths::IsWhole(0.5f));
    EXPECT_FALSE(Maths::IsWhole(-0.5f));
    EXPECT_TRUE(Maths::IsWhole(3));
    EXPECT_TRUE(Maths::IsWhole(-2));
    EXPECT_FALSE(Maths::IsWhole(2.5f));
    EXPECT_TRUE(Maths::IsEven(4));
    EXPECT_FALSE(Maths::IsEven(3));
    // The value is the middle argument, between the two bounds, and a value equal to the lower
    // bound is outside.
    EXPECT_FALSE(Maths::IsIncluded(1, 1, 2));
    EXPECT_TRUE(Maths::IsIncluded(1, 1.5f, 2));
    // The limit applies to the magnitude and keeps the sign, so -5 limited to 3 becomes -3.
    EXPECT_FLOAT_EQ(Maths::Limit(-5.f, 3.f), -3);
    // The step stops at the bound: 9 + 2 would be 11 and is held at 10, and 1 - 2 would be -1 and
    // is held at 0.
    EXPECT_FLOAT_EQ(Maths::Increase(9, 10, 2), 10);
    EXPECT_FLOAT_EQ(Maths::Decrease(1, 0, 2), 0);
    // Values within 0.5 of the forbidden 1 are pushed out to that distance on the side they came
    // from: 0.9 goes down to 0.5 and 1.1 goes up to 1.5.
    EXPECT_FLOAT_EQ(Maths::PreventValue(0.9f, 1, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Maths::PreventValue(1.1f, 1, 0.5f), 1.5f);

    EXPECT_FLOAT_EQ(Maths::TargetValue(0, 10, 0), 0);  // still computed with that pitch
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "pitch can't be negative or null"));
    EXPECT_FLOAT_EQ(Maths::TargetValue(0, 10, 3), 3);
    // The last step is shortened: 9 + 3 would pass the target, so the result is 10.
    EXPECT_FLOAT_EQ(Maths::TargetValue(9, 10, 3), 10);
}

TEST_F(LibraryMaths, AnglesFromPointToPoint) {
    const Vector2 o{0, 0};
    EXPECT_FLOAT_EQ(Maths::Angle360(o, {0, 1}), 90);
    EXPECT_FLOAT_EQ(Maths::Angle360(o, {0, -1}), 270);
    EXPECT_FLOAT_EQ(Maths::Angle360(o, {-1, -1}), 225);
    EXPECT_FLOAT_EQ(Maths::Angle360(o, {1, -1}), 315);
    EXPECT_FLOAT_EQ(Maths::Angle360(o, {1, 1}), 45);
    // Angle gives 45 for the same points for which Angle360 gives 225, so it cannot tell opposite
    // quadrants apart.
    EXPECT_FLOAT_EQ(Maths::Angle(o, {-1, -1}), 45);
    EXPECT_NEAR(Maths::GetAngleFromVector({-1, 0}), 180, 1e-4f);
    // A quarter turn from the x axis points straight up, so the centre (1, 1) with radius 2 leads
    // to (1, 3).
    Vector2 p = Maths::PointOnCircle({1, 1}, 2, 90);
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 3, 1e-5f);
}

TEST_F(LibraryMaths, WeightedPickFollowsTheRollThroughTheRunningSum) {
    engine::OrderedMap<std::string, int> weights{{"A", 1}, {"B", 3}};
    // The pick is a function of one integer draw in [0, total): replay the draw to check it.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        int roll = Random::Range(0, 4);
        // Seeding again with the same value makes RandWeighted see the very draw just taken. With
        // weights 1 and 3 the total is 4: a roll of 0 falls to A and rolls 1 to 3 fall to B.
        Random::InitState(seed);
        EXPECT_EQ(Maths::RandWeighted(weights), roll == 0 ? "A" : "B") << "roll " << roll;
    }
    // An entry of weight 0 must not be picked wherever it stands. At the front a roll of 0 could
    // take it by mistake, and at the end the highest roll could.
    engine::OrderedMap<std::string, int> zeroFirst{{"A", 0}, {"B", 5}};
    engine::OrderedMap<std::string, int> zeroLast{{"B", 5}, {"A", 0}};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Maths::RandWeighted(zeroFirst), "B");
        EXPECT_EQ(Maths::RandWeighted(zeroLast), "B");
    }
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0);

    engine::OrderedMap<std::string, int> none{{"A", 0}, {"B", 0}};
    // With no weight at all there is nothing to draw from, so the first key is returned and an
    // error is logged.
    EXPECT_EQ(Maths::RandWeighted(none), "A");
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                                "RandWeighted Sum of all weight = 0, must be superior or equal to 1"));
}

TEST_F(LibraryMaths, IndexAndSplitDrawsStayInTheirRanges) {
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) seen[Maths::PreventSameIndex(2, 3)]++;
    // Absence is tested with count, because the subscript used on the next lines would insert a
    // missing key.
    EXPECT_EQ(seen.count(2), 0u);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    // With a single index there is no other to move to, so the excluded one is returned after all.
    EXPECT_EQ(Maths::PreventSameIndex(0, 1), 0);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Maths::RandSlipt(1), 0);
        // The draw is centred on zero with the upper end left out: a size of 4 gives -2 to 1, and
        // a size of 1 leaves only 0.
        int s = Maths::RandSlipt(4);
        EXPECT_GE(s, -2);
        EXPECT_LE(s, 1);
        Vector2 d = Maths::RandDirection();
        EXPECT_FLOAT_EQ(std::fabs(d.x) + std::fabs(d.y), 1);
        float a = Maths::RandAngle();
        EXPECT_EQ(a, std::floor(a));
        EXPECT_LT(a, 360);
    }
}

TEST_F(LibraryMaths, ScatteredPointsKeepTheirSpacingAndGiveUpOnAnAreaTooSmall) {
    auto points = Maths::RandomScatteredPos(10, {0, 10}, {0, 10}, 1.5f);
    ASSERT_EQ(points.size(), 10u);
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j) EXPECT_GE(Vector2::Distance(points[i], points[j]), 1.5f);
    EXPECT_TRUE(Maths::RandomScatteredPos(0, {0, 1}, {0, 1}, 1).empty());

    // Two points cannot lie 5 apart in a unit square: the draw ends with what fits, and says so.
    auto crowded = Maths::RandomScatteredPos(2, {0, 1}, {0, 1}, 5);
    EXPECT_EQ(crowded.size(), 1u);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "RandomScatteredPos:: only 1 of 2 points fit"));
}

TEST_F(LibraryMaths, CoupleRangeOperations) {
    // A couple keeps its two values in the order given. Reversed bounds therefore include nothing
    // between them, and Difference carries a sign while Distance does not.
    Couple reversed(2, 1);
    EXPECT_FALSE(reversed.Include(1.5f));
    EXPECT_FLOAT_EQ(reversed.Difference(), -1);
    EXPECT_FLOAT_EQ(reversed.Distance(), 1);
    EXPECT_EQ(Couple(0, 10).Clamp(12), 10);
    EXPECT_EQ(Couple(0.5f, 2.5f).Clamp(0), 0);  // 0.5 goes to the even neighbour
    // Clamp works on whole numbers, so the lower bound 1.5 is first rounded to 2 and then lifts
    // the 0.
    EXPECT_EQ(Couple(1.5f, 4).Clamp(0), 2);
    // The flag limits the ratio to 1: with it 1.5 gives the upper end, 10, and without it the line
    // runs on to 15.
    EXPECT_FLOAT_EQ(Couple(0, 10).ByRatio(1.5f, true), 10);
    EXPECT_FLOAT_EQ(Couple(0, 10).ByRatio(1.5f, false), 15);
    EXPECT_EQ(Couple(0.5f, 2).ToString(), "(0.5;2)");
    Couple c(1, 3);
    c.Multiply(2);
    c.Swap();
    EXPECT_EQ(c, Couple(6, 2));
    EXPECT_EQ(Completion(3, 4).ToString(), "3/4 = 0.75");
    Quadron q = 2.f * Quadron(0, 1, 2, 3);
    // The four numbers form two couples, and y is the second: (2, 3) doubled is (4, 6).
    EXPECT_EQ(q.y, Couple(4, 6));
    for (int i = 0; i < 50; ++i) {
        float r = Couple(1, 1.5f).Rand();
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 1.5f);
    }
}

TEST_F(LibraryMaths, GrowingChanceAlwaysSucceedsWithinNineTries) {
    ComplexRandom chance(20, 10, 100);
    int longestRun = 0, run = 0;
    for (int i = 0; i < 2000; ++i) {
        ++run;
        if (chance.Try()) {
            longestRun = std::max(longestRun, run);
            run = 0;
            EXPECT_FLOAT_EQ(chance.ChanceCurr(), 20);
        }
    }
    // The chance starts at 20 and gains 10 with each failure, so the ninth try in a row stands at
    // 20 + 8 * 10 = 100 and cannot fail.
    EXPECT_LE(longestRun, 9);

    // (10, 20, 100) tries at 10, 30, 50, 70, 90, then 110, where it stays: the last step is not clamped.
    ComplexRandom overshoot(10, 20, 100);
    const std::set<float> allowed{10, 30, 50, 70, 90, 110};
    for (int i = 0; i < 500; ++i) {
        overshoot.Try();
        EXPECT_EQ(allowed.count(overshoot.ChanceCurr()), 1u) << overshoot.ChanceCurr();
    }
    overshoot.Reset();
    EXPECT_FLOAT_EQ(overshoot.ChanceCurr(), 10);
}

TEST_F(LibraryMaths, EasingCurves) {
    using utils::EasingType;
    using utils::ZBEasing;
    EXPECT_FLOAT_EQ(ZBEasing::Power::EaseOut(0, 2), 0);
    EXPECT_FLOAT_EQ(ZBEasing::Power::EaseOut(1, 2), 1);
    EXPECT_FLOAT_EQ(ZBEasing::Power::EaseInOut(0.5, 3), 0.5f);
    // The first half is (2 * 0.25)^2 / 2 = 0.125, and the second half mirrors it, so 0.75 gives 1
    // - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(ZBEasing::Power::EaseInOut(0.25, 2), 0.125f);
    EXPECT_FLOAT_EQ(ZBEasing::Power::EaseInOut(0.75, 2), 0.875f);
    EXPECT_FLOAT_EQ(ZBEasing::Sine::EaseInOut(0.5), 0.5f);
    EXPECT_FLOAT_EQ(ZBEasing::EaseIn(0.4, EasingType::Step), 0);
    EXPECT_FLOAT_EQ(ZBEasing::EaseIn(0.5, EasingType::Step), 1);
    // At strength 0 the curve drops out and time passes through unchanged, whatever the easing
    // type.
    for (EasingType type : engine::EnumValues<EasingType>())
        for (double t : {0.0, 0.3, 0.7, 1.0}) EXPECT_FLOAT_EQ(ZBEasing::Ease(t, 0, type), static_cast<float>(t));
    EXPECT_FLOAT_EQ(ZBEasing::Ease(0.5, 1, EasingType::Quadratic), 0.25f);
    // A negative strength leans towards the ease-out: at 0.5 the quadratic one is 0.75, and half
    // the way there from the linear 0.5 is 0.625.
    EXPECT_FLOAT_EQ(ZBEasing::Ease(0.5, -0.5f, EasingType::Quadratic), 0.625f);
    EXPECT_THROW(ZBEasing::EaseIn(0.5, static_cast<EasingType>(9)), std::logic_error);
    // Lerp does not hold its factor within 0 to 1: 2 + 2 * 1.5 = 5.
    EXPECT_FLOAT_EQ(utils::MathHelper::Lerp(2, 4, 1.5), 5);
}

}  // namespace
