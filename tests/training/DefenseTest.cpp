// The defense drill in its scene: the shield's time for an angle and the pointer's reach, a block
// against a hit around the shield's edge, the launches (speeds, the circle, the spiral steps, the
// stars and the skipped shot after one), the outcomes of a block, a hit and a star, and a seeded
// run from the card to the result, left once in the middle of a wave.

#include <cmath>

#include "SceneFixture.h"
#include "engine/core/Random.h"
#include "library/GameStats.h"
#include "library/Maths.h"
#include "presentation/BoneToTween.h"
#include "training/HeroDefense.h"
#include "training/TrainingDefense.h"

namespace trainingtest {
namespace {

using Hero::HeroDefense;
using Hero::ShieldDefense;
using Training::TrainingDefense;
using WaveType = TrainingDefense::WaveType;
using engine::Vector3;

// The expected values follow (360 - a + 90) / 360, less one past a whole turn: 359 gives 91 / 360,
// about 0.253, and 0 gives 450 / 360 - 1 = 0.25. Near the vertical the angle is moved first: 90
// counts as 92 and 89 as 88, so one degree of aim jumps from 0.994 to 0.006.
TEST(DefenseShield, TheTurnsTimeForEachAngle) {
    struct Case {
        float a, t;
    };
    // Straight up and straight down are pushed off; 0 is a quarter of the turn, 180 three quarters.
    for (Case c : {Case{0, 0.25f}, Case{180, 0.75f}, Case{90, (360 - 92 + 90) / 360.f},
                   Case{89, (360 - 88 + 90) / 360.f - 1}, Case{270, (360 - 274 + 90) / 360.f},
                   Case{268, (360 - 266 + 90) / 360.f}, Case{359, 91 / 360.f}})
        EXPECT_NEAR(HeroDefense::TimeOfAngle(c.a, 1), c.t, 1e-5f) << c.a;
}

// A block needs both a small enough angle between shield and projectile and a small enough
// distance. The rows one degree inside and outside HalfArc fix the edge on both sides, and 350
// against 20 shows that the difference is taken across zero: 30 degrees, not 330.
TEST(DefenseShield, ABlockOrAHitAroundTheShieldsEdge) {
    const Vector3 c{0, 0, 0};
    struct Case {
        float shield, at, d;
        bool blocked;
    };
    const float r = ShieldDefense::Reach, e = ShieldDefense::HalfArc;
    for (Case k : {Case{0, 0, r, true}, Case{0, e - 1, r, true}, Case{0, e + 1, r, false}, Case{0, -e + 1, r, true},
                   Case{0, -e - 1, r, false}, Case{350, 20, r, true}, Case{10, 300, r, false},
                   Case{90, 90, r + 0.6f, false}, Case{90, 90, r + 0.4f, true}, Case{90, 270, 0.5f, false}}) {
        const engine::Vector2 p = RUzevivur::Maths::PointOnCircle({0, 0}, k.d, k.at);
        // The 0.5 passed to Covers widens the reach: at the shield's own angle r + 0.4 is still
        // blocked and r + 0.6 is not. Being close does not replace the angle, since 0.5 from the
        // centre on the far side is a hit.
        EXPECT_EQ(ShieldDefense::Covers(c, k.shield, {p.x, p.y, 0}, 0.5f), k.blocked)
            << k.shield << " " << k.at << " " << k.d;
    }
}

// Gives the tests direct access to the drill's pool, so they can launch a projectile by hand and
// count what flies. Run leaves the drill enabled but quiet; a test that wants waves starts them
// itself.
class Defense : public Scene {
protected:
    TrainingDefense* Drill() { return static_cast<TrainingDefense*>(Main()->Manager(MainStats::Defense)); }
    /// The defense drill running, its waves stopped so that a test launches what it needs.
    TrainingDefense& Run() {
        // The purchase and the instruction flag come before the click, because the drill is
        // expected to be enabled as soon as the card is clicked.
        Open();
        Buy(MainStats::Defense);
        RUzevivur::GameStats::Set("DefenseInstructionDone", 1);
        Click(Card(MainStats::Defense));
        TrainingDefense& d = *Drill();
        EXPECT_TRUE(d.Enabled());
        Step(2);
        d.Wave()->Stop();
        Clear(d);
        return d;
    }
    void Clear(TrainingDefense& d) {
        for (auto& ref : d.ProjPool()->Items())
            if (auto* p = ref.Get()) p->Owner().SetActive(false);
    }
    int Flying(TrainingDefense& d) {
        int n = 0;
        for (auto& ref : d.ProjPool()->Items())
            if (auto* p = ref.Get(); p && p->Owner().ActiveInHierarchy()) ++n;
        return n;
    }
    float AngleOf(TrainingDefense& d, RUzevivur::Projectile& p) {
        const Vector3 c = d.HeroFigure()->Center(), q = p.GetTransform().Position();
        return RUzevivur::Maths::Angle360({c.x, c.y}, {q.x, q.y});
    }
    /// Turns the shield toward `angle` as the mouse would.
    void Aim(TrainingDefense& d, float angle) {
        HeroDefense& h = *d.HeroFigure();
        const Vector3 c = h.Center();
        const engine::Vector2 want = RUzevivur::Maths::PointOnCircle({c.x, c.y}, HeroDefense::DistanceMax, angle);
        const Vector3 at = h.Pointer()->GetTransform().Position();
        // The travel is measured from where the pointer stands now, so a repeated call makes up
        // what the first left. It is divided by PointerSpeed because the drill multiplies the
        // mouse's travel by it.
        h.MovePointer((engine::Vector2{want.x, want.y} - engine::Vector2{at.x, at.y}) * (1 / HeroDefense::PointerSpeed));
    }
};

TEST_F(Defense, TheMouseMovesThePointerWhichNeverLeavesItsCircle) {
    TrainingDefense& d = Run();
    HeroDefense& h = *d.HeroFigure();
    const Vector3 c = h.Center();
    H().MovePointer({640, 360});
    Step();
    const Vector3 before = h.Pointer()->GetTransform().Position();
    H().MovePointer({640, 340});  // down the screen
    Step();
    EXPECT_LT(h.Pointer()->GetTransform().Position().y, before.y);
    for (int i = 0; i < 10; ++i) {
        H().MovePointer({640.f + 80.f * static_cast<float>(i), 340});
        Step();
        EXPECT_LE((h.Pointer()->GetTransform().Position() - c).Magnitude(), HeroDefense::DistanceMax + 1e-3f);
    }
    AllowLogs();
}

TEST_F(Defense, LaunchesComeFromTheCircleAtTheirKindsSpeed) {
    TrainingDefense& d = Run();
    const Vector3 c = d.HeroFigure()->Center();
    struct Case {
        ProjId id;
        float speed;
    };
    for (Case k : {Case{ProjId::Apple, 8}, Case{ProjId::Star, 8}, Case{ProjId::Shuriken, 11}, Case{ProjId::Knife, 11}})
        EXPECT_FLOAT_EQ(Training::ProjectileDefenseSpawner::SpeedOf(k.id), k.speed);
    engine::Random::InitState(7);
    d.Wave()->Pool().SetRank(4);
    d.Progress()->SetCombo(0);
    d.Wave()->Start();
    Seconds(4);
    int seen = 0;
    for (auto& ref : d.ProjPool()->Items())
        if (auto* p = ref.Get(); p && p->Owner().ActiveInHierarchy()) {
            ++seen;
            // Only an upper bound fits here: the projectiles start on the circle and have been
            // flying inward for differing times. The count below keeps the loop from passing on an
            // empty field.
            EXPECT_LE((p->GetTransform().Position() - c).Magnitude(), TrainingDefense::ProjRadius + 1e-3f);
        }
    EXPECT_GT(seen, 0);
    AllowLogs();
}

TEST_F(Defense, SpiralStepsAndStarsOppositeTheNextShot) {
    TrainingDefense& d = Run();
    engine::Random::InitState(11);
    d.Progress()->SetCombo(10);
    for (int i = 0; i < 40; ++i) {
        // The angle must advance by one interval whether or not the call adds a star. After the
        // call AngleCurr is already the angle of the next shot, not of the one just launched.
        const float before = d.AngleCurr();
        const int n = Flying(d);
        d.spawnSpirale(true);
        EXPECT_FLOAT_EQ(d.AngleCurr(), before + d.AngleInterval());
        if (Flying(d) == n + 2) {
            // The star is the newest: it comes from the side opposite the next shot.
            RUzevivur::Projectile* star = nullptr;
            for (auto& ref : d.ProjPool()->Items())
                if (auto* p = ref.Get(); p && p->Owner().ActiveInHierarchy() && p->Id() == ProjId::Star) star = p;
            ASSERT_NE(star, nullptr);
            // Adding 720 lifts a negative difference before fmod, which keeps the sign of its
            // argument. With the star at 10 and the next shot at 190, 10 - 370 + 720 = 360 gives
            // 0; a hair less gives nearly 360, so both ends count as a match.
            float diff = std::fmod(AngleOf(d, *star) - (d.AngleCurr() + 180) + 720, 360.f);
            EXPECT_TRUE(diff < 0.5f || diff > 359.5f) << diff;
        }
        Clear(d);
    }
    AllowLogs();
}

TEST_F(Defense, NoStarUntilComboSevenAndAStarIsFollowedByASkippedShot) {
    TrainingDefense& d = Run();
    engine::Random::InitState(3);
    d.Wave()->Pool().SetRank(0);
    d.Wave()->Start();
    d.Wave()->Stop();
    d.Progress()->SetCombo(6);
    for (int i = 0; i < 60; ++i) {
        d.spawnRandom(true);
        ASSERT_NE(d.LastSpawned(), nullptr);
        EXPECT_NE(d.LastSpawned()->Id(), ProjId::Star);
        Clear(d);
    }
    d.Progress()->SetCombo(7);
    int stars = 0;
    for (int i = 0; i < 200; ++i) {
        const int n = Flying(d);
        d.spawnRandom(true);
        // An unchanged count is the skipped shot, met here when the last round ended on a second
        // star. A round that launches another kind leaves it in flight, so n is taken afresh each
        // time.
        if (Flying(d) == n) continue;
        if (d.LastSpawned()->Id() != ProjId::Star) continue;
        ++stars;
        Clear(d);
        d.spawnRandom(true);  // either a star again, or nothing at all
        if (Flying(d) > 0) {
            EXPECT_EQ(d.LastSpawned()->Id(), ProjId::Star);
        }
        Clear(d);
    }
    EXPECT_GT(stars, 20);
    EXPECT_LT(stars, 100);
    AllowLogs();
}

TEST_F(Defense, ABlockScoresAHitMissesAndAStarMustBeLetThrough) {
    TrainingDefense& d = Run();
    const float apples = RUzevivur::GameStats::Get(GameStatsId::TotalApple);
    struct Case {
        ProjId id;
        float shield;   // the projectile comes from 0 degrees
        int combo;  // 1: grows, 0: kept, -1: reset
        int starAfter;
        bool missed;
    };
    // A shield at 0 meets the projectile, one at 180 is turned away from it. For a star the
    // outcomes are reversed: meeting it keeps the combo at 10 but breaks the star combo, 3 to 0,
    // and letting it through raises both. Only the unblocked apple counts as a miss.
    for (Case k : {Case{ProjId::Apple, 0, 1, 3, false}, Case{ProjId::Apple, 180, -1, 0, true},
                   Case{ProjId::Star, 0, 0, 0, false}, Case{ProjId::Star, 180, 1, 4, false}}) {
        SCOPED_TRACE(std::string(engine::Str(k.id)) + " " + std::to_string(k.shield));
        d.Progress()->SetCombo(10);
        d.Progress()->SetComboStar(3);
        Aim(d, k.shield);
        Training::ProjectileDefenseSpawner spawner;
        spawner.Set(&d, d.ProjPool(), TrainingDefense::ProjRadius);
        ASSERT_NE(spawner.Spawn(Training::ProjectileData::Get(k.id), d.HeroFigure()->Center(), 0, false), nullptr);
        Aim(d, k.shield);
        // At a speed of 8 the projectile covers 16 units in these two seconds, so its outcome is
        // settled before the counters are read.
        Seconds(2);
        const int combo = d.Progress()->Combo();
        EXPECT_EQ(k.combo > 0 ? combo > 10 : k.combo == 0 ? combo == 10 : combo == 0, true) << combo;
        EXPECT_EQ(d.Progress()->ComboStar(), k.starAfter);
        EXPECT_EQ(TrainingDefense::HasJustMissed(), k.missed);
        d.spawnRandom(false);  // the next launch clears the miss
        EXPECT_FALSE(TrainingDefense::HasJustMissed());
        Clear(d);
        Seconds(2.5f);
        d.Wave()->Stop();
        Clear(d);
    }
    // TotalApple counts launches and not blocks: the apple that hits adds one just as the blocked
    // one does, and the two stars add none. With one follow-up in each of the four rows that is 2
    // + 4 = 6.
    EXPECT_EQ(RUzevivur::GameStats::Get(GameStatsId::TotalApple), apples + 6) << "two apples and four next launches";
    AllowLogs();
}

TEST_F(Defense, ABlockKnocksTheOffHandBackAndASecondBlockRestartsTheRecoil) {
    TrainingDefense& d = Run();
    HeroDefense& h = *d.HeroFigure();
    ASSERT_NE(h.Offhand(), nullptr);
    ASSERT_NE(h.Offhand()->Bone(), nullptr);
    const float rest = h.Offhand()->XOrigin;
    Training::ProjectileDefenseSpawner spawner;
    spawner.Set(&d, d.ProjPool(), TrainingDefense::ProjRadius);
    // Block is called directly, without a flight, and the projectile is then switched off by hand
    // so that it cannot arrive later and start a recoil of its own. The lambda returns nothing
    // because ASSERT_NE leaves its function with a plain return.
    auto block = [&] {
        RUzevivur::Projectile* p = spawner.Spawn(Training::ProjectileData::Get(ProjId::Apple), h.Center(), 0, false);
        ASSERT_NE(p, nullptr);
        h.Block(*p);
        p->Owner().SetActive(false);
    };
    block();
    Step();
    const float knocked = h.Offhand()->Bone()->x;
    EXPECT_NEAR(knocked, rest - HeroDefense::RecoilDistance, 0.02f);
    Seconds(0.1f);
    EXPECT_GT(h.Offhand()->Bone()->x, knocked);
    block();  // before the first is over: back to the start
    Step();
    // The knock is measured from the rest position, not from where the hand was: a second block
    // adding to the first would put the bone further back than RecoilDistance.
    EXPECT_NEAR(h.Offhand()->Bone()->x, rest - HeroDefense::RecoilDistance, 0.02f);
    Seconds(HeroDefense::RecoilDuration + 0.05f);
    EXPECT_FALSE(h.Recoiling());
    EXPECT_NEAR(h.Offhand()->X, rest, 1e-4f);
    AllowLogs();
}

TEST_F(Defense, ASeededRunFromTheCardToTheResultAndLeavingMidWave) {
    Open();
    engine::Random::InitState(5);
    Buy(MainStats::Defense);
    EXPECT_FALSE(Card(MainStats::Defense)->Coming());
    RUzevivur::GameStats::Set("DefenseInstructionDone", 1);
    Click(Card(MainStats::Defense));
    TrainingDefense& d = *Drill();
    ASSERT_TRUE(d.Enabled());
    // Turn the shield to the nearest projectile that is not a star.
    int best = 0;
    // Forty seconds, then on until something flies (the run may stand between two waves).
    for (int f = 0; f < 60 * 40 || (Flying(d) == 0 && f < 60 * 50); ++f) {
        float nearest = 1e9f, angle = d.HeroFigure()->ShieldAngle();
        for (auto& ref : d.ProjPool()->Items())
            if (auto* p = ref.Get(); p && p->Owner().ActiveInHierarchy() && p->Id() != ProjId::Star) {
                const float dist = (p->GetTransform().Position() - d.HeroFigure()->Center()).Magnitude();
                if (dist < nearest) nearest = dist, angle = AngleOf(d, *p);
            }
        Aim(d, angle);
        Step();
        best = std::max(best, d.Progress()->Combo());
    }
    EXPECT_GT(best, 20) << "blocked with the shield";
    EXPECT_GT(Flying(d), 0) << "left in the middle of a wave";
    // Stat and gain are read before leaving, because the result adds the one to the other; the
    // last check demands that the gain is credited exactly once.
    const float defense = Hero().GetStats(MainStats::Defense);
    const int gained = d.StatsGained;
    EXPECT_GT(gained, 0);
    ui->ButtonBack()->OnPointerDown();
    Step(3);
    EXPECT_FALSE(MainTraining::Running());
    EXPECT_EQ(Flying(d), 0);
    ASSERT_TRUE(FinishResult());
    EXPECT_EQ(Hero().GetStats(MainStats::Defense), defense + static_cast<float>(gained));
    AllowLogs();
}

}  // namespace
}  // namespace trainingtest
