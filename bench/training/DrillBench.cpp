// The agility and defense drills at their fastest: a combo past the top of their curves and the
// hero's rank high enough for every trick and wave, with a scripted player (agility: every blow
// dodged late and every prompt answered; defense: the shield turned to the nearest projectile).
// Processor time per frame, median and 99th percentile, against the empty frame measured in the
// same run, and heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include "DrillRun.h"
#include "library/Maths.h"
#include "library/Projectile.h"
#include "library/Timer.h"
#include "library/ZBAnimation.h"
#include "state/HeroState.h"
#include "training/HeroAgility.h"
#include "training/HeroDefense.h"
#include "training/ProgressManager.h"
#include "training/TrainerAgility.h"
#include "training/TrainingAgility.h"
#include "training/TrainingDefense.h"
#include "ui/Prompt.h"

namespace {

using engine::Vector3;

void SetStat(MainStats stat, float value) {
    engine::ProjectContext::Get().Container().Resolve<HeroState*>()->Stats().At(engine::Str(stat)) = value;
}

struct AgilityRun : bench::DrillRun {
    Training::TrainingAgility* drill = nullptr;
    explicit AgilityRun(bool draw) : DrillRun(MainStats::Agility, draw) {
        drill = static_cast<Training::TrainingAgility*>(manager);
        SetStat(MainStats::Agility, 50000);
    }
    void Frame() {
        Training::TrainerAgility& t = *drill->GetTrainer();
        RUzevivur::ZBAnimation* a = t.Anim();
        if (a->IsPlayingType("attackAgility") && a->Progress() > 0.36f && !drill->HeroFigure()->Dodging)
            harness->TapKey(t.AttackDirection == "Down" ? engine::KeyCode::DownArrow : engine::KeyCode::UpArrow);
        else if (RUzevivur::Prompt::Validable())
            harness->TapKey(t.Switched ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow);
        else
            harness->Step();
        if (drill->Progress()->Combo() < 250) drill->Progress()->SetCombo(300);
    }
};

struct DefenseRun : bench::DrillRun {
    Training::TrainingDefense* drill = nullptr;
    explicit DefenseRun(bool draw) : DrillRun(MainStats::Defense, draw) {
        drill = static_cast<Training::TrainingDefense*>(manager);
        SetStat(MainStats::Defense, 50000);
        drill->Wave()->Pool().SetRank(drill->Rank());
    }
    void Frame() {
        Hero::HeroDefense& h = *drill->HeroFigure();
        const Vector3 c = h.Center();
        float nearest = 1e9f, angle = h.ShieldAngle();
        for (auto& ref : drill->ProjPool()->Items())
            if (auto* p = ref.Get(); p && p->Owner().ActiveInHierarchy() && p->Id() != ProjId::Star) {
                const Vector3 q = p->GetTransform().Position();
                const float dist = (q - c).Magnitude();
                if (dist < nearest) nearest = dist, angle = RUzevivur::Maths::Angle360({c.x, c.y}, {q.x, q.y});
            }
        const engine::Vector2 want = RUzevivur::Maths::PointOnCircle({c.x, c.y}, Hero::HeroDefense::DistanceMax, angle);
        const Vector3 at = h.Pointer()->GetTransform().Position();
        h.MovePointer((engine::Vector2{want.x, want.y} - engine::Vector2{at.x, at.y}) * (1 / Hero::HeroDefense::PointerSpeed));
        if (drill->Progress()->Combo() < 400) drill->Progress()->SetCombo(450);
        harness->Step();
    }
};

void BM_AgilityFastestHeadless(benchmark::State& state) { bench::MeasureDrill<AgilityRun>(state, false, {0, -2, -10}, 6.75f); }
BENCHMARK(BM_AgilityFastestHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);
void BM_AgilityFastestSoftware1080p(benchmark::State& state) { bench::MeasureDrill<AgilityRun>(state, true, {0, -2, -10}, 6.75f); }
BENCHMARK(BM_AgilityFastestSoftware1080p)->Iterations(600)->Unit(benchmark::kMillisecond);
void BM_DefenseFastestHeadless(benchmark::State& state) { bench::MeasureDrill<DefenseRun>(state, false, {0, 1, -10}, 7.f); }
BENCHMARK(BM_DefenseFastestHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);
void BM_DefenseFastestSoftware1080p(benchmark::State& state) { bench::MeasureDrill<DefenseRun>(state, true, {0, 1, -10}, 7.f); }
BENCHMARK(BM_DefenseFastestSoftware1080p)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
