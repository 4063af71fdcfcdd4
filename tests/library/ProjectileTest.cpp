// Projectiles on their three paths, their hit tests, impacts, pooling and the screen edge.

#include "LibraryFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "library/Pool.h"
#include "library/Projectile.h"

using namespace RUzevivur;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using librarytest::LibraryTest;

namespace {

// Flies projectiles frame by frame and checks where they are, which events they raised and what
// state they end in. The constructor fixes the frame time and puts up a main camera; Make builds a
// projectile whose hooks write event names into one shared list. A flight is prepared through
// chained setters and begins with Fire, after which a test steps the world and reads the list. A
// reused projectile is first Reset and set active again, and since its hooks stay on through that,
// the list is cleared between flights.
class LibraryProjectile : public LibraryTest {
protected:
    LibraryProjectile() {
        // The distances expected below rest on this frame time: at speed 10 a projectile moves
        // 10/60, or 1/6 unit, per frame.
        H().Platform().SetFrameTime(1.f / 60);
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
    }
    /// A projectile as its template makes it: body, circle collider, a sprite per kind, a trail.
    Projectile* Make() {
        SceneObject* o = SceneObject::Create("Projectile");
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        // Gravity would bend the recoil once physics moves the body after an impact.
        body->SetGravityScale(0);
        o->AddComponent<engine::CircleCollider2D>();
        // The children are named after their kinds, and the kinds test looks them up by name.
        // Shuriken has no child here, and that test relies on it.
        for (const char* kind : {"Apple", "Knife", "Star"}) SceneObject::Create(kind, o)->AddComponent<engine::SpriteRenderer>();
        Projectile* p = o->AddComponent<Projectile>();
        // The frame number goes into the text so that a test can tell on which frame the hit came,
        // not just that it came.
        p->OnHitTarget.Add([this](Projectile&) { events.push_back("HitTarget@" + std::to_string(engine::Time::FrameCount())); });
        p->OnHitSmthgElse.Add([this](Projectile&) { events.push_back("HitSmthgElse"); });
        p->OnCollide.Add([this](Projectile&) { events.push_back("Collide"); });
        p->OnOutOfScreen.Add([this](Projectile&) { events.push_back("OutOfScreen"); });
        return p;
    }
    // Events of all projectiles made in one test, in the order they were raised.
    std::vector<std::string> events;
};

TEST_F(LibraryProjectile, StraightAtATargetHitsWithinItsLastStep) {
    Projectile* p = Make();
    p->Reset();
    p->Set({0, 0, 0}, ProjId::Knife).SetCollision(Projectile::Collision::Coordinate).SetImpact(Projectile::Impact::Magic);
    uint64_t start = engine::Time::FrameCount();
    p->Fire({1, 0, 0}, 10, nullptr);
    EXPECT_FLOAT_EQ(p->Angle().z, 0);
    // The limit ends the wait if no hit comes; the flight itself needs about six steps of 1/6 for
    // its one unit.
    H().RunUntil([&] { return !events.empty(); }, 30);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "Collide");
    // Steps of 1/6: the hit comes when the distance left falls below a step (the fifth frame, or
    // the sixth, standing on the point).
    const std::string fifth = "HitTarget@" + std::to_string(start + 4), sixth = "HitTarget@" + std::to_string(start + 5);
    EXPECT_TRUE(events[1] == fifth || events[1] == sixth) << events[1];
    // The hit may come up to one step short of the point, so the tolerance is one step plus a
    // little float error.
    EXPECT_NEAR(p->GetTransform().Position().x, 1, 1.f / 6 + 1e-4f);
    // The component and its collider are both off after the hit, while the object stays active for
    // the fade.
    EXPECT_FALSE(p->Enabled());
    EXPECT_FALSE(p->Collider()->Enabled());

    // Magic freezes, fades over 1 s and sleeps at 1 s.
    H().StepSeconds(0.9f);
    EXPECT_TRUE(p->Owner().ActiveSelf());
    // A steady fade over 1 s would leave alpha at about 0.1 after 0.9 s.
    EXPECT_LT(p->Sprite()->GetColor().a, 0.2f);
    H().StepSeconds(0.2f);
    EXPECT_FALSE(p->Owner().ActiveSelf());
}

TEST_F(LibraryProjectile, NothingMovesAtTimeScaleZero) {
    Projectile* p = Make();
    p->Reset();
    p->Set({0, 0, 0}, ProjId::Apple).Fire({1, 0, 0}, 10, nullptr);
    engine::Time::SetTimeScale(0);
    H().Step(30);
    // Compared exactly: with a scale of zero there is no movement at all, not even a rounding
    // error.
    EXPECT_EQ(p->GetTransform().Position(), Vector3(0, 0, 0));
    EXPECT_TRUE(events.empty());
}

TEST_F(LibraryProjectile, AngularAndTrackedPaths) {
    Projectile* p = Make();
    p->Reset();
    // Angle in degrees, then speed. Thirty frames are 0.5 s, so speed 6 carries it 3 units
    // straight up.
    p->Set({0, 0, 0}, ProjId::Star).SetCollision(Projectile::Collision::Coordinate).Fire(90, 6);
    H().Step(30);
    EXPECT_NEAR(p->GetTransform().Position().x, 0, 1e-3f);
    // One frame is worth 0.1 unit, so the tolerance of 0.05 also catches a single frame too many
    // or too few.
    EXPECT_NEAR(p->GetTransform().Position().y, 3, 0.05f);

    SceneObject* hero = SceneObject::Create("Hero");
    hero->GetTransform().SetPosition({0, -3, 0});
    Projectile* q = Make();
    q->Reset();
    q->Set({0, 0, 0}, ProjId::Apple).Fire({5, 5, 0}, 6, &hero->GetTransform());
    // The starting angle comes from the point (5, 5), although the hero stands below.
    EXPECT_FLOAT_EQ(q->Angle().z, 45);
    // Ten frames are at most 1 unit of travel, so y is below zero only if the projectile turned
    // towards the hero early.
    H().Step(10);
    EXPECT_LT(q->GetTransform().Position().y, 0);  // follows the hero, not the point
}

TEST_F(LibraryProjectile, RisingDistanceWaitsForTheGuardOnACurvedThrow) {
    Projectile* p = Make();
    p->Reset();
    // Thrown up and right, falling back past a target at (6, 0).
    p->Set({0, 0, 0}, ProjId::Apple).SetCollision(Projectile::Collision::RisingDistance, 3);
    // With start speed (4, 6) and pull (0, -6) the path is x = 4t, y = 6t - 3t². The distance to
    // (6, 0) is 6 at the start, about 3.6 at 1 s and smallest, about 1.6, near 1.8 s. It grows
    // from there, already inside the guard of 3.
    p->Fire({6, 0, 0}, Vector2{4, 6}, Vector2{0, -6});
    // A distance is not negative, so -1 stands for no hit yet.
    float distanceAtHit = -1;
    p->OnHitTarget.Add([&](Projectile& self) {
        distanceAtHit = Vector2::Distance(self.GetTransform().Position().XY(), {6, 0});
    });
    H().RunUntil([&] { return distanceAtHit >= 0; }, 600);
    ASSERT_GE(distanceAtHit, 0);
    EXPECT_LT(distanceAtHit, 3);
}

TEST_F(LibraryProjectile, AReusedProjectileDoesNotJudgeItsNewFlightByItsLastOne) {
    Projectile* p = Make();
    p->Reset();
    // With -1 the hit needs no nearness: the first growth of the distance is enough.
    p->Set({0, 0, 0}, ProjId::Apple).SetCollision(Projectile::Collision::RisingDistance, -1);
    // Steps of 1/6 reach the target at 0.5 on the third and pass it on the fourth, where the
    // distance grows from about 0 to 1/6.
    p->Fire({0.5f, 0, 0}, Vector2{10, 0}, Vector2{0, 0});
    H().RunUntil([&] { return !events.empty(); }, 60);  // passes the target, the distance grows
    ASSERT_FALSE(events.empty());
    // This small value is what the first flight leaves behind. Compared with it, the next flight's
    // distance of about 50 would look like a rise and hit at once.
    EXPECT_LT(p->PrevDistanceTarget(), 1);

    events.clear();
    p->Reset();
    p->Owner().SetActive(true);
    p->Set({0, 0, 0}, ProjId::Apple).Fire({50, 0, 0}, Vector2{-1, 0}, Vector2{20, 0});  // first moves away
    H().Step();
    EXPECT_TRUE(events.empty());  // the first frame has nothing to compare with
}

TEST_F(LibraryProjectile, ALifeSpanCountsFromItsOwnStart) {
    Projectile* p = Make();
    p->Reset();
    p->Set({0, 0, 0}, ProjId::Apple).SetImpact(Projectile::Impact::None).SetLifeSpan(0.5f).Fire(0, 0.1f);
    H().StepSeconds(0.55f);
    // The end of the life span is reported as a collision with something other than the target.
    EXPECT_EQ(events, (std::vector<std::string>{"Collide", "HitSmthgElse"}));
    events.clear();
    p->Reset();
    // The impact put the object to sleep, and a sleeping object would not fly or count.
    p->Owner().SetActive(true);
    p->SetLifeSpan(0.5f).Fire(0, 0.1f);
    // Counted from the first start, the age would be 0.85 s by now and the events would have come.
    H().StepSeconds(0.3f);
    EXPECT_TRUE(events.empty());
    H().StepSeconds(0.3f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(LibraryProjectile, ACollisionWithoutEventsStillPlaysItsImpact) {
    Projectile* p = Make();
    p->Reset();
    // Flying at 180 degrees means moving towards negative x, so the recoil checked below must have
    // a positive x.
    p->Set({0, 0, 0}, ProjId::Knife).SetImpact(Projectile::Impact::Arrow).Fire(180, 5);
    H().Step();
    p->Collide(true, false);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(p->RigidBody()->IsKinematic());  // physics takes over for the recoil
    EXPECT_GT(p->RigidBody()->Velocity().x, 0);   // pushed back against the flight
    EXPECT_TRUE(engine::Tweens::IsTweening(p->TweenFadeThenSleep()));
    H().StepSeconds(0.25f);
    EXPECT_FALSE(p->Owner().ActiveSelf());  // Arrow: sleeps at 0.2 s
    // The 180 degrees of the flight plus a turn of 30 during the recoil.
    EXPECT_NEAR(p->GetTransform().EulerAngles().z, 210, 1);
}

TEST_F(LibraryProjectile, LeavingTheScreenSleepsAtOnce) {
    Projectile* p = Make();
    p->Reset();
    // The start is x = 30 with a margin of 20, so the projectile is already outside on its first
    // frame.
    p->Set({9.6f + 20.4f, 0, 0}, ProjId::Apple).SetOutOfScreen(true, 20).Fire(0, 1);
    H().Step();
    // The list holds this one event: leaving the screen does not count as a collision.
    EXPECT_EQ(events, std::vector<std::string>{"OutOfScreen"});
    EXPECT_FALSE(p->Owner().ActiveSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(p->TweenFadeThenSleep()));  // no impact
}

TEST_F(LibraryProjectile, KindsShowTheirSpriteAndNoneKeepsIt) {
    Projectile* p = Make();
    p->Set({0, 0, 0}, ProjId::Knife);
    SceneObject& o = p->Owner();
    EXPECT_TRUE(o.FindChild("Knife")->ActiveSelf());
    EXPECT_FALSE(o.FindChild("Apple")->ActiveSelf());
    EXPECT_EQ(p->Sprite(), o.FindChild("Knife")->GetComponent<engine::SpriteRenderer>());
    p->Set({0, 0, 0}, ProjId::None);
    EXPECT_TRUE(o.FindChild("Knife")->ActiveSelf());
    // The id does change to None, even though the knife stays on show.
    EXPECT_EQ(p->Id(), ProjId::None);
    p->Set({0, 0, 0}, ProjId::Shuriken);  // no such sprite: all hidden, the sprite in use kept
    EXPECT_FALSE(o.FindChild("Knife")->ActiveSelf());
    EXPECT_EQ(p->Sprite(), o.FindChild("Knife")->GetComponent<engine::SpriteRenderer>());
}

TEST_F(LibraryProjectile, ContinueCourseUndoesTheHitAndFliesOn) {
    Projectile* p = Make();
    p->Reset();
    p->Set({0, 1, 0}, ProjId::Knife).SetImpact(Projectile::Impact::Arrow).Fire({2, 0, 1}, 20, nullptr);
    H().RunUntil([&] { return !events.empty(); }, 60);
    ASSERT_EQ(events.size(), 2u);
    p->ContinueCourse();
    EXPECT_FALSE(engine::Tweens::IsTweening(p->TweenFadeThenSleep()));
    // The target point is multiplied by three, (2, 0, 1) to (6, 0, 3), not moved along the line of
    // flight. The line from (0, 1) through (2, 0) is at y = -2 when x is 6, two units below the
    // new point.
    EXPECT_EQ(p->Target(), Vector3(6, 0, 3));
    EXPECT_EQ(p->GetMovement(), Projectile::Movement::Angular);
    // The recoil speed given by the impact is cleared.
    EXPECT_EQ(p->RigidBody()->Velocity(), Vector2(0, 0));
    Vector3 from = p->GetTransform().Position();
    H().StepSeconds(0.3f);
    // Arrow would have slept at 0.2 s, so being awake after 0.3 s shows that the pending sleep was
    // cancelled.
    EXPECT_TRUE(p->Owner().ActiveSelf());
    EXPECT_TRUE(events.size() == 2u);  // no second hit: the new target point is off its line
    // Speed 20 for 0.3 s is 6 units; 5.5 leaves room for one missed step of 1/3.
    EXPECT_GT(Vector3::Distance(p->GetTransform().Position(), from), 5.5f);
}

TEST_F(LibraryProjectile, CloneCopiesTheFlightButNotTheKindOrTheGuards) {
    Projectile* a = Make();
    a->Set({1, 2, 0}, ProjId::Star).SetScale(2).SetCollision(Projectile::Collision::RisingDistance, 3);
    a->SetImpact(Projectile::Impact::Throw).SetOutOfScreen(true, 20).SetLifeSpan(4);
    a->Fire({5, 5, 0}, Vector2{1, 1}, Vector2{0, -1});
    a->SetSpeed(7);
    // Fresh from Make, so whatever Clone leaves alone still has its starting value: kind None, no
    // force, screen check off, margin 2.
    Projectile* b = Make();
    b->Clone(*a);
    EXPECT_EQ(b->GetTransform().Position(), Vector3(1, 2, 0));
    EXPECT_EQ(b->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(b->GetMovement(), Projectile::Movement::Elipse);
    EXPECT_EQ(b->Speed(), 7);
    EXPECT_EQ(b->Target(), Vector3(5, 5, 0));
    EXPECT_EQ(b->GetCollision(), Projectile::Collision::RisingDistance);
    EXPECT_EQ(b->GetImpact().Power, 1);
    EXPECT_EQ(b->Id(), ProjId::None);
    EXPECT_EQ(b->Force(), Vector2(0, 0));
    EXPECT_FALSE(b->OutOfScreenCheck());
    EXPECT_EQ(b->OutOfScreenMargin(), 2);
}

TEST_F(LibraryProjectile, PooledProjectilesComeBackReset) {
    engine::DiContainer c;
    // The new object has no sprite children, so the flight below uses the kind None.
    c.BindFactory<Projectile>().FromNewComponentOnNewObject();
    Pool<Projectile> pool;
    pool.Set(c.Resolve<std::shared_ptr<Projectile::Factory>>(), "Projectiles", nullptr);
    Projectile* p = pool.Draw();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Owner().Name(), "Item1");
    EXPECT_EQ(p->LifeSpan(), -1);
    p->Set({0, 0, 0}, ProjId::None).SetImpact(Projectile::Impact::None).Fire(0, 1);
    p->Collide(false, true);
    H().Step(2);
    EXPECT_FALSE(p->Owner().ActiveSelf());  // None: sleeps without delay
    // The pool hands out the sleeping projectile again instead of making a second one, and wakes
    // it.
    EXPECT_EQ(pool.Draw(), p);
    EXPECT_TRUE(p->Owner().ActiveSelf());
    EXPECT_EQ(p->GetTransform().LocalScale(), Vector3(1, 1, 1));
}

}  // namespace
