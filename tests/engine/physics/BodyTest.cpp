/*
 * Steps rigid bodies through whole frames and compares the poses they reach with figures worked
 * out by hand. Objects come from the fixture's helpers or a template; a test then changes a body
 * or a transform, steps, and reads the result from the transform, the body or a collider's point
 * query. A step stands for 1/60 s, so a speed held for 60 steps is also the distance covered. Some
 * queries follow a change with no step between, so they check that shapes are up to date as well.
 */
#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/core/Json.h"

using namespace engine;
using physicstest::PhysicsFixture;

namespace {

class Bodies : public PhysicsFixture {};

TEST_F(Bodies, ImpulseOnADynamicBodyGivesVelocityOverMass) {
    physics.SetGravity({0, 0});
    struct Case {
        float mass;
        Vector2 impulse;
    };
    // The impulse is divided by the mass: mass 4 with (2, -4) gives (0.5, -1), and mass 0.5 with
    // (0, 3) gives (0, 6).
    for (Case c : {Case{1, {2, 0}}, Case{4, {2, -4}}, Case{0.5f, {0, 3}}}) {
        SceneObject* o = Make("Ball", {0, 0});
        Rigidbody2D* rb = Body(o, RigidbodyType2D::Dynamic);
        rb->SetMass(c.mass);
        Circle(o, 0.5f);
        h.Step();
        // Velocity is read with no step after this call, so the impulse has to take effect at
        // once.
        rb->AddForce(c.impulse, ForceMode2D::Impulse);
        Vector2 expected = c.impulse / c.mass;
        EXPECT_NEAR(rb->Velocity().x, expected.x, 1e-4f) << "mass " << c.mass;
        EXPECT_NEAR(rb->Velocity().y, expected.y, 1e-4f) << "mass " << c.mass;
        h.Step(60);  // one second of steps
        EXPECT_NEAR(Pos(o).x, expected.x, 1e-3f) << "mass " << c.mass;
        EXPECT_NEAR(Pos(o).y, expected.y, 1e-3f) << "mass " << c.mass;
        h.GetWorld().DestroyImmediate(o);
    }
}

TEST_F(Bodies, GravityMovesDynamicBodiesOnlyAndForcesMoveOnlyDynamicOnes) {
    SceneObject* dyn = Make("Dynamic", {0, 0});
    Rigidbody2D* d = Body(dyn, RigidbodyType2D::Dynamic);
    Circle(dyn, 0.5f);
    SceneObject* kin = Make("Kinematic", {5, 0});
    Rigidbody2D* k = Body(kin, RigidbodyType2D::Kinematic);
    Circle(kin, 0.5f);
    SceneObject* halfGravity = Make("Half", {10, 0});
    Rigidbody2D* half = Body(halfGravity, RigidbodyType2D::Dynamic);
    half->SetGravityScale(0.5f);
    Circle(halfGravity, 0.5f);

    h.Step(60);
    // Semi-implicit Euler over 60 steps: -g t^2 / 2 plus a sixtieth.
    float fall = 9.81f * (60 * 61 / 2) / (60.f * 60.f);
    // Velocity is updated before position, so step n moves the body n * 9.81 / 3600. The sum of 1
    // to 60 is 1830, which gives 4.987 where the continuous formula gives 4.905, a gap far above
    // the tolerance.
    EXPECT_NEAR(Pos(dyn).y, -fall, 1e-3f);
    EXPECT_NEAR(Pos(halfGravity).y, -fall / 2, 1e-3f);
    EXPECT_EQ(Pos(kin), Vector2(5, 0));

    // A kinematic body ignores forces but obeys a velocity set on it: 30 steps at 1 unit per
    // second carry it from 5 to 5.5.
    k->AddForce({100, 100}, ForceMode2D::Impulse);
    EXPECT_EQ(k->Velocity(), Vector2(0, 0));
    k->SetVelocity({1, 0});
    h.Step(30);
    EXPECT_NEAR(Pos(kin).x, 5.5f, 1e-4f);
    EXPECT_NEAR(Pos(kin).y, 0.f, 1e-6f);
    EXPECT_LT(d->Velocity().y, -9.f);
}

TEST_F(Bodies, SimulationOffFreezesABodyAndOnResumesIt) {
    SceneObject* o = Make("Pop", {0, 0});
    Rigidbody2D* rb = Body(o, RigidbodyType2D::Dynamic);
    Circle(o, 0.5f);
    h.Step(10);
    rb->SetSimulated(false);
    Vector2 frozen = Pos(o);
    h.Step(30);
    EXPECT_EQ(Pos(o), frozen);
    EXPECT_FALSE(rb->Simulated());

    // Moved while frozen, it resumes from where its transform is.
    o->GetTransform().SetPosition({3, 3});
    rb->SetSimulated(true);
    h.Step(1);
    EXPECT_NEAR(Pos(o).x, 3.f, 1e-5f);
    EXPECT_LT(Pos(o).y, 3.f);
}

TEST_F(Bodies, APausedGameStandsStill) {
    SceneObject* o = Make("Faller", {0, 0});
    Body(o, RigidbodyType2D::Dynamic);
    Circle(o, 0.5f);
    h.Step(5);
    Vector2 at = Pos(o);
    // Frames go on at scale 0 but no physics time passes, so the position must match exactly. The
    // scale is set back before the last step, which could not move the object otherwise.
    Time::SetTimeScale(0);
    h.Step(30);
    EXPECT_EQ(Pos(o), at);
    Time::SetTimeScale(1);
    h.Step(1);
    EXPECT_LT(Pos(o).y, at.y);
}

TEST_F(Bodies, TheFixedStepIsSettable) {
    Time::SetFixedDeltaTime(0.02f);
    SceneObject* o = Make("Kinematic", {0, 0});
    Rigidbody2D* rb = Body(o, RigidbodyType2D::Kinematic);
    rb->SetVelocity({1, 0});
    h.Step(1);  // 1/60 s: no step of 0.02 yet
    EXPECT_EQ(Pos(o).x, 0.f);
    h.Step(2);  // 0.05 s: two steps
    // The pose is that of the last whole step: 0.05 s holds two steps of 0.02, and the 0.01 s left
    // over adds nothing to it.
    EXPECT_NEAR(Pos(o).x, 0.04f, 1e-5f);
}

TEST_F(Bodies, TransformMovesTeleportBodiesAndStepsWriteTheirPoseBack) {
    SceneObject* o = Make("Box", {0, 0});
    Rigidbody2D* rb = Body(o, RigidbodyType2D::Kinematic);
    Box(o, {1, 1});
    rb->SetAngularVelocity(90);
    h.Step(60);
    EXPECT_NEAR(o->GetTransform().EulerAngles().z, 90.f, 1e-2f);

    o->GetTransform().SetPosition({4, -2, 7});
    h.Step(1);
    // Read from the body, not the transform, to show that the move reached the solver. The box is
    // still turning, so only position is compared.
    EXPECT_NEAR(rb->Position().x, 4.f, 1e-5f);
    EXPECT_NEAR(rb->Position().y, -2.f, 1e-5f);
    EXPECT_EQ(o->GetTransform().Position().z, 7.f);  // depth is the scene's, not the solver's
}

TEST_F(Bodies, DynamicBodyRestsOnStaticGroundAndChangesKindAtRunTime) {
    SceneObject* ground = Make("Ground", {0, -1});
    Box(ground, {20, 1});
    SceneObject* o = Make("Coin", {0, 2});
    Rigidbody2D* rb = Body(o, RigidbodyType2D::Dynamic);
    Box(o, {1, 1});
    h.Step(120);
    EXPECT_NEAR(Pos(o).y, 0.f, 0.03f);  // ground top at -0.5, box half height 0.5

    rb->SetIsKinematic(true);
    // A kinematic body keeps moving at its velocity, so any speed left from before would carry it
    // off (0, 5).
    rb->SetVelocity({0, 0});
    o->GetTransform().SetPosition({0, 5});
    h.Step(30);
    EXPECT_EQ(Pos(o), Vector2(0, 5));
    // Dynamic again, the same body falls 5 units in about 1 s of the 2 s stepped and rests where
    // it did before.
    rb->SetIsKinematic(false);
    h.Step(120);
    EXPECT_NEAR(Pos(o).y, 0.f, 0.03f);
}

TEST_F(Bodies, CollidersOnAChildMoveWithTheBodyAndFollowTheChildsPose) {
    SceneObject* root = Make("Root", {0, 0});
    Rigidbody2D* rb = Body(root, RigidbodyType2D::Kinematic);
    SceneObject* child = SceneObject::Create("Head", root);
    child->GetTransform().SetLocalPosition({2, 0, 0});
    CircleCollider2D* head = Circle(child, 0.5f);
    EXPECT_TRUE(head->OverlapPoint({2.4f, 0}));
    EXPECT_EQ(head->AttachedRigidbody(), rb);
    EXPECT_EQ(physics.BodyCount(), 1u);  // no static body of its own

    rb->SetVelocity({0, 1});
    h.Step(60);
    EXPECT_TRUE(head->OverlapPoint({2, 1}));
    EXPECT_FALSE(head->OverlapPoint({2, 0}));

    // No step follows, so the query itself has to see the child's new offset: root at (0, 1) plus
    // (-2, 0).
    child->GetTransform().SetLocalPosition({-2, 0, 0});
    EXPECT_TRUE(head->OverlapPoint({-2, 1}));
    root->GetTransform().SetLocalScale(2);
    // Scale acts on both the child's offset and the radius. The point lies 0.9 from the centre, so
    // an unscaled radius of 0.5 would miss it.
    EXPECT_TRUE(head->OverlapPoint({-4, 1.9f}));  // centre (-4, 1), radius 1
}

TEST_F(Bodies, RemovingTheBodyLeavesItsCollidersStatic) {
    SceneObject* o = Make("Target", {0, 0});
    Rigidbody2D* rb = Body(o, RigidbodyType2D::Dynamic);
    BoxCollider2D* box = Box(o, {1, 1});
    h.Step(10);
    // Only the component goes; the object and its box stay. The fall ends there, since a collider
    // without a body is static.
    h.GetWorld().DestroyImmediate(rb);
    Vector2 at = Pos(o);
    h.Step(10);
    EXPECT_EQ(Pos(o), at);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(box->OverlapPoint(at));
}

TEST_F(Bodies, MassComesFromTheFieldOrFromDensity) {
    SceneObject* o = Make("Fish", {0, 0});
    Rigidbody2D* rb = Body(o, RigidbodyType2D::Dynamic);
    BoxCollider2D* box = Box(o, {2, 1});
    // Density has no say while the mass is explicit. With auto mass on, area 2 * 1 times density 3
    // gives 6, with no step needed.
    box->SetDensity(3);
    rb->SetMass(5);
    h.Step();
    EXPECT_NEAR(rb->Mass(), 5.f, 1e-5f);
    rb->SetUseAutoMass(true);
    EXPECT_NEAR(rb->Mass(), 6.f, 1e-4f);
}

TEST_F(Bodies, DegenerateShapesAreLeftOutWithAWarning) {
    SceneObject* o = Make("Flat", {0, 0});
    auto* poly = o->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    h.Step();
    EXPECT_FALSE(poly->OverlapPoint({1, 0}));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "degenerate"));
}

TEST_F(Bodies, ShapesScaledToNothingAreLeftOutQuietlyAndComeBackAsTheyGrow) {
    struct Case {
        const char* what;
        std::function<Collider2D*(SceneObject*)> make;
    };
    const Case cases[] = {
        {"circle", [&](SceneObject* o) { return Circle(o, 0.5f); }},
        {"box", [&](SceneObject* o) { return Box(o, {1, 1}); }},
        {"polygon", [&](SceneObject* o) {
             auto* poly = o->AddComponent<PolygonCollider2D>();
             poly->SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
             return poly;
         }},
    };
    float x = 0;
    for (const Case& c : cases) {
        SceneObject* o = Make(c.what, {x, 0});
        // Set before the collider is added, so that the shape is first built at scale zero and not
        // merely shrunk to it.
        o->GetTransform().SetLocalScale(Vector3{0, 0, 0});  // popping in from nothing
        Collider2D* collider = c.make(o);
        h.Step();
        EXPECT_FALSE(collider->OverlapPoint({x, 0})) << c.what;
        o->GetTransform().SetLocalScale(Vector3{1, 1, 1});
        h.Step();
        EXPECT_TRUE(collider->OverlapPoint({x, 0})) << c.what << " grown back";
        // Grown shapes stay in the world, so each case gets its own spot 10 units on.
        x += 10;
    }
    EXPECT_EQ(h.Logs().Count(LogLevel::Warning), 0) << "a shape shrunk by its object's scale is no fault";
}

}  // namespace

namespace {

TEST_F(Bodies, BodiesAndCollidersComeFromTemplatesAndCopies) {
    Template tpl("Arrow.json", Json::parse(R"({
        "name": "Arrow", "layer": 8,
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "linearDamping": 0.5},
            {"type": "CapsuleCollider2D", "isTrigger": true, "offset": [-0.4, 5], "size": [2.4, 4.4]}
        ],
        "children": [
            {"name": "Tip", "transform": {"position": [1, 0]},
             "components": [{"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [0, 1]]]}]}
        ]})"));
    for (int copy = 0; copy < 2; ++copy) {
        // The second pass copies the live arrow made by the first, so both ways of making an
        // object must carry over the same component values.
        SceneObject* arrow = copy == 0 ? Instantiate(tpl) : Instantiate(*h.GetWorld().Find("Arrow"));
        ASSERT_NE(arrow, nullptr);
        auto* rb = arrow->GetComponent<Rigidbody2D>();
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->BodyType(), RigidbodyType2D::Kinematic);
        EXPECT_EQ(rb->LinearDamping(), 0.5f);
        auto* capsule = arrow->GetComponent<CapsuleCollider2D>();
        ASSERT_NE(capsule, nullptr);
        EXPECT_TRUE(capsule->IsTrigger());
        EXPECT_EQ(capsule->Offset(), Vector2(-0.4f, 5));
        auto* tip = arrow->FindChild("Tip")->GetComponent<PolygonCollider2D>();
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->OverlapPoint({1.2f, 0.2f}));
        // Each arrow's tip must attach to that arrow's own body, not to the body of the one it was
        // copied from.
        EXPECT_EQ(tip->AttachedRigidbody(), rb);
    }
    EXPECT_EQ(h.Logs().Count(LogLevel::Error), 0);
}

}  // namespace
