// The melee drill in its scene: sides that never repeat, the combo's speed factor, the star window
// and the reach of a cut, the angles each swing covers, the trainer wave replayed until a parry
// chain of 7, no parry once the hero is hit, the hero's alternating and turning swings, the last
// buffered command, the parry follow-through, the pad, and where the trainers stand.

#include <set>

#include "SceneFixture.h"
#include "library/GameStats.h"
#include "library/Maths.h"
#include "library/ZBAnimation.h"
#include "training/HeroMelee.h"
#include "training/TrainerMelee.h"

namespace trainingtest {
namespace {

using Training::TrainerMelee;
using Training::WaveSystem;
using WaveType = TrainingMelee::WaveType;

// Run reaches a live drill through the menu and stops its spawning, Place puts a motionless
// projectile at an exact distance and side, and Swing plays a key so that the cut can be judged.
// Place, H2 and A go through Melee(), so Run has to come first.
class Drill : public Scene {
protected:
    /// The melee drill running, its waves stopped so that a test places what it needs.
    TrainingMelee& Run(float meleeStat = 5) {
        Open();
        Buy(MainStats::Melee);
        // Set before the card is clicked, so that the drill starts at the wanted rank; 10000 gives
        // rank 3, for example.
        SetStat(MainStats::Melee, meleeStat);
        // With the instruction marked as done, the click leads straight into the drill and no
        // CloseInstruction call is needed.
        RUzevivur::GameStats::Set("MeleeInstructionDone", 1);
        Click(Card(MainStats::Melee));
        TrainingMelee& m = *Melee();
        EXPECT_TRUE(m.Enabled());
        Step(2);
        m.Wave()->Stop();
        // Stopping the wave does not take back what it fired during the two frames above. A
        // leftover could be cut, or hit the hero, in place of the projectile a test places.
        for (auto& ref : m.ProjPool()->Items())
            if (auto* p = ref.Get()) p->Owner().SetActive(false);
        return m;
    }
    Hero::HeroMelee& H2() { return *Melee()->HeroFigure(); }
    RUzevivur::ZBAnimation& A() { return *H2().Anim(); }
    /// A still apple at `d` from the hero's centre, seen coming along `flightAngle`.
    RUzevivur::Projectile* Place(float d, float flightAngle, ProjId id = ProjId::Apple) {
        TrainingMelee& m = *Melee();
        const engine::Vector3 c = m.HeroFigure()->Center();
        // The start lies opposite to the flight: angle 0 flies right, so the apple is put at 180,
        // on the hero's left.
        const engine::Vector2 from = RUzevivur::Maths::GetVectorFromAngle(flightAngle + 180);
        RUzevivur::Projectile* p = m.ProjPool()->Draw();
        p->Set(c + engine::Vector3{from.x, from.y, 0} * d, id);
        // Speed 0 keeps the apple at exactly d, however many frames pass before the swing reaches
        // it.
        p->Fire(c, 0.f, nullptr);
        return p;
    }
    void Swing(engine::KeyCode key) {
        H().TapKey(key);
        Step(2);
    }
};

TEST_F(Drill, TwoProjectilesInARowNeverComeFromTheSameSide) {
    TrainingMelee& m = Run();
    m.Wave()->Start();
    std::set<int> sides;
    int last = m.AngleIndex();
    for (int i = 0; i < 60; ++i) {
        m.spawn();
        EXPECT_NE(m.AngleIndex(), last);
        last = m.AngleIndex();
        sides.insert(last);
    }
    // Swapping between two sides would also never repeat, so all three must have turned up.
    EXPECT_EQ(sides.size(), 3u);
    AllowLogs();
}

TEST_F(Drill, TheComboSpeedsProjectilesUpToOnePointFour) {
    TrainingMelee& m = Run();
    struct Case {
        int combo;
        float mod;
    };
    // The cases fit 1 + combo / 500: 100 gives 1.2 and 200 gives 1.4. From there the factor is
    // capped, so 5000 still gives 1.4.
    for (Case c : {Case{0, 1}, Case{100, 1.2f}, Case{200, 1.4f}, Case{5000, 1.4f}}) {
        m.Progress()->SetCombo(c.combo);
        EXPECT_FLOAT_EQ(m.ComboSpeedMod(), c.mod) << c.combo;
    }
    // The combo is set before the spawn because the factor is expected in the speed of the new
    // projectile: 13 * 1.4 = 18.2. The pool also holds idle entries, hence the search for the
    // fastest enabled one.
    m.Progress()->SetCombo(200);
    m.Wave()->Start();
    m.spawn();
    float fastest = 0;
    for (auto& ref : m.ProjPool()->Items())
        if (auto* p = ref.Get(); p && p->Enabled()) fastest = std::max(fastest, p->Speed());
    EXPECT_FLOAT_EQ(fastest, 13 * 1.4f);
    AllowLogs();
}

TEST_F(Drill, AStarInsideTheWindowAndNoCutFromItsReach) {
    TrainingMelee& m = Run();
    // The star window runs from 1.77 to 3.53, so 1.78 and 3.52 lie just inside. At 3.55 and at 1.6
    // the apple is cut without a star, being too far or too near for one, and 3.6 itself is
    // already out of reach.
    struct Case {
        float d;
        bool cut, star;
    };
    // Apples: star within 2.65 +- 0.88, cut below 3.6.
    for (Case c : {Case{2.65f, true, true}, Case{1.78f, true, true}, Case{3.52f, true, true}, Case{3.55f, true, false},
                   Case{1.6f, true, false}, Case{3.6f, false, false}, Case{4.5f, false, false}}) {
        Seconds(0.6f);  // the previous swing ends
        // Clears the combo and the stars of the previous case, so the counts below are 0 or 1 for
        // this swing alone.
        m.Progress()->Reset();
        RUzevivur::Projectile* p = Place(c.d, 0);  // from the left, flying right
        Swing(engine::KeyCode::LeftArrow);
        EXPECT_EQ(!p->Enabled(), c.cut) << c.d;
        EXPECT_EQ(m.Progress()->ComboStar(), c.star ? 1 : 0) << c.d;
        EXPECT_EQ(m.Progress()->Combo() > 0, c.cut) << c.d;
        // An apple that was not cut would still hang there and could be hit by the next case's
        // swing.
        p->Owner().SetActive(false);
    }
    AllowLogs();
}

TEST_F(Drill, EachSwingCutsOnlyItsAngles) {
    // The slot follows the side the projectile comes from: 0 is cut with the left arrow, 1 with up
    // and 2 with right. Angles wrap, so 359.6 counts as 0 and -90 as 270, both vertical directions
    // share slot 1, and a diagonal such as 45 belongs to no slot and gives -1.
    EXPECT_EQ(TrainingMelee::SlotOfFlightAngle(0), 0);
    EXPECT_EQ(TrainingMelee::SlotOfFlightAngle(359.6f), 0);
    EXPECT_EQ(TrainingMelee::SlotOfFlightAngle(90), 1);
    EXPECT_EQ(TrainingMelee::SlotOfFlightAngle(270), 1);
    EXPECT_EQ(TrainingMelee::SlotOfFlightAngle(-90), 1);
    EXPECT_EQ(TrainingMelee::SlotOfFlightAngle(180), 2);
    EXPECT_EQ(TrainingMelee::SlotOfFlightAngle(45), -1);
    TrainingMelee& m = Run();
    struct Case {
        float angle;
        engine::KeyCode key;
        bool cut;
    };
    for (Case c : {Case{270, engine::KeyCode::UpArrow, true}, Case{90, engine::KeyCode::UpArrow, true},
                   Case{180, engine::KeyCode::RightArrow, true}, Case{0, engine::KeyCode::RightArrow, false},
                   Case{270, engine::KeyCode::RightArrow, false}, Case{180, engine::KeyCode::LeftArrow, false}}) {
        Seconds(0.6f);
        // Every case uses the middle of the star window, so distance cannot be the reason for a
        // failed cut and only the angle decides.
        RUzevivur::Projectile* p = Place(2.65f, c.angle);
        Swing(c.key);
        EXPECT_EQ(!p->Enabled(), c.cut) << c.angle;
        p->Owner().SetActive(false);
    }
    (void)m;
    AllowLogs();
}

TEST_F(Drill, AMissedTrainerWaveIsReplayedUntilAParryChainOfSeven) {
    TrainingMelee& m = Run(10000);  // rank 3: every wave type
    ASSERT_EQ(m.Rank(), 3);
    m.Wave()->Start();
    // Wave types are drawn from a bag, so the loop redraws until a trainer wave with no loops left
    // comes up. The limit of 60 keeps it from running forever, and the ASSERT below reports when
    // no trainer wave was found.
    for (int i = 0; i < 60 && !(m.Wave()->WaveType() == WaveType::Trainer && m.Wave()->LoopLeft() == 0); ++i)
        m.Wave()->Reset(false);
    ASSERT_EQ(m.Wave()->WaveType(), WaveType::Trainer);
    RUzevivur::GameStats::Set(GameStatsId::TrainerParryChain, 6);
    // The type alone cannot prove a replay, since a new draw could give a trainer wave again. The
    // bag's size can: it stays the same on a replay, with the chain at 6, and changes on a draw,
    // with the chain at 7.
    const size_t bag = m.Wave()->Pool().Bag().size();
    m.Miss();
    EXPECT_EQ(m.Wave()->WaveType(), WaveType::Trainer);
    EXPECT_EQ(m.Wave()->Pool().Bag().size(), bag);  // replayed, not drawn
    RUzevivur::GameStats::Set(GameStatsId::TrainerParryChain, 7);
    m.Miss();
    EXPECT_NE(m.Wave()->Pool().Bag().size(), bag);  // a new draw
    AllowLogs();
}

TEST_F(Drill, ATrainerCanBeParriedFrom45PercentUntilTheHeroIsHit) {
    TrainingMelee& m = Run();
    Seconds(1);  // the trainers have loaded and gone
    TrainerMelee& t = *m.GetTrainer(0);
    ASSERT_TRUE(t.Available);
    t.Attack(TrainerMelee::AtkDirection::Back, 1);
    EXPECT_FALSE(t.Available);
    EXPECT_FALSE(t.CanGetBlocked());
    ASSERT_TRUE(H().RunUntil([&] { return t.CanGetBlocked(); }, 240));
    // Measured from the display's own origin, so the value is the trainer's offset alone; Back
    // stands on the negative side, the one the left arrow covers.
    const float x = t.GetTransform().LocalPosition().x - t.Display().PosOrigin().x;
    EXPECT_NEAR(x, -TrainerMelee::OffsetXSide, 1e-4f);
    // The miss comes while the parry window is open, and must close it for the rest of this
    // attack: the swing below would otherwise count as a parry.
    m.Miss();
    EXPECT_TRUE(t.HeroGotHit);
    EXPECT_FALSE(t.CanGetBlocked());
    Swing(engine::KeyCode::LeftArrow);
    EXPECT_EQ(m.TrainerParryChain(), 0);
    // A fresh attack is parried by a swing to its side.
    ASSERT_TRUE(H().RunUntil([&] { return t.Available; }, 600));
    // The earlier hit must not carry over: once the trainer is available again, a new attack opens
    // a new window.
    t.Attack(TrainerMelee::AtkDirection::Front, 1);
    ASSERT_TRUE(H().RunUntil([&] { return t.CanGetBlocked(); }, 240));
    Swing(engine::KeyCode::RightArrow);
    EXPECT_EQ(m.TrainerParryChain(), 1);
    EXPECT_EQ(m.Progress()->ComboStar(), 1);
    EXPECT_TRUE(A().IsPlayingType("trainAttackParry"));
    AllowLogs();
}

TEST_F(Drill, TrainersStandSevenAwayOnTheSidesAndFivePointFifteenAbove) {
    TrainingMelee& m = Run();
    Seconds(1);
    std::set<float> ups;
    // Up does not fix the side, so up to thirty attacks are spread over four trainers until both
    // signs are seen. Stop ends each attack at once, which saves waiting for it to play out.
    for (int i = 0; i < 30; ++i) {
        TrainerMelee& t = *m.GetTrainer(i % 4);
        if (!t.Available) continue;
        t.Attack(TrainerMelee::AtkDirection::Up, 1);
        ups.insert(t.GetTransform().LocalPosition().x - t.Display().PosOrigin().x);
        t.Stop();
    }
    for (float x : ups) EXPECT_NEAR(std::abs(x), TrainerMelee::OffsetXUp, 1e-4f);
    EXPECT_EQ(ups.size(), 2u);  // either side
    AllowLogs();
}

TEST_F(Drill, SwingsAlternateTurnAndTheLastBufferedCommandWins) {
    Run();
    Hero::HeroMelee& h = H2();
    // Called directly, handleAttack replaces the running swing at once, so the choices can be read
    // one after another without stepping: Right gives 1 and then 2, Up gives 4 and then 5.
    h.handleAttack("Right");
    EXPECT_EQ(A().CurrAnimID(), "trainAttackMelee1");
    EXPECT_FALSE(A().FlipX());
    h.handleAttack("Right");
    EXPECT_EQ(A().CurrAnimID(), "trainAttackMelee2");
    h.handleAttack("Up");
    EXPECT_EQ(A().CurrAnimID(), "trainAttackMelee4");
    EXPECT_EQ(h.HitDirection, Combat::Direction::Up);
    h.handleAttack("Up");
    EXPECT_EQ(A().CurrAnimID(), "trainAttackMelee5");
    // Facing left in the middle of swing 1, Right turns with swing 3 and keeps the facing.
    h.handleAttack("Left");
    ASSERT_TRUE(A().FlipX());
    ASSERT_EQ(A().CurrAnimID(), "trainAttackMelee1");
    h.handleAttack("Right");
    EXPECT_EQ(A().CurrAnimID(), "trainAttackMelee3");
    EXPECT_TRUE(A().FlipX());
    // The figure still faces left, so the side of the cut has to be read from HitDirection and not
    // from the flip.
    EXPECT_EQ(h.HitDirection, Combat::Direction::Front);
    // The parry takes its number from the swing it follows, here swing 3.
    h.Parry();
    EXPECT_EQ(A().CurrAnimID(), "trainAttackParry3");
    // Two commands while the swing cannot be cut: only the second plays afterwards.
    Seconds(1);
    // Right starts a swing that cannot be cut yet, then Left and Up arrive during it. The buffer
    // holds one command, so Up replaces Left. No key is pressed after that, so swing 4 can only
    // come from the buffer, which must be empty once used.
    H().TapKey(engine::KeyCode::RightArrow);
    Step();
    ASSERT_FALSE(A().CanBeCut());
    H().TapKey(engine::KeyCode::LeftArrow);
    Step();
    H().TapKey(engine::KeyCode::UpArrow);
    Step();
    EXPECT_EQ(h.KeyBuffered(), "Up");
    ASSERT_TRUE(H().RunUntil([&] { return A().CurrAnimID() == "trainAttackMelee4"; }, 120));
    EXPECT_EQ(h.KeyBuffered(), "");
    AllowLogs();
}

TEST_F(Drill, ThePadsCommandIsUsedOnceByTheFirstSwing) {
    Run();
    UIMeleeCtrl* pad = UIMeleeCtrl::Instance();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->_uiContainer->ActiveSelf());
    EXPECT_FALSE(pad->_uiDoge->ActiveSelf());
    Seconds(1);
    pad->OnDownKey("Up");
    Step();
    EXPECT_EQ(A().CurrAnimID(), "trainAttackMelee4");
    EXPECT_EQ(pad->State(), "");
    Seconds(1);
    // The pad's key is never released here, yet its state was cleared by the first swing. A
    // repeated Up would go on from swing 4 to swing 5.
    EXPECT_NE(A().CurrAnimID(), "trainAttackMelee5");  // holding does not repeat
    ui->ButtonBack()->OnPointerDown();
    Step();
    EXPECT_FALSE(pad->_uiContainer->ActiveSelf());
    AllowLogs();
}

}  // namespace
}  // namespace trainingtest
