/*
 * Records the trigger and collision notifications that listeners get as colliders meet, stay
 * together and part, and checks how many came, from whom and in which frame. ContactProbe is the
 * listener: it counts every call, notes frames and the names of the objects met, and can run a
 * test's callback inside an enter. Tests move objects by their transforms or let them fall, step,
 * then compare the counts. For triggers, the step that brings an enter brings a stay as well, so
 * stays equal the steps spent overlapping, and the exit comes one step after the last stay.
 */
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;
using physicstest::PhysicsFixture;

namespace {

/// Counts every notification, with the step (frame) each came in.
class ContactProbe : public Component, public ContactListener2D {
    ENGINE_TYPE(ContactProbe, Component)
public:
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    // Trigger and collision calls share these lists, so a frame alone does not tell which kind it
    // was.
    std::vector<uint64_t> enterFrames, stayFrames, exitFrames;
    std::vector<std::string> others;
    std::string filter;
    // Stays overwrite lastCollision, while enterCollision keeps the data of the latest enter, with
    // the speed it had on impact.
    Collision2D enterCollision, lastCollision;
    /// Runs inside every enter notification.
    std::function<void(ContactProbe&, Collider2D&)> onEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        ++triggerEnter;
        Note(enterFrames, other);
        // Runs last, because the callback may destroy this probe or the other object; the count
        // and the name are already stored.
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerStay2D(Collider2D& other) override {
        ++triggerStay;
        stayFrames.push_back(Time::FrameCount());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        ++triggerExit;
        exitFrames.push_back(Time::FrameCount());
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++collisionEnter;
        enterCollision = lastCollision = c;
        Note(enterFrames, *c.otherCollider);
        if (onEnter) onEnter(*this, *c.otherCollider);
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        ++collisionStay;
        lastCollision = c;
        stayFrames.push_back(Time::FrameCount());
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        ++collisionExit;
        exitFrames.push_back(Time::FrameCount());
    }
    std::string_view ContactTagFilter() const override { return filter; }

private:
    void Note(std::vector<uint64_t>& frames, Collider2D& other) {
        frames.push_back(Time::FrameCount());
        // The name is stored as a string of its own, so it can be compared after the other object
        // is destroyed.
        others.push_back(other.Owner().Name());
    }
};
ENGINE_REGISTER(ContactProbe)

class Contacts : public PhysicsFixture {
protected:
    // With no gravity, bodies stay where the tests put them. Tests that need a fall turn it on
    // again.
    Contacts() { physics.SetGravity({0, 0}); }
};

TEST_F(Contacts, TriggerEnterFiresOnceAndStayEveryStepWhileOverlapping) {
    struct Case {
        const char* name;
        RigidbodyType2D mover;
        bool moverIsTrigger;
        bool zoneHasBody;  // kinematic body, else a collider of its own
    };
    const Case cases[] = {
        {"dynamic through a static trigger", RigidbodyType2D::Dynamic, false, false},
        {"kinematic trigger over a static collider", RigidbodyType2D::Kinematic, true, false},
        {"kinematic through a kinematic trigger", RigidbodyType2D::Kinematic, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* zone = Make("Zone", {0, 0});
        if (c.zoneHasBody) Body(zone, RigidbodyType2D::Kinematic);
        // Exactly one of the two is a trigger, so the pair must report triggers and no collisions,
        // whichever side holds it.
        Box(zone, {2, 2}, !c.moverIsTrigger);
        auto* zoneProbe = zone->AddComponent<ContactProbe>();
        SceneObject* mover = Make("Mover", {-5, 0});
        Body(mover, c.mover);
        Circle(mover, 0.25f, c.moverIsTrigger);
        auto* moverProbe = mover->AddComponent<ContactProbe>();
        h.Step(2);

        mover->GetTransform().SetPosition({0.5f, 0});  // moved by its transform
        h.Step(5);
        // Still inside the zone: a move within an overlap must count as the same contact, not as
        // an exit and a new enter.
        mover->GetTransform().SetPosition({0.2f, 0.3f});
        h.Step(4);
        mover->GetTransform().SetPosition({8, 0});
        h.Step(3);

        for (ContactProbe* p : {zoneProbe, moverProbe}) {
            EXPECT_EQ(p->triggerEnter, 1);
            EXPECT_EQ(p->triggerStay, 9);
            EXPECT_EQ(p->triggerExit, 1);
            EXPECT_EQ(p->collisionEnter + p->collisionStay + p->collisionExit, 0);
            ASSERT_EQ(p->stayFrames.size(), 9u);
            EXPECT_EQ(p->stayFrames.front(), p->enterFrames.front());  // stay includes the first step
            EXPECT_EQ(p->exitFrames.front(), p->stayFrames.back() + 1);
        }
        EXPECT_EQ(zoneProbe->others, std::vector<std::string>{"Mover"});
        h.GetWorld().DestroyImmediate(zone);
        h.GetWorld().DestroyImmediate(mover);
    }
}

TEST_F(Contacts, PairsThatEndAndBeginInTurnKeepTheirOwnNotifications) {
    // Contacts end and begin all through play, and what an ended pair was kept in serves the next
    // pair that begins: each mover goes in alone, so every pair but the first begins in the room
    // another one left.
    SceneObject* zone = Make("Zone", {0, 0});
    Box(zone, {2, 2}, true);
    auto* zoneProbe = zone->AddComponent<ContactProbe>();
    const char* names[] = {"A", "B", "C"};
    std::vector<SceneObject*> movers;
    std::vector<ContactProbe*> probes;
    for (int i = 0; i < 3; ++i) {
        // Parked at -6, -9 and -12, clear of the zone and of each other.
        movers.push_back(Make(names[i], {-6.f - 3.f * static_cast<float>(i), 0}));
        Body(movers.back(), RigidbodyType2D::Dynamic);
        Circle(movers.back(), 0.25f);
        probes.push_back(movers.back()->AddComponent<ContactProbe>());
    }
    h.Step(2);
    // A goes in three times, B and C twice each: 7 visits of 3 steps, hence 7 exits and 21 stays
    // for the zone.
    const int order[] = {0, 1, 0, 2, 1, 2, 0};
    int visits[3] = {};
    for (int i : order) {
        movers[static_cast<size_t>(i)]->GetTransform().SetPosition({0.3f, 0});
        h.Step(3);
        movers[static_cast<size_t>(i)]->GetTransform().SetPosition({-6.f - 3.f * static_cast<float>(i), 0});
        // Lets the exit arrive before the next mover goes in, so no two pairs are alive at once.
        h.Step(2);
        ++visits[i];
    }
    // Data left over from the pair that ended would show up here as a wrong name, or as an enter
    // missing from the list.
    EXPECT_EQ(zoneProbe->others, (std::vector<std::string>{"A", "B", "A", "C", "B", "C", "A"}));
    EXPECT_EQ(zoneProbe->triggerExit, 7);
    EXPECT_EQ(zoneProbe->triggerStay, 21);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        const ContactProbe& p = *probes[static_cast<size_t>(i)];
        EXPECT_EQ(p.triggerEnter, visits[i]);
        EXPECT_EQ(p.triggerStay, 3 * visits[i]);
        EXPECT_EQ(p.triggerExit, visits[i]);
        EXPECT_EQ(p.others, std::vector<std::string>(static_cast<size_t>(visits[i]), "Zone"));
    }
}

TEST_F(Contacts, CollisionsReportTheOtherSideNormalsAndAnExitWhenAColliderIsDisabled) {
    physics.SetGravity({0, -9.81f});
    SceneObject* ground = Make("Ground", {0, -1});
    BoxCollider2D* groundBox = Box(ground, {10, 1});
    auto* groundProbe = ground->AddComponent<ContactProbe>();
    SceneObject* ball = Make("Ball", {0, 1});
    Rigidbody2D* rb = Body(ball, RigidbodyType2D::Dynamic);
    Circle(ball, 0.5f);
    auto* ballProbe = ball->AddComponent<ContactProbe>();

    ASSERT_TRUE(h.RunUntil([&] { return ballProbe->collisionEnter > 0; }, 120));
    EXPECT_EQ(ballProbe->collisionEnter, 1);
    EXPECT_EQ(groundProbe->collisionEnter, 1);
    EXPECT_EQ(ballProbe->others, std::vector<std::string>{"Ground"});
    EXPECT_EQ(ballProbe->lastCollision.OtherObject(), ground);
    EXPECT_EQ(ballProbe->lastCollision.rigidbody.Get(), rb);
    EXPECT_TRUE(ballProbe->lastCollision.otherRigidbody.IsEmpty());
    ASSERT_GE(ballProbe->lastCollision.contactCount, 1);
    EXPECT_NEAR(ballProbe->lastCollision.contacts[0].normal.y, 1.f, 1e-4f);  // away from the ground
    // Each listener gets the normal pointing towards its own side, so the same contact reads
    // flipped on the ground.
    EXPECT_NEAR(groundProbe->lastCollision.contacts[0].normal.y, -1.f, 1e-4f);
    EXPECT_GT(ballProbe->enterCollision.relativeVelocity.y, 1.f);  // read before the solver stopped the fall

    h.Step(3);
    EXPECT_GE(ballProbe->collisionStay, 3);
    ASSERT_TRUE(h.RunUntil([&] { return rb->IsSleeping(); }, 600));
    // The count is taken only once the body sleeps, as stays are still coming in while it is
    // awake.
    int stays = ballProbe->collisionStay;
    h.Step(3);
    EXPECT_EQ(ballProbe->collisionStay, stays);  // a resting, sleeping body reports no stays

    groundBox->SetEnabled(false);  // the ball's support goes: it wakes and falls
    h.Step();
    EXPECT_EQ(ballProbe->collisionExit, 1);
    EXPECT_EQ(groundProbe->collisionExit, 1);  // the disabled collider's object hears it too
    h.Step(60);
    // Falling past where the ground was shows that the contact ended in the solver too, not just
    // in the reports: a resting ball would stay near 0.
    EXPECT_LT(Pos(ball).y, -1.f);
}

TEST_F(Contacts, TheTagFilterLetsOnlyTaggedObjectsThrough) {
    SceneObject* cloud = Make("Cloud", {0, 0});
    Body(cloud, RigidbodyType2D::Kinematic);
    Circle(cloud, 2, true);
    auto* probe = cloud->AddComponent<ContactProbe>();
    probe->filter = "MapStage";
    SceneObject* stage = Make("Stage", {1, 0});
    stage->SetTag("MapStage");
    Box(stage, {1, 1}, true);
    SceneObject* other = Make("Tree", {-1, 0});
    Box(other, {1, 1}, true);
    h.Step(3);
    EXPECT_EQ(probe->others, std::vector<std::string>{"Stage"});
    // The filter holds for stays as well: Tree overlaps the cloud too, and would have doubled this
    // count.
    EXPECT_EQ(probe->triggerStay, 3);
}

TEST_F(Contacts, DestroyingEitherObjectInsideANotificationIsSafe) {
    enum class Victim { Self, Other, Both };
    // Twelve runs: destroyed at once or queued, as trigger or collision, with the listener's own
    // object, the other one or both as victims.
    for (bool immediate : {false, true})
        for (bool trigger : {true, false})
            for (Victim victim : {Victim::Self, Victim::Other, Victim::Both}) {
                SCOPED_TRACE(::testing::Message() << "immediate " << immediate << " trigger " << trigger
                                                  << " victim " << static_cast<int>(victim));
                SceneObject* a = Make("A", {-3, 0});
                Body(a, RigidbodyType2D::Dynamic);
                Circle(a, 0.5f, trigger);
                auto* killer = a->AddComponent<ContactProbe>();
                // A second listener on the same object, to see what still reaches it about the
                // pair once the first has destroyed something.
                auto* afterKiller = a->AddComponent<ContactProbe>();
                SceneObject* b = Make("B", {0, 0});
                Body(b, RigidbodyType2D::Dynamic);
                Circle(b, 0.5f);
                auto* bProbe = b->AddComponent<ContactProbe>();
                // These references turn empty when their target is destroyed, which the raw
                // pointers above cannot show.
                Ref<SceneObject> aRef = a, bRef = b;
                Ref<ContactProbe> killerRef = killer, afterRef = afterKiller, bProbeRef = bProbe;
                killer->onEnter = [&, immediate, victim](ContactProbe& self, Collider2D& other) {
                    World& w = World::Current();
                    // Both owners are looked up before anything is destroyed. In the Both case the
                    // other object goes first, and a destroyed collider or probe cannot be asked
                    // for its owner.
                    SceneObject* mine = &self.Owner();
                    SceneObject* theirs = &other.Owner();
                    auto kill = [&](SceneObject* o) { immediate ? w.DestroyImmediate(o) : w.Destroy(o); };
                    if (victim != Victim::Self) kill(theirs);
                    if (victim != Victim::Other) kill(mine);
                };
                h.Step();
                // A now spans -1 to 0 on x and B spans -0.5 to 0.5, so the next step has to report
                // an enter.
                a->GetTransform().SetPosition({-0.5f, 0});
                h.Step(3);

                if (victim != Victim::Other) {
                    EXPECT_FALSE(aRef);
                } else {
                    ASSERT_TRUE(aRef);
                    // The pair is either a trigger or a collision, so the two counts add up to a
                    // single enter; a repeat would make 2.
                    EXPECT_EQ(killerRef->triggerEnter + killerRef->collisionEnter, 1);
                    // Its partner is gone: no stay, and no exit naming a destroyed collider.
                    EXPECT_EQ(afterRef->triggerStay + afterRef->collisionStay, 0);
                    EXPECT_EQ(afterRef->triggerExit + afterRef->collisionExit, 0);
                }
                if (victim != Victim::Self) {
                    EXPECT_FALSE(bRef);
                } else {
                    ASSERT_TRUE(bProbeRef);
                    // Whether B heard an enter is left open, as its partner may have been
                    // destroyed first. A stay or an exit must not come.
                    EXPECT_EQ(bProbeRef->triggerStay + bProbeRef->collisionStay, 0);
                    EXPECT_EQ(bProbeRef->triggerExit + bProbeRef->collisionExit, 0);
                }
                if (aRef) h.GetWorld().DestroyImmediate(aRef.Get());
                if (bRef) h.GetWorld().DestroyImmediate(bRef.Get());
                h.Step();
            }
}

TEST_F(Contacts, ReshapingAColliderWhileItTouchesDoesNotStartTheContactAgain) {
    SceneObject* shield = Make("Shield", {0, 0});
    Body(shield, RigidbodyType2D::Kinematic);
    auto* poly = shield->AddComponent<PolygonCollider2D>();
    poly->SetIsTrigger(true);
    auto* probe = shield->AddComponent<ContactProbe>();
    SceneObject* projectile = Make("Projectile", {0, 0});
    Circle(projectile, 0.2f);
    for (int i = 0; i < 6; ++i) {
        float w = 1 + 0.1f * static_cast<float>(i);
        // The projectile at the origin is inside each of these outlines, whose half width grows
        // from 1 to 1.5, so the overlap holds while the shape is replaced.
        poly->SetPath(0, {{-w, -1}, {w, -1}, {w, 1}, {0, 1.5f}, {-w, 1}});  // a new outline each frame
        h.Step();
    }
    EXPECT_EQ(probe->triggerEnter, 1);
    EXPECT_EQ(probe->triggerStay, 6);
    EXPECT_EQ(probe->triggerExit, 0);
    poly->SetPath(0, {{5, 5}, {6, 5}, {6, 6}});
    h.Step();
    EXPECT_EQ(probe->triggerExit, 1);
}

TEST_F(Contacts, DisablingOrDeactivatingEndsContactsAndEnablingStartsThemAgain) {
    SceneObject* zone = Make("Zone", {0, 0});
    BoxCollider2D* zoneBox = Box(zone, {2, 2}, true);
    SceneObject* ball = Make("Ball", {0, 0});
    Body(ball, RigidbodyType2D::Kinematic);
    Circle(ball, 0.5f);
    auto* probe = ball->AddComponent<ContactProbe>();
    h.Step(2);
    zoneBox->SetEnabled(false);
    h.Step(2);
    zoneBox->SetEnabled(true);
    h.Step(2);
    zone->SetActive(false);
    h.Step();
    // Two steps on, two off, two on, one inactive: enters at steps 1 and 5, exits at steps 3 and
    // 7, and 2 + 2 stays.
    EXPECT_EQ(probe->triggerEnter, 2);
    EXPECT_EQ(probe->triggerExit, 2);
    EXPECT_EQ(probe->triggerStay, 4);
}

TEST_F(Contacts, TheBodysObjectHearsItsChildColliders) {
    SceneObject* ring = Make("Ring", {0, 0});
    Body(ring, RigidbodyType2D::Kinematic);
    auto* probe = ring->AddComponent<ContactProbe>();
    SceneObject* hit = SceneObject::Create("Hit", ring);
    hit->GetTransform().SetLocalPosition({3, 0, 0});
    Circle(hit, 0.5f, true);
    SceneObject* ball = Make("Ball", {3, 0.2f});
    Body(ball, RigidbodyType2D::Dynamic);
    Circle(ball, 0.3f);
    h.Step();
    // The probe sits on the ring, which has no collider itself. The overlap is with the child's
    // circle, whose centre is 0.2 from the ball's while the radii add up to 0.8.
    EXPECT_EQ(probe->triggerEnter, 1);
}

TEST_F(Contacts, LayersThatIgnoreEachOtherDoNotMeet) {
    physics.SetGravity({0, -9.81f});
    SceneObject* ground = Make("Ground", {0, -1});
    ground->SetLayer(9);
    Box(ground, {10, 1});
    SceneObject* ball = Make("Ball", {0, 1});
    ball->SetLayer(8);
    Body(ball, RigidbodyType2D::Dynamic);
    Circle(ball, 0.5f);
    physics.IgnoreLayerCollision(8, 9);
    // Asked in reverse order, as ignoring 8 and 9 has to work both ways.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 8));
    EXPECT_EQ(physics.GetLayerCollisionMask(8), ~(1u << 9));
    EXPECT_EQ(physics.GetLayerCollisionMask(0), kAllLayers);
    h.Step(60);
    // A free fall from 1 ends near -3.99, while landing would have stopped the ball at about 0.
    EXPECT_LT(Pos(ball).y, -2.f);  // fell through

    // Moving to a layer that meets the ground takes effect at once.
    ball->GetTransform().SetPosition({0, 1});
    // The fall left the ball at nearly 10 units per second; clearing that makes the second drop
    // start from rest.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    ball->SetLayer(0);
    h.Step(90);
    EXPECT_NEAR(Pos(ball).y, 0.f, 0.03f);
}

}  // namespace
