/*
 * Checks the camera's arithmetic on window sizes that give round numbers, and the rule that picks
 * the main camera. The camera's size is half the visible height, and the half width follows from
 * the aspect. A forced aspect first cuts a viewport out of the window, and the conversions between
 * screen and world then work within that viewport.
 */
#include "RenderFixture.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

using CameraMath = RenderFixture;

// Compares each axis on its own, so a failure names the component that is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraMath, ExtentsAndEdgesOnTheReferenceScreen) {
    Camera* cam = MakeCamera({0, 0, -10}, 5.4f);
    Vector2 e = cam->HalfExtents();
    // 5.4 * 16 / 9 = 9.6.
    EXPECT_NEAR(e.x, 9.6f, 1e-5f);
    EXPECT_NEAR(e.y, 5.4f, 1e-5f);

    cam->GetTransform().SetPosition({2, 1, -10});
    Rect b = cam->WorldBounds();
    EXPECT_NEAR(b.XMin(), -7.6f, 1e-5f);
    EXPECT_NEAR(b.XMax(), 11.6f, 1e-5f);
    EXPECT_NEAR(b.YMin(), -4.4f, 1e-5f);
    EXPECT_NEAR(b.YMax(), 6.4f, 1e-5f);
}

TEST_F(CameraMath, LetterboxKeepsSixteenByNine) {
    struct Case {
        float w, h;
        Rect expected;
    } cases[] = {
        {2560, 1080, {0.125f, 0, 0.75f, 1}},  // wider: bars left and right
        {1440, 1080, {0, 0.125f, 1, 0.75f}},  // 4:3: bars above and below
        {1920, 1080, {0, 0, 1, 1}},
        {1280, 720, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        // The result is in fractions of the window. At 2560x1080 the view needs 1080 * 16 / 9 =
        // 1920 pixels, 0.75 of the width, leaving 0.125 on each side. At 1440x1080 it needs 810 of
        // 1080 rows.
        Rect r = Camera::Letterbox(c.w, c.h, 16.f / 9.f);
        EXPECT_NEAR(r.x, c.expected.x, 1e-6f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 1e-6f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.width, c.expected.width, 1e-6f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height, c.expected.height, 1e-6f) << c.w << "x" << c.h;
    }
}

TEST_F(CameraMath, ForcedAspectFollowsTheWindowAndAnExplicitRectStopsIt) {
    Camera* cam = MakeCamera();
    SetScreen(2560, 1080);
    EXPECT_EQ(cam->PixelRect(), (Rect{320, 0, 1920, 1080}));
    EXPECT_NEAR(cam->Aspect(), 16.f / 9.f, 1e-6f);
    EXPECT_NEAR(cam->HalfExtents().x, 9.6f, 1e-5f);  // the view is the same, only framed
    h.Step();  // the platform keeps reporting the size
    EXPECT_EQ(cam->PixelRect(), (Rect{320, 0, 1920, 1080}));

    // Setting a rect switches the forced aspect off, even when the rect is the whole window, so
    // the half width grows to 12.8.
    cam->SetViewportRect({0, 0, 1, 1});
    EXPECT_EQ(cam->ForcedAspect(), 0.f);
    EXPECT_EQ(cam->PixelRect(), (Rect{0, 0, 2560, 1080}));
    EXPECT_NEAR(cam->HalfExtents().x, 5.4f * 2560 / 1080, 1e-4f);
}

TEST_F(CameraMath, ScreenAndWorldPointsMapBothWays) {
    Camera* cam = MakeCamera({2, 1, -10}, 5.4f);
    SetScreen(2560, 1080);  // letterboxed: the view starts at pixel 320
    // The viewport's corners and centre.
    ExpectNear(cam->ScreenToWorldPoint({320, 0, 10}), {-7.6f, -4.4f, 0});
    ExpectNear(cam->ScreenToWorldPoint({2240, 1080, 10}), {11.6f, 6.4f, 0});
    // The z of a screen point is its distance from the camera: 10 lands on the world's z = 0, and
    // 0 stays at the camera's own -10.
    ExpectNear(cam->ScreenToWorldPoint({1280, 540, 0}), {2, 1, -10});
    // 1080 pixels show 10.8 units, so one unit is 100 pixels.
    ExpectNear(cam->WorldToScreenPoint({3, 2, 0}), {1280 + 100, 540 + 100, 10});

    // With a quarter turn the screen's right is the world's up.
    cam->GetTransform().SetEulerAngles({0, 0, 90});
    ExpectNear(cam->ScreenToWorldPoint({1280 + 100, 540, 10}), {2, 2, 0});
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{-3.5f, 7.25f, 0}, Vector3{11, -4, 2}})
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 1e-3f);
}

TEST_F(CameraMath, ACameraMadeAtZeroMovesBackToMinusTen) {
    SceneObject* o = SceneObject::Create("Cam");
    o->GetTransform().SetPosition({1, 2, 0});
    o->AddComponent<Camera>();
    // Only z changes, and no step is needed for it.
    EXPECT_EQ(o->GetTransform().Position(), (Vector3{1, 2, Camera::kDefaultZ}));
}

TEST_F(CameraMath, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* untagged = MakeCamera({0, 0, -10}, 5.4f, "Untagged");
    EXPECT_EQ(Camera::Main(), untagged);  // the only camera stands in
    Camera* tagged = MakeCamera({0, 0, -10}, 3.f);
    Camera* second = MakeCamera({0, 0, -10}, 4.f);
    EXPECT_EQ(Camera::Main(), tagged);

    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), second);  // it re-registered after the other

    // An inactive owner takes its camera out just as disabling the camera does.
    second->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), tagged);
    // The second camera is still inactive, so no tagged one is left and the untagged camera stands
    // in again.
    W().Destroy(&tagged->Owner());
    EXPECT_EQ(Camera::Main(), untagged);  // a destroyed camera is gone at once
    h.Step();
    EXPECT_EQ(Camera::Main(), untagged);
}

}  // namespace
