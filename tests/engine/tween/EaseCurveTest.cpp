/*
 * Checks the easing functions and the keyed animation curve against known numbers. The ease tests
 * send a table, the shared end points, the overshoot and the flash counts through the free
 * Evaluate function. The curve tests build curves from keys of time, value, in-tangent and
 * out-tangent, then read them between keys, beyond the ends and after a trip through JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Core.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/core/FieldTraits.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the closed forms of each ease.
TEST(Ease, ValuesAtFixedPoints) {
    // The in-out rows follow from the in rows: the first half is the in curve at double speed and
    // half height, so InOutBounce at 0.25 is InBounce at 0.5 halved, 0.234375 / 2 = 0.1171875.
    // InBounce in turn mirrors OutBounce: 1 - 0.765625.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
        {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
        {Ease::OutBack, 0.5f, 1 - 2.70158f * 0.125f + 1.70158f * 0.25f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << Str(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    for (Ease e : EnumValues<Ease>()) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6f) << Str(e);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5f) << Str(e);
    }
}

TEST(Ease, BackOvershootsAndTheDefaultIsWrittenDown) {
    float peak = 0;
    // The peak lies near t = 0.58, so sampling in steps of 0.01 comes close enough for the
    // tolerance below.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.f));
    EXPECT_NEAR(peak, 1.1, 0.01);  // the standard overshoot swings about 10% past the end
    EXPECT_EQ(Evaluate(Ease::Unset, 0.3f), Evaluate(kDefaultEase, 0.3f));
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Ease, FlashCountsDecideWhereItEnds) {
    // The third argument counts swings between 0 and 1: with 2 the value is up at the middle and
    // back down at the end, with 3 the last swing goes up.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, 2), 1, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.f, 2), 0, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::OutFlash, 1.f, 3), 1, 1e-6f);
}

TEST(AnimationCurve, HermiteBetweenKeys) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_NEAR(line.Evaluate(0.5f), 0.5f, 1e-6f);
    // The designers' remap: (yMax - yMin) * curve(x / xMax) + yMin with x 5, xMax 10, yMax 20, yMin 10.
    EXPECT_NEAR((20 - 10) * line.Evaluate(5.f / 10.f) + 10, 15, 1e-5f);

    AnimationCurve s = AnimationCurve::EaseInOut(0, 0, 1, 1);  // flat tangents: 3s^2 - 2s^3
    EXPECT_NEAR(s.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(s.Evaluate(0.5f), 0.5f, 1e-6f);

    // Tangents are slopes per unit of time: a key pair 2 s apart scales them by 2.
    AnimationCurve slope({{0, 0, 0, 1}, {2, 2, 1, 0}});
    EXPECT_NEAR(slope.Evaluate(1), 1, 1e-6f);
    // This reading shows the scaling. At the midpoint the two tangent terms cancel, but here, at s
    // = 0.25, they add (0.140625 - 0.046875) * 2 = 0.1875 to 0.3125. Without the factor 2 the
    // result would be 0.40625.
    EXPECT_NEAR(slope.Evaluate(0.5f), 0.5f, 1e-6f);

    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents facing each other make the segment a step: the first value holds right up
    // to the second key's time.
    AnimationCurve step({{0, 3, 0, inf}, {1, 7, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 3);
    EXPECT_EQ(step.Evaluate(1), 7);
}

TEST(AnimationCurve, EndsAndWrapModes) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(c.Evaluate(-1), 0);
    EXPECT_EQ(c.Evaluate(3), 1);
    c.SetPostWrap(CurveWrap::Loop);
    EXPECT_NEAR(c.Evaluate(1.25f), 0.25f, 1e-5f);
    c.SetPostWrap(CurveWrap::PingPong);
    EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5f);
    // No keys reads as 0, and a lone key gives its value even far from its own time.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_EQ(AnimationCurve({{0.5f, 4, 0, 0}}).Evaluate(9), 4);

    // A time that is no number (0/0 progress, or infinity wrapped) reads the first key.
    AnimationCurve rise({{0, 2, 0, 0}, {1, 5, 0, 0}});
    EXPECT_EQ(rise.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2);
    rise.SetPostWrap(CurveWrap::Loop);
    EXPECT_EQ(rise.Evaluate(std::numeric_limits<float>::infinity()), 2);
}

TEST(AnimationCurve, AddKeyLeavesCopiesAlone) {
    AnimationCurve a = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve b = a;
    b.AddKey(0.5f, 5);
    EXPECT_EQ(a.Length(), 2u);
    EXPECT_EQ(b.Length(), 3u);
    EXPECT_EQ(b[1].value, 5);
}

TEST(AnimationCurve, ReadsAndWritesJson) {
    struct Case {
        const char* json;
        float at;
        float expected;
    };
    // The rows cover a bare array of keys, keys as objects without tangents, and an object with a
    // wrap mode. JSON has no infinity, so it is spelled as a string; time 1.5 loops to 0.5, where
    // the step still holds 0.
    const Case cases[] = {
        {R"([[0, 0, 0, 1], [1, 1, 1, 0]])", 0.5f, 0.5f},
        {R"({"keys": [{"time": 0, "value": 2}, {"time": 1, "value": 4}]})", 0.5f, 3.f},
        {R"({"keys": [[0, 0, 0, "Infinity"], [1, 1]], "postWrap": "Loop"})", 1.5f, 0.f},
    };
    for (const auto& c : cases) {
        LoadContext ctx("curve.json");
        AnimationCurve curve;
        FieldTraits<AnimationCurve>::Read(Json::parse(c.json), curve, ctx);
        EXPECT_NEAR(curve.Evaluate(c.at), c.expected, 1e-5f) << c.json;

        SaveContext save;
        AnimationCurve back;
        FieldTraits<AnimationCurve>::Read(FieldTraits<AnimationCurve>::Write(curve, save), back, ctx);
        EXPECT_TRUE(back == curve) << c.json;
    }
}

TEST(AnimationCurve, BadJsonNamesTheProblem) {
    // In turn: a key with a time but no value, a misspelled field name, a tangent string that is
    // no number, and a bare number in place of a curve.
    const char* bad[] = {R"({"keys": [[0]]})", R"({"kees": []})", R"([[0, 0, "steep", 0]])", R"(12)"};
    for (const char* text : bad) {
        LoadContext ctx("Settings.json");
        AnimationCurve curve;
        EXPECT_THROW(FieldTraits<AnimationCurve>::Read(Json::parse(text), curve, ctx), ContentError) << text;
    }
}

}  // namespace
