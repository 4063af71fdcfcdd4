// The behaviour base, its display handle with the "keep" values and recorded origins, and the
// two tiny components.

#include "LibraryFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "library/ZBBehaviour.h"

using namespace RUzevivur;
using engine::SceneObject;
using engine::Vector3;
using librarytest::LibraryTest;

namespace {

// Each pass through Awake adds one to setUps, so a test can tell a set-up that ran once from one
// that was skipped or repeated.
class CountingBehaviour : public ZBBehaviour {
    ENGINE_TYPE(CountingBehaviour, ZBBehaviour)
    int setUps = 0;

protected:
    void Awake() override {
        // The override replaces the base version, so it has to call it explicitly or the base
        // set-up would not run for this type.
        ZBBehaviour::Awake();
        ++setUps;
    }
};
ENGINE_REGISTER(CountingBehaviour)

class ITalks {
public:
    // An interface that is not a component itself; the virtual destructor keeps deletion through
    // an ITalks pointer well defined.
    virtual ~ITalks() = default;
    virtual int Word() const = 0;
};
// With two bases, the ITalks part need not share an address with the behaviour part. Comparisons
// against a Talker therefore convert the pointer to ITalks first.
class Talker : public ZBBehaviour, public ITalks {
    ENGINE_TYPE(Talker, ZBBehaviour)
    int Word() const override { return 7; }
};
ENGINE_REGISTER(Talker)
class Quiet : public ZBBehaviour {
    // Adds nothing of its own, so tests can attach it just to reach Display(), or as a scripted
    // component that does not implement ITalks.
    ENGINE_TYPE(Quiet, ZBBehaviour)
};
ENGINE_REGISTER(Quiet)

bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }
// The angle read back is normalised rather than the number that was set: -999.8 comes back as
// about 80.2.
float AngleZ(SceneObject& o) { return o.GetTransform().LocalEulerAngles().z; }

class LibraryDisplay : public LibraryTest {
protected:
    // Position, scale and angle all differ from the values the Set cases pass in, so a kept value
    // cannot be mistaken for an applied one.
    SceneObject* MakePlaced() {
        SceneObject* o = SceneObject::Create("Placed");
        o->GetTransform().SetLocalPosition({4, 5, 6});
        o->GetTransform().SetLocalScale({2, 2, 2});
        o->GetTransform().SetLocalEulerAngles({0, 0, 30});
        return o;
    }
};

TEST_F(LibraryDisplay, SetKeepsWhatItIsGivenAsKeepValues) {
    // The first vectors and angle are the arguments to Set; the want fields are the local
    // placement expected afterwards, starting from MakePlaced.
    struct Case {
        const char* what;
        Vector3 pos, scale;
        float angle;
        Vector3 wantPos, wantScale;
        float wantAngle;
    };
    // Each argument is kept or applied independently: a zero vector keeps position or scale, and
    // -999.9 keeps the angle. The neighbouring -999.8 is an ordinary angle, and -999.8 + 1080 =
    // 80.2 is what reads back.
    const Case cases[] = {
        {"zero position keeps", {0, 0, 0}, {3, 3, 3}, 10, {4, 5, 6}, {3, 3, 3}, 10},
        {"zero scale keeps", {1, 1, 1}, {0, 0, 0}, 10, {1, 1, 1}, {2, 2, 2}, 10},
        {"-999.9 keeps the angle", {1, 1, 1}, {3, 3, 3}, -999.9f, {1, 1, 1}, {3, 3, 3}, 30},
        {"-999.8 is applied", {1, 1, 1}, {3, 3, 3}, -999.8f, {1, 1, 1}, {3, 3, 3}, -999.8f + 3 * 360},
        {"all kept", {0, 0, 0}, {0, 0, 0}, -999.9f, {4, 5, 6}, {2, 2, 2}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object per row, since Set changes the placement that the next row would otherwise
        // start from.
        SceneObject* o = MakePlaced();
        auto* b = o->AddComponent<Quiet>();
        b->Display().Set(nullptr, c.pos, c.scale, c.angle, false);
        EXPECT_TRUE(Near(o->GetTransform().LocalPosition(), c.wantPos));
        EXPECT_TRUE(Near(o->GetTransform().LocalScale(), c.wantScale));
        EXPECT_NEAR(AngleZ(*o), c.wantAngle, 1e-2f);
    }
}

TEST_F(LibraryDisplay, SetRecordsOriginsOnlyWhenAsked) {
    SceneObject* o = MakePlaced();
    ZBDisplay& d = o->AddComponent<Quiet>()->Display();
    int raised = 0;
    // The counter separates an event that fires once per recorded Set from one that fires on every
    // Set.
    d.OnSetOrigin.Add([&] { ++raised; });

    // With the last argument false the object still moves and turns, but no origin is stored and
    // no event is raised. The 45 degrees stay on the object and matter for the next call.
    d.Set(nullptr, {1, 2, 3}, {0, 0, 0}, 45, false);
    EXPECT_FALSE(d.HasBeenSet());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(d.PosOrigin(), Vector3());

    // The recorded origin is the placement after keep values are resolved, not the raw arguments:
    // the zero scale records (2, 2, 2) and KeepAngle records the 45 degrees left by the previous
    // call.
    d.Set(nullptr, {7, 8, 9}, {0, 0, 0}, ZBDisplay::KeepAngle, true);
    EXPECT_TRUE(d.HasBeenSet());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(d.PosOrigin(), Vector3(7, 8, 9));
    EXPECT_EQ(d.ScaleOrigin(), Vector3(2, 2, 2));
    EXPECT_NEAR(d.RotationZOrigin(), 45, 1e-3f);
    // The object has no parent, so its world origin equals its local one.
    EXPECT_TRUE(Near(d.WorldPosOrigin(), {7, 8, 9}));

    // Effects move, scale and turn the object; Reset puts the recorded placement back.
    o->GetTransform().SetLocalPosition({-1, -1, -1});
    o->GetTransform().SetLocalScale({9, 9, 9});
    // Passing false turns the object without touching the recorded angle, which is why Reset
    // returns to 45 and not to 90.
    d.SetRotation(90, false);
    d.Reset();
    EXPECT_TRUE(Near(o->GetTransform().LocalPosition(), {7, 8, 9}));
    EXPECT_TRUE(Near(o->GetTransform().LocalScale(), {2, 2, 2}));
    EXPECT_NEAR(AngleZ(*o), 45, 1e-2f);
}

TEST_F(LibraryDisplay, ReparentingWithAKeptPositionKeepsTheOldLocalPosition) {
    SceneObject* parent = SceneObject::Create("Parent");
    // An offset parent makes local and world positions differ, so the test can see which of the
    // two is kept.
    parent->GetTransform().SetPosition({100, 0, 0});
    SceneObject* o = MakePlaced();
    auto* b = o->AddComponent<Quiet>();
    // Keeping the position means keeping the local numbers across the change of parent, so the
    // object jumps in the world: local (4, 5, 6) under a parent at x = 100 becomes (104, 5, 6).
    // The world origin is taken after the reparenting.
    b->Display().Set(&parent->GetTransform(), {0, 0, 0}, {0, 0, 0}, ZBDisplay::KeepAngle, true);
    EXPECT_EQ(o->Parent(), parent);
    EXPECT_TRUE(Near(o->GetTransform().LocalPosition(), {4, 5, 6}));
    EXPECT_TRUE(Near(o->GetTransform().Position(), {104, 5, 6}));
    EXPECT_TRUE(Near(b->Display().WorldPosOrigin(), {104, 5, 6}));
}

TEST_F(LibraryDisplay, SetPosRecordsAFlatOriginThatResetPosUses) {
    SceneObject* o = SceneObject::Create("World object");
    ZBDisplay& d = o->AddComponent<Quiet>()->Display();
    // The object takes the full position including z = 3, while the recorded origin drops z to 0.
    d.SetPos({1, 2, 3}, true);
    EXPECT_EQ(o->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(d.PosOrigin(), Vector3(1, 2, 0));
    EXPECT_EQ(d.AnchoredPosOrigin(), engine::Vector2(1, 2));
    // Recording through SetPos does not count as having been set; that flag went up in the earlier
    // test through Set with recording on.
    EXPECT_FALSE(d.HasBeenSet());
    // Since the origin is flat, resetting moves the object from z = 3 to z = 0 and does not
    // restore the position that was given.
    d.ResetPos(false);
    EXPECT_EQ(o->GetTransform().LocalPosition(), Vector3(1, 2, 0));
    o->GetTransform().SetLocalPosition({5, 5, 5});
    d.ResetPos(true);  // no screen rectangle: the plain origin
    EXPECT_EQ(o->GetTransform().LocalPosition(), Vector3(1, 2, 0));
    // SetPos records no scale, so the scale origin still shows its zero start value.
    EXPECT_EQ(d.ToString(), "Pos origin = (1, 2, 0), ScaleOrigin = (0, 0, 0)");
}

TEST_F(LibraryDisplay, AHandleReadBeforeTheSetUpIsKeptAndForceAwakeRunsTheSubclassOnce) {
    SceneObject* o = SceneObject::Create("Sleeper");
    // The object must be inactive before the component is added; otherwise Awake would run during
    // AddComponent and there would be no state before set-up to test.
    o->SetActive(false);
    auto* b = o->AddComponent<CountingBehaviour>();
    // Callers may hold on to the handle's address, so set-up must not replace a handle that was
    // already handed out.
    ZBDisplay* early = &b->Display();
    EXPECT_FALSE(b->Awaken());

    // Runs the set-up while the object is still inactive, and through the virtual Awake, so the
    // subclass part is counted too.
    b->ForceAwake();
    EXPECT_TRUE(b->Awaken());
    EXPECT_EQ(b->setUps, 1);
    EXPECT_EQ(&b->Display(), early);

    // Neither a second forced call nor the activation, which would normally trigger Awake, may run
    // the set-up again.
    b->ForceAwake();
    o->SetActive(true);  // the engine knows the set-up has run
    EXPECT_EQ(b->setUps, 1);
    EXPECT_EQ(&b->Display(), early);
}

TEST_F(LibraryDisplay, FindObjectsOfInterfaceVisitsAnObjectOncePerScriptedComponent) {
    // Expected matches: three scripted components on this object each yield its one Talker, Other
    // yields none, and Drawn yields one, so 3 + 0 + 1 = 4. Results contain duplicates when an
    // object has several scripted components.
    SceneObject* o = SceneObject::Create("Three");
    o->AddComponent<Quiet>();
    auto* talker = o->AddComponent<Talker>();
    o->AddComponent<Quiet>();
    o->AddComponent<engine::SpriteRenderer>();  // the engine's components are not visited
    SceneObject::Create("Other")->AddComponent<Quiet>();
    SceneObject* drawn = SceneObject::Create("Drawn");
    drawn->AddComponent<Talker>();
    drawn->AddComponent<engine::SpriteRenderer>();

    auto found = ZBBehaviour::FindObjectsOfInterface<ITalks>();
    // ASSERT rather than EXPECT, because the lines below index up to found[3] and must not run on
    // a shorter list.
    ASSERT_EQ(found.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(found[i], static_cast<ITalks*>(talker));
    EXPECT_EQ(found[3], static_cast<ITalks*>(drawn->GetComponent<Talker>()));
    // The lookup starts from a sibling component that lacks the interface and still finds the
    // Talker on the same object.
    EXPECT_EQ(o->GetComponent<Quiet>()->GetInterfaceComponent<ITalks>(), static_cast<ITalks*>(talker));
}

TEST_F(LibraryDisplay, DesactiveOnAwakeAndSelfDestruct) {
    SceneObject* hidden = SceneObject::Create("Hidden");
    // The object is active, so Awake runs inside AddComponent and the object is already switched
    // off on the next line.
    hidden->AddComponent<DesactiveOnAwake>();
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "HEHE ! Deactivate"));

    SceneObject* doomed = SceneObject::Create("Doomed");
    doomed->AddComponent<SelfDestruct>()->selfdestruct_in = 1;
    // The Ref turns false once the object is destroyed, whereas the raw pointer must not be used
    // after that.
    engine::Ref<SceneObject> ref = doomed;
    H().StepSeconds(0.9f);
    EXPECT_TRUE(ref);
    // The steps add up: alive at 0.9 s, gone at 1.1 s, on either side of the 1 s delay.
    H().StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

}  // namespace
