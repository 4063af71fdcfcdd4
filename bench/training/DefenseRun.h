#pragma once
// The defense drill at its fastest: a combo past the top of its curve and the hero's defense high
// enough for every wave, with a player that turns the shield to the nearest projectile; headless,
// or drawn at 1920x1080 (BenchScreen.h).

#include "DrillRun.h"
#include "library/Maths.h"
#include "library/Projectile.h"
#include "training/HeroDefense.h"
#include "training/ProgressManager.h"
#include "training/TrainingDefense.h"

namespace bench {

struct DefenseRun : DrillRun {
    Training::TrainingDefense* drill = nullptr;
    explicit DefenseRun(Device device) : DrillRun(MainStats::Defense, device) {
        drill = static_cast<Training::TrainingDefense*>(manager);
        SetHeroStat(MainStats::Defense, 50000);
        drill->Wave()->Pool().SetRank(drill->Rank());
    }
    void Frame() {
        Hero::HeroDefense& h = *drill->HeroFigure();
        const engine::Vector3 c = h.Center();
        float nearest = 1e9f, angle = h.ShieldAngle();
        for (auto& ref : drill->ProjPool()->Items())
            if (auto* p = ref.Get(); p && p->Owner().ActiveInHierarchy() && p->Id() != ProjId::Star) {
                const engine::Vector3 q = p->GetTransform().Position();
                const float dist = (q - c).Magnitude();
                if (dist < nearest) nearest = dist, angle = RUzevivur::Maths::Angle360({c.x, c.y}, {q.x, q.y});
            }
        const engine::Vector2 want = RUzevivur::Maths::PointOnCircle({c.x, c.y}, Hero::HeroDefense::DistanceMax, angle);
        const engine::Vector3 at = h.Pointer()->GetTransform().Position();
        h.MovePointer((engine::Vector2{want.x, want.y} - engine::Vector2{at.x, at.y}) * (1 / Hero::HeroDefense::PointerSpeed));
        if (drill->Progress()->Combo() < 400) drill->Progress()->SetCombo(450);
        harness->Step();
    }
};

}  // namespace bench
