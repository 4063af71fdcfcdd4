#pragma once
// The range drill at its busiest: a combo kept at 400 and more, every wave kind open, and a
// scripted archer shooting the nearest live target several times a second; headless, or drawn by
// the software renderer at 1920x1080.

#include <algorithm>

#include "DrillRun.h"
#include "engine/render/Camera.h"
#include "training/HeroBow.h"
#include "training/TrainingRange.h"

namespace bench {

struct RangeRun : DrillRun {
    Training::TrainingRange* drill = nullptr;
    int frame = 0;
    int peak = 0;

    explicit RangeRun(bool draw) {
        drill = Start<Training::TrainingRange>(MainStats::Range, draw, [](engine::DiContainer&) {});
        drill->Wave()->Pool().SetRank(4);  // every wave kind
    }
    void Frame() {
        ++frame;
        if (frame % 10 == 0) {
            for (Training::TargetBase* t : drill->AllTargets())
                if (t->Owner().ActiveInHierarchy() && t->Enabled()) {
                    const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(t->GetTransform().Position());
                    harness->MovePointer({s.x, s.y});
                    break;
                }
            harness->PressMouse(0);
        } else if (frame % 10 == 1) {
            harness->ReleaseMouse(0);
        }
        if (drill->Progress()->Combo() < 400) drill->Progress()->SetCombo(450);
        harness->Step();
        int alive = 0;
        for (Training::TargetBase* t : drill->AllTargets()) alive += t->Owner().ActiveInHierarchy() ? 1 : 0;
        peak = std::max(peak, alive);
    }
};

}  // namespace bench
