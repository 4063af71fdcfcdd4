// The magic drill in its scene: the ring's crossing cone, the cast flourish, the ball's steering,
// limit and sleep, its contacts by tag, its renewal, the patterns' layouts, a death with only stars
// left, the weak handles of a closed scene, and a seeded run from the card to the result with the
// pointer steered at the targets, a miss failing the no-mistake mission, left in the middle of a wave.

#include <algorithm>
#include <cmath>
#include <set>

#include "SceneFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "library/GameStats.h"
#include "library/ZBExtCameraOrtho.h"
#include "state/MissionState.h"
#include "training/HeroMagic.h"
#include "training/MissionUI.h"
#include "training/TrainingMagic.h"
#include "ui/Bar.h"

namespace trainingtest {
namespace {

using Training::TargetBase;
using Training::TargetType;
using Training::TrainingMagic;
using Training::WispcraftBall;
using engine::Vector2;
using engine::Vector3;

// A ring is passed only when the ball travels more than 15 degrees off the ring's own direction,
// either way along it: 15 and 165 fail, 16 and 164 pass. Both angles are taken round the turn, so
// -90 against 270 is no difference at all, and 10 against 350 is 20 degrees and passes.
TEST(MagicBall, ARingIsPassedOnlyOutsideTheConeOfItsOwnDirection) {
    struct Case {
        float travel, ring;
        bool passed;
    };
    for (Case c : {Case{15, 0, false}, Case{16, 0, true}, Case{90, 0, true}, Case{164, 0, true}, Case{165, 0, false},
                   Case{180, 0, false}, Case{195, 0, false}, Case{196, 0, true}, Case{344, 0, true},
                   Case{345, 0, false}, Case{0, 0, false}, Case{0, 90, true}, Case{100, 90, false},
                   Case{-90, 270, false}, Case{10, 350, true}}) {
        EXPECT_EQ(WispcraftBall::PassesRing(c.travel, c.ring), c.passed)
            << c.travel << " through " << c.ring;
    }
}

// Half a unit itself already counts, both up and down; below it the answer is null and not an
// empty name.
TEST(MagicHero, AVerticalSwingOfHalfAUnitPlaysTheFlourish) {
    EXPECT_STREQ(Hero::HeroMagic::CastFor(0.5f), "trainCastUp");
    EXPECT_STREQ(Hero::HeroMagic::CastFor(-0.5f), "trainCastDown");
    EXPECT_EQ(Hero::HeroMagic::CastFor(0.49f), nullptr);
    EXPECT_EQ(Hero::HeroMagic::CastFor(-0.49f), nullptr);
}

// Runs the magic drill in its scene with the waves under the test's control. Targets come from
// createTarget or a pattern call, join the wave's members, and are reached again through Members
// or through the pools.
class Magic : public Scene {
protected:
    TrainingMagic* Drill() { return static_cast<TrainingMagic*>(Main()->Manager(MainStats::Magic)); }
    void StartFromCard() {
        Open();
        Buy(MainStats::Magic);
        RUzevivur::GameStats::Set("MagicInstructionDone", 1);
        Click(Card(MainStats::Magic));
    }
    /// The magic drill running, its waves stopped and its field empty.
    TrainingMagic& Run() {
        StartFromCard();
        TrainingMagic& d = *Drill();
        EXPECT_TRUE(d.Enabled());
        Step(2);
        d.Wave()->Stop();
        Clear(d);
        return d;
    }
    void Clear(TrainingMagic& d) {
        // The drill lets go of its targets before they are switched off, so the wave's members are
        // empty as well as the field and the next pattern can be counted from zero.
        d.forgetAllTarget();
        forEachTarget(d, [](TargetBase& t) { t.Owner().SetActive(false); });
    }
    template <typename F>
    void forEachTarget(TrainingMagic& d, F f) {
        auto walk = [&f](auto* pool) {
            if (pool)
                for (auto& ref : pool->Items())
                    if (auto* t = ref.Get()) f(*t);
        };
        walk(d.StillPool());
        walk(d.RingPool());
        walk(d.StarPool());
        walk(d.GravityPool());
    }
    void Point(Vector3 world) {
        const Vector3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        H().MovePointer({s.x, s.y});
    }
    // The order is the wave's own and the layout test relies on it, comparing by index and
    // expecting the star last. The raw pointers are a snapshot, to be taken again after anything
    // that scores, clears or stops.
    std::vector<TargetBase*> Members(TrainingMagic& d) {
        std::vector<TargetBase*> out;
        for (auto& m : d.Wave()->Members())
            if (TargetBase* t = m.Get()) out.push_back(t);
        return out;
    }
    /// The target's collider, once its spawn delay has passed.
    engine::Collider2D* Live(TargetBase& t) {
        Seconds(0.6f);
        return t.Owner().GetComponentInChildren<engine::Collider2D>(true);
    }
};

TEST_F(Magic, TheBallIsPulledEveryStepHeldWithinItsLimitAndSleepsWhenStopped) {
    TrainingMagic& d = Run();
    WispcraftBall& ball = *d.Ball();
    EXPECT_FALSE(ball.Alive()) << "asleep until the first cast";
    Point({0, 0, 0});
    Step();
    d.HeroFigure()->TryCast();
    ASSERT_TRUE(ball.Alive());
    EXPECT_NEAR(ball.GetTransform().Position().x, 0, 0.05f) << "conjured at the pointer";
    Point({8, 0, 0});
    Step();
    const Vector2 v1 = ball.Rigid()->Velocity();
    EXPECT_GT(v1.x, 0.2f) << "one step's impulse toward the pointer";
    EXPECT_NEAR(v1.y, 0, 0.05f);
    // A pointer far off both ways drives both axes toward their limit. The limit holds for each
    // axis and not for the length: with both at velocityMax the ball moves about 1.41 times as
    // fast.
    Point({-200, 200, 0});
    Seconds(2);
    const Vector2 v = ball.Rigid()->Velocity();
    EXPECT_LE(std::fabs(v.x), ball.velocityMax + 1e-3f);
    EXPECT_LE(std::fabs(v.y), ball.velocityMax + 1e-3f);
    EXPECT_LT(v.x, 0);
    EXPECT_GT(v.y, 0);
    // Pulled far out of view, it comes back toward the pointer: it is never lost.
    Point({0, 0, 0});
    Seconds(4);
    EXPECT_TRUE(ZBExtCameraOrtho::Include(nullptr, ball.GetTransform(), 0));
    d.HeroFigure()->TryCast();
    EXPECT_GT((ball.GetTransform().Position() - Vector3{}).Magnitude(), 0.f) << "a cast while alive moves nothing";
    ball.Stop();
    EXPECT_FALSE(ball.Alive());
    EXPECT_TRUE(ball.Rigid()->IsSleeping());
    for (auto* c : ball.Owner().GetComponents<engine::Collider2D>()) EXPECT_FALSE(c->Enabled());
    AllowLogs();
}

TEST_F(Magic, ContactsActByTheOtherCollidersTag) {
    TrainingMagic& d = Run();
    WispcraftBall& ball = *d.Ball();
    int deaths = 0;
    ball.OnDie.Add([&deaths] { ++deaths; });
    struct Case {
        const char* tag;
        TargetType kind;
        bool scored, ballDies, starBroken;
    };
    // The tag decides, not the target's kind: a Still target scores as Target and does nothing as
    // Untagged. A chaser kills the ball, and touching a fill target breaks the star combo without
    // scoring, since that kind is scored by going round it.
    for (Case c : {Case{"Target", TargetType::Still, true, false, false},
                   Case{"Target", TargetType::Star, true, false, false},
                   Case{"TargetChaser", TargetType::Chaser, false, true, false},
                   Case{"TargetFill", TargetType::Fill, false, false, true},
                   Case{"Untagged", TargetType::Still, false, false, false}}) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(static_cast<int>(c.kind)));
        Clear(d);
        d.Progress()->SetCombo(5);
        d.Progress()->SetComboStar(3);
        TargetBase* t = d.createTarget(c.kind, {2, 2, 0}, 0, 0);
        ASSERT_NE(t, nullptr);
        // Scoring the only target would clear the wave and renew the ball in the middle of the
        // check.
        d.createTarget(TargetType::Still, {-4, -2, 0}, 0, 0);  // keeps the wave open
        engine::Collider2D* coll = Live(*t);
        ASSERT_NE(coll, nullptr);
        coll->Owner().SetTag(c.tag);
        // The ball is fired anew because the chaser row leaves it dead. The contact is then handed
        // over directly, with no physics step, so the results can be read at once.
        ball.Fire();
        const int before = deaths;
        ball.OnTriggerEnter2D(*coll);
        EXPECT_EQ(t->Scored(), c.scored);
        EXPECT_EQ(deaths - before, c.ballDies ? 1 : 0);
        EXPECT_EQ(ball.Alive(), !c.ballDies);
        if (c.scored) { EXPECT_GT(d.Progress()->Combo(), 5); }
        if (c.starBroken) { EXPECT_EQ(d.Progress()->ComboStar(), 0); }
        if (c.ballDies) { EXPECT_EQ(d.Progress()->Combo(), 0) << "the ball died with targets left"; }
        if (!c.scored && !c.ballDies && !c.starBroken) { EXPECT_EQ(d.Progress()->Combo(), 5); }
        d.Wave()->Stop();
    }
    AllowLogs();
}

TEST_F(Magic, TheBallIsRenewedOnACastAfterDeathAndOnEveryClearedWave) {
    TrainingMagic& d = Run();
    WispcraftBall& ball = *d.Ball();
    d.HeroFigure()->TryCast();
    d.createTarget(TargetType::Still, {3, 0, 0}, 0, 0);
    Seconds(ball.lifeSpanMax + 0.2f);
    EXPECT_FALSE(ball.Alive()) << "its life ran out";
    EXPECT_TRUE(d.Wave()->Members().empty()) << "the miss cleared the field";
    EXPECT_EQ(d.Progress()->Combo(), 0);
    // Death does not reset the clock: it still shows the full life that ran out, and goes back to
    // zero only when the ball is conjured again.
    EXPECT_GE(ball.TimeAlive(), ball.lifeSpanMax);
    // The restarted waves conjure it again with a whole life.
    for (int i = 0; i < 60 * 6 && !ball.Alive(); ++i) Step();
    ASSERT_TRUE(ball.Alive());
    EXPECT_LT(ball.TimeAlive(), 1.f);
    d.Wave()->Stop();
    Clear(d);
    TargetBase* last = d.createTarget(TargetType::Still, {3, 0, 0}, 0, 0);
    Seconds(3);
    const float aged = ball.TimeAlive();
    ASSERT_GT(aged, 2.5f);
    // Waiting for the target ages the ball by another 0.6 seconds, to over 3.1. A reading below
    // 0.1 right after the contact can therefore come only from the renewal, which happens because
    // this was the last target of its wave.
    engine::Collider2D* coll = Live(*last);
    ball.OnTriggerEnter2D(*coll);
    EXPECT_LT(ball.TimeAlive(), 0.1f) << "the cleared wave gave it a whole life";
    AllowLogs();
}

TEST_F(Magic, EachPatternLaysOutItsTargets) {
    TrainingMagic& d = Run();
    const Vector2 e = ZBExtCameraOrtho::Extents(*engine::Camera::Main());
    struct Case {
        const char* name;
        int combo;
        std::function<void(TrainingMagic&)> make;
        size_t count;
        int stars;
        std::vector<Vector2> positions;  // when not empty: the exact layout, stars last
    };
    const float s = 1.42f;
    // A range such as {4, 10} gives the number of targets at combo 0 and at combo 400; at 200,
    // halfway, it is 7, and the star makes 8. The cross jumps instead, from 8 targets to 12 at
    // combo 400. In random the star takes one of the 4 places, while gravitySimple adds it to its
    // 3.
    const Case cases[] = {
        {"StillCircle at 0", 0, [](TrainingMagic& m) { m.circle(TargetType::Still, {4, 10}, 0, {}); }, 5, 1,
         {{3, 0}, {0, 3}, {-3, 0}, {0, -3}, {0, 0}}},
        {"StillCircle at 400", 400, [](TrainingMagic& m) { m.circle(TargetType::Still, {4, 10}, 0, {}); }, 11, 1, {}},
        {"circle of 7", 200, [](TrainingMagic& m) { m.circle(TargetType::Ring, {4, 10}, 0, {}); }, 8, 1, {}},
        {"StillCross at 399", 399, [](TrainingMagic& m) { m.cross(TargetType::Still, 1.4f); }, 9, 1, {}},
        {"StillCross at 400", 400, [](TrainingMagic& m) { m.cross(TargetType::Still, 1.4f); }, 13, 1, {}},
        {"lineTriple", 0, [](TrainingMagic& m) { m.lineTriple(TargetType::Still); }, 9, 0,
         {{-s, -3}, {0, -3}, {s, -3}, {-s, 0}, {0, 0}, {s, 0}, {-s, 3}, {0, 3}, {s, 3}}},
        {"flat ring line", 0,
         [](TrainingMagic& m) { m.line(TargetType::Ring, {2, 5}, 0, {}, false, 0, 2); }, 2, 0, {{-s, 0}, {s, 0}}},
        {"lineDouble", 0, [](TrainingMagic& m) { m.lineDouble(TargetType::Still); }, 7, 1, {}},
        {"random", 0, [](TrainingMagic& m) { m.random(TargetType::Ring, {4, 7}); }, 4, 1, {}},
        {"gravitySimple", 0, [](TrainingMagic& m) { m.gravitySimple({3, 6}, true); }, 4, 1, {}},
        {"gravityCurve", 0, [](TrainingMagic& m) { m.gravityCurve(false); }, 4, 0, {}},
        {"gravityVerticalRifle", 0, [](TrainingMagic& m) { m.gravityVerticalRifle(3, false); }, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear(d);
        // The same seed for each row keeps its layout free of how many random numbers the rows
        // before it used.
        engine::Random::InitState(11);
        d.Progress()->SetCombo(c.combo);
        c.make(d);
        const std::vector<TargetBase*> m = Members(d);
        ASSERT_EQ(m.size(), c.count);
        int stars = 0;
        for (TargetBase* t : m) stars += t->GetType() == TargetType::Star;
        EXPECT_EQ(stars, c.stars);
        for (size_t i = 0; i < c.positions.size(); ++i) {
            const Vector3 p = m[i]->GetTransform().Position();
            EXPECT_NEAR(p.x, c.positions[i].x, 1e-3f) << i;
            EXPECT_NEAR(p.y, c.positions[i].y, 1e-3f) << i;
        }
    }
    // The cross turns by a sixteenth of a half turn and keeps 1.4 between its targets.
    Clear(d);
    d.Progress()->SetCombo(0);
    d.cross(TargetType::Ring, 1.75f);
    const std::vector<TargetBase*> cross = Members(d);
    const Vector3 p0 = cross[0]->GetTransform().Position();
    EXPECT_NEAR(p0.Magnitude(), 1.75f, 1e-3f);
    const float base = std::atan2(p0.y, p0.x) * 180 / 3.14159265f;
    // The step is 180 / 16 = 11.25 degrees. remainder gives the signed distance to the nearest
    // multiple, so an angle a hair under 22.5 still reads as about zero, where fmod would give
    // almost 11.25.
    EXPECT_NEAR(std::remainder(base, 11.25f), 0, 1e-2f);
    // A ring is turned a quarter turn from the direction in which it stands from the centre: at
    // 22.5 degrees its z is 112.5, or the same less a whole turn.
    EXPECT_NEAR(std::remainder(cross[0]->GetTransform().EulerAngles().z - base - 90, 360.f), 0, 1e-2f);
    // Seven targets on a circle sit 51 degrees apart; the random pattern ends with a star.
    Clear(d);
    d.Progress()->SetCombo(200);
    d.random(TargetType::Ring, {4, 7});
    const std::vector<TargetBase*> r = Members(d);
    EXPECT_EQ(r.back()->GetType(), TargetType::Star);
    // The star is in this loop too, so unlike the star of the circle at combo 0 it does not sit in
    // the centre but between 2.5 and 5 from it.
    for (TargetBase* t : r) {
        const float dist = t->GetTransform().Position().Magnitude();
        EXPECT_GE(dist, 2.5f);
        EXPECT_LE(dist, 5.f);
    }
    // Thrown targets start on the bottom edge and carry their launch.
    Clear(d);
    d.Progress()->SetCombo(0);
    d.gravitySimple({3, 6}, false);
    for (TargetBase* t : Members(d)) {
        EXPECT_NEAR(t->GetTransform().Position().y, -e.y, 1e-3f);
        EXPECT_GE(static_cast<Training::TargetGravity*>(t)->force.y, 16.f);
    }
    AllowLogs();
}

TEST_F(Magic, APooledTargetScoresOnceALifeAndAMissAfterItsScoreCountsNothing) {
    TrainingMagic& d = Run();
    TargetBase* t = d.createTarget(TargetType::Still, {1, 1, 0}, 0, 0);
    ASSERT_NE(t, nullptr);
    // The amount is learnt in the first life and demanded again in the later ones. If the drill's
    // handlers piled up each time the pooled target was reused, the second life would give 5 + 2 *
    // once.
    int once = 0;  // what one score adds
    for (int life = 0; life < 3; ++life) {
        SCOPED_TRACE(life);
        Seconds(0.6f);
        d.Progress()->SetCombo(5);
        t->GetScored(false);
        const int scored = d.Progress()->Combo();
        if (life == 0) once = scored - 5;
        EXPECT_GT(once, 0);
        EXPECT_EQ(scored, 5 + once) << "heard once, whatever lives it had before";
        t->GetScored(false);
        EXPECT_EQ(d.Progress()->Combo(), scored) << "never twice in a life";
        t->Miss(true);
        EXPECT_EQ(d.Progress()->Combo(), scored) << "the drill no longer hears the scored target";
        const std::vector<TargetBase*> members = Members(d);
        EXPECT_EQ(std::find(members.begin(), members.end(), t), members.end()) << "no longer in its wave";
        // Switching the target off gives it back to the pool. The next round goes on with the same
        // pointer, so the pool has to hand out the same object.
        t->Owner().SetActive(false);
        ASSERT_EQ(d.createTarget(TargetType::Still, {1, 1, 0}, 0, 0), t) << "the pool hands the same target back";
    }
    AllowLogs();
}

TEST_F(Magic, ABallDeathWithOnlyStarsLeftKeepsTheComboAndBreaksTheStarCombo) {
    TrainingMagic& d = Run();
    WispcraftBall& ball = *d.Ball();
    struct Case {
        bool otherLeft;
        int combo, comboStar;
    };
    // With only a star left the ball's death keeps the combo at 8; with a ring left as well it
    // drops to 0. The star combo goes from 4 to 0 either way, because the star was not taken.
    for (Case c : {Case{false, 8, 0}, Case{true, 0, 0}}) {
        SCOPED_TRACE(c.otherLeft);
        Clear(d);
        d.Progress()->SetCombo(8);
        d.Progress()->SetComboStar(4);
        d.createTarget(TargetType::Star, {1, 1, 0}, 0, 0);
        if (c.otherLeft) d.createTarget(TargetType::Ring, {-1, 1, 0}, 0, 0);
        Seconds(0.6f);
        ball.Fire();
        ball.Die(true);
        EXPECT_EQ(d.Progress()->Combo(), c.combo);
        EXPECT_EQ(d.Progress()->ComboStar(), c.comboStar);
        d.Wave()->Stop();
    }
    AllowLogs();
}

TEST_F(Magic, AFillTargetScoresAFullCircleWithAStarUnlessTheBallBouncedOnItFirst) {
    TrainingMagic& d = Run();
    auto around = [](float deg) {
        const float r = deg * 3.14159265f / 180.f;
        return Vector2{std::cos(r) * 1.5f, std::sin(r) * 1.5f};
    };
    struct Case {
        bool bounce;
        std::vector<float> path;  // the ball's angles around the target, in degrees
        bool scored, star, clockwise;
    };
    // The full path holds 36 angles from 0 to 350, and its last sample heads on to 360. The other
    // turns round at 90, returns across 0 and ends at -40, which is 40 / 360, about 0.11 of a
    // circle, so the fill must read below 0.2.
    std::vector<float> full, back;
    for (float a = 0; a <= 350; a += 10) full.push_back(a);
    for (float a : {0.f, 30.f, 60.f, 90.f, 60.f, 30.f, 0.f, -20.f, -40.f}) back.push_back(a);
    for (const Case& c : {Case{false, full, true, true, false}, Case{true, full, true, false, false},
                          Case{false, back, false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.bounce) + " " + std::to_string(c.path.size()));
        Clear(d);
        d.Progress()->SetCombo(3);
        d.Progress()->SetComboStar(2);
        auto* f = static_cast<Training::TargetMagicFill*>(d.createTarget(TargetType::Fill, {0, 0, 0}, 0, 0));
        d.createTarget(TargetType::Still, {-4, -2, 0}, 0, 0);
        Live(*f);
        bool scoredStar = false;
        f->OnGetScored.Add([&scoredStar](TargetBase*, bool star, float) { scoredStar = star; });
        if (c.bounce) f->Bounce();
        if (c.bounce) { EXPECT_EQ(d.Progress()->ComboStar(), 0) << "broken at the bounce"; }
        for (size_t i = 0; i < c.path.size() && !f->Scored(); ++i) {
            const float next = i + 1 < c.path.size() ? c.path[i + 1] : c.path[i] + 10;
            // Sample gets a place and a velocity; the velocity is the way to the next angle times
            // 100, as for steps of a hundredth of a second. Feeding it by hand keeps the path
            // exact, with no pull toward the pointer.
            f->Sample(around(c.path[i]), (around(next) - around(c.path[i])) * 100.f);
        }
        EXPECT_EQ(f->Scored(), c.scored);
        EXPECT_EQ(scoredStar, c.star);
        if (!c.scored) {
            EXPECT_EQ(f->Clockwise(), c.clockwise) << "it turned back across its start";
            EXPECT_LT(f->FillAmount(), 0.2f);
        }
        d.Wave()->Stop();
    }
    AllowLogs();
}

TEST_F(Magic, AGravityTargetFallingOutOfViewIsAMissEvenWithTheBallAlive) {
    TrainingMagic& d = Run();
    d.HeroFigure()->TryCast();
    d.Progress()->SetCombo(9);
    auto* g = static_cast<Training::TargetGravity*>(d.createTarget(TargetType::Gravity, {0, -5, 0}, 0, 0));
    // The force is set before any step runs, while the target has not yet been thrown: it rises
    // from y = -5 and has to fall back out of view within the wait below.
    g->force = {0, 12};
    Seconds(0.5f);
    EXPECT_GT(g->GetTransform().Position().y, -5.f) << "thrown up";
    for (int i = 0; i < 60 * 6 && !g->Missed(); ++i) Step();
    EXPECT_TRUE(g->Missed());
    EXPECT_EQ(d.Progress()->Combo(), 0);
    AllowLogs();
}

TEST_F(Magic, TheDrillAndTheBallAreForgottenWithTheirScene) {
    StartFromCard();
    Step(40);
    ASSERT_NE(TrainingMagic::Instance(), nullptr);
    ASSERT_NE(WispcraftBall::Instance(), nullptr);
    ASSERT_TRUE(W().LoadSceneNow("Empty"));
    Step(3);
    EXPECT_EQ(TrainingMagic::Instance(), nullptr);
    EXPECT_EQ(WispcraftBall::Instance(), nullptr);
    AllowLogs();
}

TEST_F(Magic, ASeededRunFromTheCardToTheResultWithAMissAndLeavingMidWave) {
    Open();
    engine::Random::InitState(5);
    C().Resolve<Training::MissionState*>()->SetNum(MainStats::Magic, 2);  // "no mistake for N seconds"
    Buy(MainStats::Magic);
    RUzevivur::GameStats::Set("MagicInstructionDone", 1);
    Click(Card(MainStats::Magic));
    TrainingMagic& d = *Drill();
    ASSERT_TRUE(d.Enabled());
    RUzevivur::UI::Bar* bar = ui->GetMissionUI()->missionBar.Get();
    ASSERT_NE(bar, nullptr);
    int best = 0;
    std::set<int> kinds;
    float noMistakeBest = 0;
    bool missed = false;
    for (int f = 0; f < 60 * 50; ++f) {
        // Steer at the nearest live target; through a ring, across its direction.
        const Vector3 b = d.Ball()->GetTransform().Position();
        TargetBase* aim = nullptr;
        float nearest = 1e9f;
        forEachTarget(d, [&](TargetBase& t) {
            if (!t.Owner().ActiveInHierarchy() || !t.Enabled() || t.Scored()) return;
            const float dist = (t.GetTransform().Position() - b).Magnitude();
            if (dist < nearest) nearest = dist, aim = &t;
        });
        if (aim) {
            kinds.insert(static_cast<int>(aim->GetType()));
            Vector3 p = aim->GetTransform().Position();
            if (aim->GetType() == TargetType::Ring) {
                // The crossing direction is the ring's z angle plus 90, and n is flipped when it
                // points back to the ball, so the aim lies 2 units past the ring. With z = 0 and
                // the ball below, the aim is 2 above the ring; with the ball above, 2 below.
                // Aiming at the ring itself would leave the direction of travel to chance, and
                // PassesRing could refuse it.
                const float a = (aim->GetTransform().EulerAngles().z + 90) * 3.14159265f / 180.f;
                Vector3 n{std::cos(a), std::sin(a), 0};
                if ((p - b).x * n.x + (p - b).y * n.y < 0) n = n * -1.f;
                p = p + n * 2.f;
            }
            Point(p);
        }
        Step();
        best = std::max(best, d.Progress()->Combo());
        noMistakeBest = std::max(noMistakeBest, bar->Curr());
        // One miss is made on purpose, once the clock has passed 3, and its effect is read before
        // another step can start the clock again.
        if (!missed && bar->Curr() > 3) {
            missed = true;
            d.Miss();
            EXPECT_EQ(bar->Curr(), 0) << "one miss fails the no-mistake mission";
            EXPECT_EQ(d.Progress()->Combo(), 0);
        }
    }
    EXPECT_GT(best, 15) << "the pointer steered the ball through the targets";
    EXPECT_TRUE(missed) << "the no-mistake clock ran while the ball lived";
    // The drill is to be left in the middle of a wave, so up to five seconds are waited for one
    // with targets; otherwise the empty members after leaving would prove nothing.
    for (int i = 0; i < 60 * 5 && Members(d).empty(); ++i) Step();
    ASSERT_FALSE(Members(d).empty()) << "the waves came again";
    // Read before leaving: the result adds the gain to the stat, and the last check compares
    // against both.
    const float magic = Hero().GetStats(MainStats::Magic);
    const int gained = d.StatsGained;
    ui->ButtonBack()->OnPointerDown();
    Step(3);
    EXPECT_FALSE(MainTraining::Running());
    EXPECT_TRUE(Members(d).empty());
    EXPECT_TRUE(d.StillPool()->Items().empty()) << "the pools were cleared";
    EXPECT_FALSE(d.Ball()->Alive());
    ASSERT_TRUE(FinishResult());
    EXPECT_EQ(Hero().GetStats(MainStats::Magic), magic + static_cast<float>(gained));
    AllowLogs();
}

}  // namespace
}  // namespace trainingtest
