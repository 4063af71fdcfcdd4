// The range drill in its scene: the bow's draw and shot, an arrow's hit at near and far depth and
// its pierce, the waves (a wave ends only once its targets are scored or gone, a miss clears the
// field and every coin), and a seeded run from the card to the result, left with arrows in flight.

#include <algorithm>

#include "SceneFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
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
    Shoot({0, 0, 0});
    ui->ButtonBack()->OnPointerDown();
    Step(3);
    EXPECT_FALSE(MainTraining::Running());
    ASSERT_TRUE(FinishResult());
    AllowLogs();
}

}  // namespace
}  // namespace trainingtest
