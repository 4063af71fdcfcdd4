// Camera arithmetic, placement relative to the view, and the mouse follower.

#include "LibraryFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "library/FollowMouse.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBUtils.h"

using namespace RUzevivur;
using engine::Camera;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using librarytest::LibraryTest;

namespace {

// With the default size 5.4 the view reaches 5.4 units up and down and 5.4 * 16 / 9 = 9.6 to each
// side; most expected numbers below derive from these two half extents.
class LibraryCamera : public LibraryTest {
protected:
    // The main-camera tag is set because helpers such as PreventOutOfScreen, LoopInScreen and
    // MousePos are called without a camera argument.
    Camera* MakeCamera(Vector3 pos = {0, 0, -10}, float size = 5.4f) {
        SceneObject* o = SceneObject::Create("Main Camera");
        o->SetTag("MainCamera");
        Camera* c = o->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        o->GetTransform().SetPosition(pos);
        return c;
    }
    SceneObject* At(Vector3 pos) {
        SceneObject* o = SceneObject::Create("Thing");
        o->GetTransform().SetPosition(pos);
        return o;
    }
};

TEST_F(LibraryCamera, ExtentsAndEdgesOfTheView) {
    // An off-centre camera exposes edges that forget its position: left is 2 - 9.6 = -7.6, right 2
    // + 9.6 = 11.6, bottom 1 - 5.4 = -4.4 and top 1 + 5.4 = 6.4.
    Camera* c = MakeCamera({2, 1, -10});
    Vector2 e = ZBExtCameraOrtho::Extents(*c);
    EXPECT_FLOAT_EQ(e.x, 9.6f);
    EXPECT_FLOAT_EQ(e.y, 5.4f);
    EXPECT_FLOAT_EQ(ZBExtCameraOrtho::Left(c), -7.6f);
    EXPECT_FLOAT_EQ(ZBExtCameraOrtho::Right(c), 11.6f);
    EXPECT_FLOAT_EQ(ZBExtCameraOrtho::Bottom(c), -4.4f);
    EXPECT_FLOAT_EQ(ZBExtCameraOrtho::Top(c), 6.4f);
    EXPECT_EQ(ZBExtCameraOrtho::TopRight(c), Vector2(11.6f, 6.4f));
    EXPECT_NEAR(ZBExtCameraOrtho::BoundsMin(*c).x, -7.6f, 1e-5f);
    EXPECT_NEAR(ZBExtCameraOrtho::BoundsMax(*c).y, 6.4f, 1e-5f);
    engine::Bounds b = ZBExtCameraOrtho::OrthographicBounds(*c);
    // The size is the full width and height, twice the extents, with no depth.
    EXPECT_EQ(b.Size(), Vector3(19.2f, 10.8f, 0));

    // A perspective camera has no orthographic extents: the helpers log and return zero instead of
    // failing. Left gives 0 although the camera still stands at x = 2, so a zero edge is not the
    // camera's centre.
    c->SetOrthographic(false);
    EXPECT_EQ(ZBExtCameraOrtho::Extents(*c), Vector2(0, 0));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Camera is not orthographic!"));
    EXPECT_FLOAT_EQ(ZBExtCameraOrtho::Left(c), 0);  // the edges collapse onto nothing
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "The camera Main Camera is not Orthographic!"));
}

TEST_F(LibraryCamera, IncludeIsStrictAndTheMarginWidensOrNarrows) {
    Camera* c = MakeCamera();
    // A point exactly on the edge at 9.6 counts as outside.
    EXPECT_FALSE(ZBExtCameraOrtho::Include(c, At({9.6f, 0, 0})->GetTransform(), 0));
    EXPECT_TRUE(ZBExtCameraOrtho::Include(c, At({9.5f, 0, 0})->GetTransform(), 0));
    // A negative margin shrinks the view: 9.6 - 0.2 = 9.4, so 9.5 falls outside.
    EXPECT_FALSE(ZBExtCameraOrtho::Include(c, At({9.5f, 0, 0})->GetTransform(), -0.2f));
    // A margin of 20 moves the limit to 29.6, which puts 29.5 inside and 30.1 outside.
    EXPECT_TRUE(ZBExtCameraOrtho::Include(c, At({29.5f, 0, 0})->GetTransform(), 20));
    EXPECT_FALSE(ZBExtCameraOrtho::Include(c, At({30.1f, 0, 0})->GetTransform(), 20));
    // Here the margins pull the area inwards: 9.6 - 1 = 8.6 across and 5.4 - 2 = 3.4 up and down.
    // Repeated draws make a wrong range likely to show.
    for (int i = 0; i < 50; ++i) {
        Vector2 p = ZBExtCameraOrtho::RandomPos(c, 1, 2);
        EXPECT_GE(p.x, -8.6f);
        EXPECT_LE(p.x, 8.6f);
        EXPECT_GE(p.y, -3.4f);
        EXPECT_LE(p.y, 3.4f);
    }
}

TEST_F(LibraryCamera, ViewportLetterboxing) {
    Camera* c = MakeCamera();
    // The screen size must be in place before ForceTo, which works from it. A 4:3 screen is too
    // tall for 16:9, so the height shrinks to (4 / 3) / (16 / 9) = 0.75, leaving bars of 0.125
    // above and below.
    H().GetWorld().Input().OnScreenSize(1024, 768);
    AspectRatio::ForceTo(AspectRatio::Ratio16_9);
    engine::Rect r = c->ViewportRect();
    EXPECT_NEAR(r.y, 0.125f, 1e-5f);
    EXPECT_NEAR(r.height, 0.75f, 1e-5f);
    EXPECT_EQ(r.x, 0);
    // Now the screen is too wide: 1080 * 16 / 9 = 1920 of 2560 pixels is 0.75 of the width, with
    // 0.125 on each side. The height returning to 1 shows that the earlier letterbox does not
    // carry over.
    H().GetWorld().Input().OnScreenSize(2560, 1080);
    AspectRatio::ForceTo(AspectRatio::Ratio16_9);
    r = c->ViewportRect();
    EXPECT_NEAR(r.x, 0.125f, 1e-5f);
    EXPECT_NEAR(r.width, 0.75f, 1e-5f);
    EXPECT_EQ(r.height, 1);
}

TEST_F(LibraryCamera, KeepingAndWrappingObjectsInView) {
    MakeCamera();
    SceneObject* o = At({12, -9, 3});
    // The margins extend the limits: x is clamped to 9.6 + 0.5 = 10.1 and y to -5.4, while z keeps
    // its 3.
    ZBUtils::PreventOutOfScreen(o->GetTransform(), 0.5f, 0);
    EXPECT_EQ(o->GetTransform().Position(), Vector3(10.1f, -5.4f, 3));

    SceneObject* fish = At({10.2f, 1, 0});
    // Past the right limit of 10.1 the object reappears on the opposite limit, -10.1. Landing
    // exactly there must not trigger another wrap, or it would flip sides on every call.
    ZBUtils::LoopInScreen(fish->GetTransform(), 0.5f, 0.5f);
    EXPECT_EQ(fish->GetTransform().Position(), Vector3(-10.1f, 1, 0));
    ZBUtils::LoopInScreen(fish->GetTransform(), 0.5f, 0.5f);  // on the edge: stays
    EXPECT_EQ(fish->GetTransform().Position(), Vector3(-10.1f, 1, 0));
}

TEST_F(LibraryCamera, PutOnTopLowersTheOthersAndCountsThem) {
    SceneObject* container = SceneObject::Create("Cards");
    std::vector<engine::SpriteRenderer*> cards;
    for (int order : {3, 0, 2}) {
        SceneObject* card = SceneObject::Create("Card", container);
        // The renderer sits one level below the card, so the helper has to search inside each
        // child of the container and not just on it.
        SceneObject* face = SceneObject::Create("Face", card);
        cards.push_back(face->AddComponent<engine::SpriteRenderer>());
        cards.back()->SetSortingOrder(order);
    }
    // A child without a renderer causes the logged error but does not stop the other cards from
    // being reordered.
    SceneObject::Create("Empty", container);
    auto* picked = SceneObject::Create("Picked")->AddComponent<engine::SpriteRenderer>();
    // Orders 3, 0, 2 become 2, 0, 1: the relative order is kept and the picked sprite, at 3, ends
    // up above them all.
    ZBUtils::PutOnTop(*picked, *container);
    EXPECT_EQ(cards[0]->SortingOrder(), 2);
    EXPECT_EQ(cards[1]->SortingOrder(), 0);
    EXPECT_EQ(cards[2]->SortingOrder(), 1);
    EXPECT_EQ(picked->SortingOrder(), 3);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "PutOnTop:: every child of the container Cards"));
}

TEST_F(LibraryCamera, FollowMouseDirectlyOrWithInertia) {
    MakeCamera();
    // The view is 10.8 units high on 1080 pixels, so 100 pixels make one unit and (960, 540) is
    // the centre.
    H().MovePointer({960 + 200, 540 - 100});  // 2 units right, 1 down of the centre
    // A step is needed for the moved pointer to reach the input state that MousePos reads.
    H().Step();
    Vector3 mouse = ZBExtCameraOrtho::MousePos();
    EXPECT_NEAR(mouse.x, 2, 1e-4f);
    EXPECT_NEAR(mouse.y, -1, 1e-4f);
    EXPECT_EQ(ZBExtCameraOrtho::MousePos2D().z, 0);

    SceneObject* direct = At({0, 0, 0});
    auto* f = direct->AddComponent<FollowMouse>();
    // The offset is added to the mouse position: -1 + 0.5 = -0.5 in y.
    f->offset = {0, 0.5f, 0};
    SceneObject* lazy = At({0, 0, 4});
    auto* g = lazy->AddComponent<FollowMouse>();
    // A value of 2 covers half of the remaining distance per step: x goes 0, 1, 1.5 towards the
    // mouse at 2. The other follower, left at its default, arrives in one step. Both keep their
    // own z.
    g->intertia = 2;
    g->lookAtMouse = true;
    H().Step();
    EXPECT_NEAR(direct->GetTransform().Position().x, 2, 1e-4f);
    EXPECT_NEAR(direct->GetTransform().Position().y, -0.5f, 1e-4f);
    EXPECT_EQ(direct->GetTransform().Position().z, 0);
    EXPECT_NEAR(lazy->GetTransform().Position().x, 1, 1e-4f);
    EXPECT_NEAR(lazy->GetTransform().Position().y, -0.5f, 1e-4f);
    EXPECT_EQ(lazy->GetTransform().Position().z, 4);
    H().Step();
    EXPECT_NEAR(lazy->GetTransform().Position().x, 1.5f, 1e-4f);

    // A mouse straight below turns the follower to 270 degrees.
    lazy->GetTransform().SetPosition({2, 3, 4});
    // Called directly, without a step. The follower shares the mouse's x of 2 and only y differs,
    // so the direction stays straight down even if the call also moves it; -90 degrees reads back
    // as 270.
    g->Follow();
    EXPECT_NEAR(lazy->GetTransform().EulerAngles().z, 270, 1e-3f);
}

}  // namespace
