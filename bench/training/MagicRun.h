#pragma once
// The magic drill running in the real scene at its busiest waves (rank 3, every row eligible, a
// combo kept at 400 and more), with a player that steers the ball at the nearest live target:
// headless, or drawn at 1920x1080 (BenchScreen.h).

#include "DrillRun.h"
#include "engine/render/Camera.h"
#include "state/HeroState.h"
#include "training/TrainingMagic.h"

namespace bench {

using Training::TrainingMagic;

struct MagicRun : DrillRun {
    TrainingMagic* drill = nullptr;

    explicit MagicRun(Device device) {
        // A magic stat high enough for rank 3: the gravity, ring, star and mashup waves.
        drill = Start<TrainingMagic>(MainStats::Magic, device, [](engine::DiContainer& c) {
            c.Resolve<HeroState*>()->Stats().At("Magic") = 5000;
        });
    }
    bool Ready() const { return drill != nullptr; }
    void Frame() {
        const engine::Vector3 b = drill->Ball() ? drill->Ball()->GetTransform().Position() : engine::Vector3{};
        const Training::TargetBase* aim = nullptr;
        float nearest = 1e9f;
        for (auto& m : drill->Wave()->Members())
            if (const Training::TargetBase* t = m.Get(); t && t->Enabled()) {
                const float d = (t->GetTransform().Position() - b).Magnitude();
                if (d < nearest) nearest = d, aim = t;
            }
        if (aim && engine::Camera::Main()) {
            const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(aim->GetTransform().Position());
            harness->MovePointer({s.x, s.y});
        }
        if (drill->Progress()->Combo() < 400) drill->Progress()->SetCombo(450);  // stay at the busiest waves
        harness->Step();
    }
};

}  // namespace bench
