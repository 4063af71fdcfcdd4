/*
 * Drives the line, trail and blur components through the fixture and checks what they put in the
 * render system's draw list, not pixels. Each test adds one component to a new object, changes its
 * settings or transform, steps the harness `h`, and then reads `Rs().List()` or the component's
 * own state. A change shows in the list only after a step, so every check of the list follows one.
 */
#include "RenderFixture.h"

#include "engine/core/Time.h"
#include "engine/render/FrameBlur.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

using Effects = RenderFixture;

// Copies the vertex positions in list order, so a strip's points come out in left and right pairs
// from its start to its end.
std::vector<Vector2> Positions(const DrawList& list) {
    std::vector<Vector2> out;
    for (auto& v : list.Vertices()) out.push_back(v.position);
    return out;
}

TEST_F(Effects, LinesAreStripsWithMitredJoinsAndWidthAlongTheLength) {
    MakeCamera();
    SceneObject* o = SceneObject::Create("Line");
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    // The width tapers from 2 to 0 over a path 8 long, so the half-widths at the three points are
    // 1, 0.5 and 0.
    line->SetWidth(2, 0);
    line->SetColors(Color::Red(), Color::Blue());
    h.Step();
    auto p = Positions(Rs().List());
    // An assertion rather than an expectation, because the lines below index up to p[5].
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0], (Vector2{0, 1}));
    EXPECT_EQ(p[1], (Vector2{0, -1}));
    // Half-way along the length the width is 1; the corner's offset is mitred (sqrt 2 longer).
    EXPECT_NEAR(p[2].x, 3.5f, 1e-5f);
    // The corner lies 4 of 8 along, where the half-width is 0.5; the mitre moves it 0.5 on both
    // axes, from (4, 0) to (3.5, 0.5) and (4.5, -0.5).
    EXPECT_NEAR(p[2].y, 0.5f, 1e-5f);
    EXPECT_NEAR(p[3].x, 4.5f, 1e-5f);
    EXPECT_NEAR(p[3].y, -0.5f, 1e-5f);
    EXPECT_EQ(p[4], (Vector2{4, 4}));
    EXPECT_EQ(Rs().List().Vertices()[2].color, Color::Lerp(Color::Red(), Color::Blue(), 0.5f));
    // Two segments, each of two triangles with three indices.
    EXPECT_EQ(Rs().List().Indices().size(), 12u);

    // Local space follows the object.
    line->SetUseWorldSpace(false);
    o->GetTransform().SetPosition({10, 0, 0});
    h.Step();
    EXPECT_EQ(Positions(Rs().List())[0], (Vector2{10, 1}));

    line->SetPositionCount(1);  // a single point draws nothing
    h.Step();
    EXPECT_TRUE(Rs().List().Commands().empty());
}

TEST_F(Effects, TrailsRecordMovementFadeOutAndStopEmitting) {
    MakeCamera();
    SceneObject* o = SceneObject::Create("Comet");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.5f);
    h.Step();
    EXPECT_EQ(trail->PointCount(), 1);
    o->GetTransform().SetPosition({0.2f, 0, 0});  // too close to record...
    h.Step();
    EXPECT_EQ(trail->PointCount(), 1);
    ASSERT_EQ(Rs().List().Commands().size(), 1u);  // ...but the head still follows
    for (int i = 1; i <= 4; ++i) {
        o->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        h.Step();
    }
    // The first point plus one for each unit move, as each is longer than the minimum distance of
    // 0.5.
    EXPECT_EQ(trail->PointCount(), 5);

    trail->SetEmitting(false);
    // Half of the 0.5 second lifetime, so the newest points remain; the next step takes their age
    // to 0.75.
    h.StepSeconds(0.25f);
    EXPECT_GT(trail->PointCount(), 0);
    h.StepSeconds(0.5f);
    EXPECT_EQ(trail->PointCount(), 0);  // every point outlived its time
    EXPECT_TRUE(Rs().List().Commands().empty());

    // Moving while disabled and enabling again starts afresh, without a streak.
    trail->SetEmitting(true);
    h.Step();
    trail->SetEnabled(false);
    o->GetTransform().SetPosition({50, 0, 0});
    trail->SetEnabled(true);
    // Read before another step, which could record a new point at the new place.
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(Effects, BlurFadesInRealTimeAndReportsWhenGone) {
    Time::SetTimeScale(0);  // a popup paused the game
    SceneObject* o = SceneObject::Create("Blur");
    auto* blur = o->AddComponent<FrameBlur>();
    blur->SetFadeDuration(0.25f);
    int gone = 0;
    blur->FadedOut.Add([&] { ++gone; });
    h.Step();
    EXPECT_GT(blur->Amount(), 0.f);
    // Longer than the 0.25 second fade, so the amount must stop at exactly 1.
    h.StepSeconds(0.3f);
    EXPECT_EQ(blur->Amount(), 1.f);
    ASSERT_EQ(Rs().List().Commands().size(), 1u);
    const DrawCommand& c = Rs().List().Commands()[0];
    EXPECT_EQ(c.effect, DrawEffect::BlurBackdrop);
    EXPECT_EQ(c.space, DrawSpace::Screen);
    EXPECT_EQ(c.blurSteps, 3);

    blur->GetMaterial().SetFloat("_Size", 5);
    blur->GetMaterial().SetColor("_TintColor", Color::Red());
    blur->FadeOut();
    h.Step();
    // One step into the fade the blur is still drawn, now with the material's values.
    EXPECT_EQ(Rs().List().Commands()[0].blurSteps, 5);
    EXPECT_EQ(Rs().List().Commands()[0].flashColor, Color::Red());
    h.StepSeconds(0.3f);
    EXPECT_EQ(blur->Amount(), 0.f);
    EXPECT_EQ(gone, 1);
    EXPECT_TRUE(Rs().List().Commands().empty());
    // The time scale is static and would carry over into later tests.
    Time::SetTimeScale(1);
}

}  // namespace
