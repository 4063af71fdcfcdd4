#pragma once
// The range drill at its busiest: a combo kept at 400 and more, every wave kind open, and a
// scripted archer shooting the nearest live target several times a second; headless, or drawn at
// 1920x1080 (BenchScreen.h).

#include <algorithm>
#include <vector>

#include "DrillRun.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "training/HeroBow.h"
#include "training/TrainingRange.h"
#include "ui/ZBButton.h"

namespace bench {

struct RangeRun : DrillRun {
    Training::TrainingRange* drill = nullptr;
    int frame = 0;
    int peak = 0;
    std::vector<Training::TargetBase*> targets;  // kept: the player's own look at the field allocates nothing

    explicit RangeRun(Device device) {
        drill = Start<Training::TrainingRange>(MainStats::Range, device, [](engine::DiContainer&) {});
        drill->Wave()->Pool().SetRank(4);  // every wave kind
    }
    static bool overButton(engine::Vector2 pixel) {
        const engine::RaycastHit hit = engine::EventSystem::Current().Raycast(pixel);
        const engine::Graphic* g = hit.graphic.Get();
        return g && g->Owner().GetComponentInParent<RUzevivur::UI::ZBButton>() != nullptr;
    }
    void Frame() {
        ++frame;
        if (frame % 10 == 0) {
            drill->AllTargets(targets);
            for (Training::TargetBase* t : targets)
                if (t->Owner().ActiveInHierarchy() && t->Enabled()) {
                    const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(t->GetTransform().Position());
                    // A target behind a button (the back button in its corner) is not shot at: the
                    // click would leave the drill and the frames measured would be the lobby's.
                    if (overButton({s.x, s.y})) continue;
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
        drill->AllTargets(targets);
        for (Training::TargetBase* t : targets) alive += t->Owner().ActiveInHierarchy() ? 1 : 0;
        peak = std::max(peak, alive);
    }
};

}  // namespace bench
