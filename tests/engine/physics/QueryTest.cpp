/*
 * Checks the questions that can be asked of colliders without simulating: whether a point lies in
 * one collider, which colliders the world finds at a point, and what a ray meets first. No test
 * here steps the harness, so each answer has to reflect the setters and transforms as they stand
 * at the call. Objects come from the shared fixture, while polygon, capsule and edge colliders are
 * added by hand.
 */
#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;
using physicstest::PhysicsFixture;

namespace {

class Queries : public PhysicsFixture {};

TEST_F(Queries, PointOverlapIsExactOnTheOutline) {
    SceneObject* building = Make("Building", {2, 3});
    BoxCollider2D* box = Box(building, {2, 1});
    // The offset adds to the object's position: the centre is (2.5, 3), so the box spans 1.5 to
    // 3.5 in x and 2.5 to 3.5 in y.
    box->SetOffset({0.5f, 0});
    SceneObject* coin = Make("Coin", {-2, 0});
    CircleCollider2D* circle = Circle(coin, 0.5f);
    SceneObject* button = Make("Button", {0, -3});
    auto* poly = button->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    // Position and offset put the centre at y = -2.5, so the top edge lies at -1.5.
    poly->SetOffset({0, 0.5f});
    SceneObject* pill = Make("Pill", {5, 0});
    auto* capsule = pill->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({2.4f, 4.4f});
    // The centre is (4.6, 5), the radius 1.2 and the half height 2.2, so the upper round end is
    // centred on (4.6, 6). The point (5.6, 7) is about 1.41 from there, beyond the radius, though
    // the bounding box reaches (5.8, 7.2).
    capsule->SetOffset({-0.4f, 5});

    struct Case {
        Collider2D* collider;
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {box, {3.5f, 3}, true},     // right edge
        {box, {3.5f, 3.5f}, true},  // corner
        {box, {1.5f, 2.5f}, true},  // opposite corner
        {box, {3.5001f, 3}, false},     {box, {2.5f, 3.5001f}, false},
        {circle, {-1.5f, 0}, true},                                     // on the circle
        {circle, {-1.4999f, 0}, false}, {poly, {1, -1.5f}, true},       // offset edge
        {poly, {0, -1.4999f}, false},   {capsule, {4.6f, 7.2f}, true},  // top of the upper round end
        {capsule, {3.4f, 5}, true},                                     // side
        {capsule, {5.6f, 7}, false},  // beside the round end, inside its bounding box
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.collider->OverlapPoint(c.point), c.inside)
            << c.collider->Owner().Name() << " at " << c.point.x << ", " << c.point.y;

    // A disabled collider contains no point, not even its own centre.
    box->SetEnabled(false);
    EXPECT_FALSE(box->OverlapPoint({2.5f, 3}));
}

TEST_F(Queries, PointOverlapFollowsTheTransformAtOnce) {
    SceneObject* o = Make("Mushy", {0, 0});
    CircleCollider2D* head = Circle(o, 1);
    EXPECT_TRUE(head->OverlapPoint({0.5f, 0}));
    o->GetTransform().SetPosition({10, 0});  // no step in between
    EXPECT_FALSE(head->OverlapPoint({0.5f, 0}));
    EXPECT_TRUE(head->OverlapPoint({10.5f, 0}));
    o->GetTransform().SetLocalScale(3);
    // Scale 3 makes the radius 3 around x = 10, so the circle covers 7 to 13.
    EXPECT_TRUE(head->OverlapPoint({12.9f, 0}));
    Rect b = head->Bounds();
    EXPECT_NEAR(b.x, 7.f, 1e-4f);
    EXPECT_NEAR(b.width, 6.f, 1e-4f);
}

TEST_F(Queries, WorldPointQueriesFilterByLayerAndTriggers) {
    SceneObject* a = Make("Chest", {0, 0});
    a->SetLayer(3);
    Box(a, {2, 2});
    SceneObject* b = Make("Aura", {0.5f, 0});
    Circle(b, 1, true);
    // The box reaches from -1 to 1 and the circle from -0.5 to 1.5, so both hold x = 0.2.
    EXPECT_EQ(physics.OverlapPointAll({0.2f, 0}).size(), 2u);
    // The mask has one bit per layer: bit 3 lets the chest through, bit 4 matches neither object.
    EXPECT_EQ(physics.OverlapPoint({0.2f, 0}, 1u << 3), a->GetComponent<Collider2D>());
    EXPECT_EQ(physics.OverlapPoint({0.2f, 0}, 1u << 4), nullptr);
    physics.SetQueriesHitTriggers(false);
    EXPECT_EQ(physics.OverlapPointAll({0.2f, 0}).size(), 1u);
    // Only the trigger circle covers x = 1.4, so with triggers left out nothing is found.
    EXPECT_EQ(physics.OverlapPoint({1.4f, 0}), nullptr);
}

TEST_F(Queries, RayCastsFindTheNearestHitAndStartInsideAtZero) {
    SceneObject* wall = Make("Wall", {5, 0});
    Box(wall, {1, 4});
    SceneObject* far = Make("Far", {9, 0});
    Box(far, {1, 4});
    SceneObject* ground = Make("Ground", {0, -3});
    auto* edge = ground->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-10, 0}, {10, 0}});

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->Owner(), wall);
    // The wall is 1 wide around x = 5, so its near face is at 4.5. The ray limited to 4.4 below
    // stops just short of it.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);

    EXPECT_EQ(physics.RaycastAll({0, 0}, {1, 0}).size(), 2u);
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 4.4f));  // too short
    RaycastHit2D down = physics.Raycast({3, 0}, {0, -1});
    ASSERT_TRUE(down);
    EXPECT_EQ(&down.collider->Owner(), ground);
    EXPECT_NEAR(down.distance, 3.f, 1e-4f);

    // The start lies within the wall, which spans 4.5 to 5.5 and -2 to 2, so the hit is reported
    // at distance zero.
    RaycastHit2D inside = physics.Raycast({5, 1}, {1, 0}, 0.01f);  // a point probe
    ASSERT_TRUE(inside);
    EXPECT_EQ(&inside.collider->Owner(), wall);
    EXPECT_EQ(inside.distance, 0.f);

    wall->SetLayer(5);
    // The inverted mask admits every layer except 5, so the ray passes the wall and meets the next
    // box.
    EXPECT_EQ(&physics.Raycast({0, 0}, {1, 0}, 100, ~(1u << 5)).collider->Owner(), far);
    // A zero direction gives no hit.
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}));
}

TEST_F(Queries, ConcavePathsAreSplitIntoConvexPieces) {
    SceneObject* o = Make("L", {0, 0});
    auto* poly = o->AddComponent<PolygonCollider2D>();
    // An L shape, clockwise, and a second path with more corners than one piece can hold.
    poly->SetPath(0, {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
    // Twelve corners, 30 degrees apart on a unit circle around (10, 0), wound counter-clockwise,
    // opposite to the L.
    std::vector<Vector2> round;
    for (int i = 0; i < 12; ++i) {
        float a = static_cast<float>(i) * 30 * kDeg2Rad;
        round.push_back(Vector2{10 + std::cos(a), std::sin(a)});
    }
    poly->SetPath(1, round);
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(poly->OverlapPoint({1.5f, 0.5f}));
    // This point lies on the line from (1, 2) to (2, 1), the edge of the L's convex hull, so
    // treating the path as one convex shape would wrongly include it.
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));  // the notch
    EXPECT_TRUE(poly->OverlapPoint({10, 0}));
    EXPECT_TRUE(poly->OverlapPoint({10.9f, 0.1f}));
    EXPECT_FALSE(poly->OverlapPoint({11.1f, 0}));
}

}  // namespace
