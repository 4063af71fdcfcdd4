// The range drill in its scene: the bow's draw and shot, an arrow's hit at near and far depth and
// its pierce, the waves (a wave ends only once its targets are scored or gone, a miss clears the
// field and every coin), the busiest waves drawing only what the start made, and a seeded run
// from the card to the result, left with arrows in flight.

#include <algorithm>

#include "SceneFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "library/FollowMouse.h"
#include "library/GlobalManager.h"
#include "engine/tween/Tweens.h"
#include "library/GameStats.h"
#include "library/ZBAnimation.h"
#include "training/Arrow.h"
#include "training/HeroBow.h"
#include "training/TrainingRange.h"

namespace trainingtest {
namespace {

using engine::Vector3;
using Training::Arrow;
using Training::TargetBase;
using Training::TargetType;
using Training::TrainingRange;

class Range : public Scene {
protected:
    TrainingRange* Drill() { return static_cast<TrainingRange*>(Main()->Manager(MainStats::Range)); }
    TrainingRange& Run() {
        Open();
        Buy(MainStats::Range);
        RUzevivur::GameStats::Set("RangeInstructionDone", 1);
        Click(Card(MainStats::Range));
        TrainingRange& d = *Drill();
        EXPECT_TRUE(d.Enabled());
        Step(2);
        return d;
    }
    /// Puts the pointer over a world point.
    void PointAt(Vector3 world) {
        engine::Camera* cam = engine::Camera::Main();
        const Vector3 s = cam->WorldToScreenPoint(world);
        H().MovePointer({s.x, s.y});
    }
    std::vector<TargetBase*> Live(TrainingRange& d) {
        std::vector<TargetBase*> out;
        for (TargetBase* t : d.AllTargets())
            if (t->Owner().ActiveInHierarchy() && t->Enabled()) out.push_back(t);
        return out;
    }
    /// Draws fully and releases, aimed at `world`.
    void Shoot(Vector3 world) {
        PointAt(world);
        Step();
        H().PressMouse(0);
        Seconds(0.7f);
        PointAt(world);
        H().ReleaseMouse(0);
        Step();
    }
};

TEST_F(Range, AWaveEndsOnlyOnceEveryTargetIsScoredAndAMissClearsTheFieldAndTheCoins) {
    engine::Random::InitState(8);
    TrainingRange& d = Run();
    d.Wave()->Stop();
    d.forgetAllTarget();
    TargetBase* a = d.createTarget(TargetType::Ground, 0);
    TargetBase* b = d.createTarget(TargetType::Ground, 0.2f);
    ASSERT_TRUE(a && b);
    Seconds(0.5f);
    EXPECT_EQ(d.Wave()->Members().size(), 2u);
    a->GetHit(a->GetTransform().Position(), nullptr);
    a->GetScored(false);
    EXPECT_EQ(d.Wave()->Members().size(), 1u);
    EXPECT_FALSE(engine::Tweens::IsTweening(TargetBase::TweenDelayedCallSpawn)) << "one target still stands";
    b->GetHit(b->GetTransform().Position(), nullptr);
    b->Miss(true);  // scored and expired in the same step: counted once, as the hit
    const int combo = d.Progress()->Combo();
    b->GetScored(true);
    EXPECT_GT(d.Progress()->Combo(), combo) << "no miss reset the combo";
    EXPECT_TRUE(d.Wave()->Members().empty());
    EXPECT_TRUE(engine::Tweens::IsTweening(TargetBase::TweenDelayedCallSpawn)) << "the next wave is called";

    d.Wave()->Stop();
    TargetBase* c = d.createTarget(TargetType::Ground, 0);
    TargetBase* e = d.createTarget(TargetType::Ground, 0);
    TargetBase* coin = d.createTarget(TargetType::Coin, 0);
    Seconds(0.3f);
    c->Miss(true);
    EXPECT_EQ(d.Progress()->Combo(), 0);
    EXPECT_TRUE(d.Wave()->Members().empty());
    Seconds(0.4f);
    EXPECT_FALSE(e->Owner().ActiveSelf()) << "the rest of the wave vanished";
    EXPECT_FALSE(coin->Owner().ActiveSelf()) << "and so did the coin";
    EXPECT_TRUE(c->Owner().ActiveSelf()) << "the missed target plays its miss";
    AllowLogs();
}

TEST_F(Range, AnOffCentreHitEndsTheStarComboAndAShotWaitsForTheRelease) {
    engine::Random::InitState(6);
    TrainingRange& d = Run();
    d.Score(true, {}, 1);
    d.Score(true, {}, 1);
    EXPECT_EQ(d.Progress()->ComboStar(), 2);
    d.Score(false, {}, 1);
    EXPECT_EQ(d.Progress()->ComboStar(), 0);
    EXPECT_GT(d.Progress()->Combo(), 0) << "the hit still counts";
    // Held through the whole draw, the bow keeps its arrow until the release.
    Hero::HeroBow& bow = *d.Bow();
    PointAt({2, 1, 0});
    Step();
    H().PressMouse(0);
    Seconds(1.5f);
    EXPECT_TRUE(bow.CanShoot());
    Arrow* before = bow.LastArrow();
    EXPECT_EQ(before, nullptr);
    H().ReleaseMouse(0);
    Step(2);
    ASSERT_NE(bow.LastArrow(), nullptr);
    EXPECT_NEAR(bow.LastArrow()->CrosshairPosition().x, 2, 0.05f);
    EXPECT_NEAR(bow.LastArrow()->CrosshairPosition().y, 1, 0.05f);
    AllowLogs();
}

TEST_F(Range, WhilePausedTheCursorShowsTheCrosshairHidesAndTheBowStandsStill) {
    TrainingRange& d = Run();
    PointAt({0, 0, 0});
    Seconds(1);
    EXPECT_TRUE(d.Crosshair()->Owner().ActiveSelf());
    EXPECT_FALSE(engine::Input::State().CursorVisible());
    RUzevivur::GlobalManager::SetGamePaused(true);
    const Vector3 at = d.Bow()->GetTransform().Position();
    PointAt({4, 3, 0});
    H().PressMouse(0);
    Seconds(1);
    EXPECT_FALSE(d.Crosshair()->Owner().ActiveSelf());
    EXPECT_TRUE(engine::Input::State().CursorVisible());
    EXPECT_EQ(d.Bow()->GetTransform().Position(), at);
    EXPECT_FALSE(d.Bow()->CanShoot()) << "no draw while paused";
    H().ReleaseMouse(0);
    RUzevivur::GlobalManager::SetGamePaused(false);
    Seconds(0.5f);
    EXPECT_TRUE(d.Crosshair()->Owner().ActiveSelf());
    EXPECT_NE(d.Bow()->GetTransform().Position(), at) << "it follows the pointer again";
    AllowLogs();
}

TEST_F(Range, TheFieldsCornersAndDepthCurveGoWithTheDrill) {
    TrainingRange& d = Run();
    ASSERT_NE(TargetBase::TopL, nullptr);
    EXPECT_EQ(TargetBase::ScaleByDepth, &d.sizeByDepth);
    Shoot({1, 1, 0});
    ASSERT_TRUE(W().LoadSceneNow("Empty"));
    Step(2);
    EXPECT_EQ(TargetBase::ScaleByDepth, nullptr);
    EXPECT_EQ(TargetBase::TopL, nullptr);
    EXPECT_EQ(TargetBase::BotR, nullptr);
    AllowLogs();
}

// The drill makes its targets and arrows as it starts: its busiest waves, every kind open and the
// combo past the top of the curve, draw from what was made and never add to it.
TEST_F(Range, TheBusiestWavesDrawFromThePoolsMadeAtTheStart) {
    engine::Random::InitState(5);
    TrainingRange& d = Run();
    d.Wave()->Pool().SetRank(4);
    const size_t targets = d.AllTargets().size(), arrows = d.Bow()->ArrowPool()->Items().size();
    EXPECT_GT(targets, 0u);
    EXPECT_GT(arrows, 0u);
    for (int shot = 0; shot < 40; ++shot) {
        if (d.Progress()->Combo() < 400) d.Progress()->SetCombo(450);
        std::vector<TargetBase*> live = Live(d);
        if (live.empty()) {
            Seconds(0.2f);
            continue;
        }
        Vector3 aim = live.front()->GetStarPos();
        if (aim == Vector3{}) aim = live.front()->GetTransform().Position();
        Shoot(aim);
        ASSERT_EQ(d.AllTargets().size(), targets) << "a target was made in play, shot " << shot;
        ASSERT_EQ(d.Bow()->ArrowPool()->Items().size(), arrows) << "an arrow was made in play, shot " << shot;
    }
    AllowLogs();
}

TEST_F(Range, ASeededRunFromTheCardToTheResultAndLeavingWithArrowsInFlight) {
    engine::Random::InitState(3);
    TrainingRange& d = Run();
    int best = 0;
    for (int shot = 0; shot < 60; ++shot) {
        std::vector<TargetBase*> live = Live(d);
        if (live.empty()) {
            Seconds(0.2f);
            continue;
        }
        TargetBase* t = live.front();
        Vector3 aim = t->GetStarPos();
        if (aim == Vector3{}) aim = t->GetTransform().Position();
        Shoot(aim);
        Seconds(0.5f);
        best = std::max(best, d.Progress()->Combo());
    }
    EXPECT_GT(best, 3);
    const float range = Hero().GetStats(MainStats::Range);
    const int gained = d.StatsGained;
    // Leave with an arrow in flight and targets fading: their tweens die with them.
    Shoot({0, 0, 0});
    ASSERT_NE(d.Bow()->LastArrow(), nullptr);
    EXPECT_FALSE(d.Bow()->LastArrow()->Collided());
    ui->ButtonBack()->OnPointerDown();
    Step(3);
    EXPECT_FALSE(MainTraining::Running());
    EXPECT_EQ(d.Bow()->LastArrow(), nullptr);
    EXPECT_TRUE(d.AllTargets().empty());
    ASSERT_TRUE(FinishResult());
    EXPECT_EQ(Hero().GetStats(MainStats::Range), range + static_cast<float>(gained));
    AllowLogs();
}

}  // namespace
}  // namespace trainingtest
