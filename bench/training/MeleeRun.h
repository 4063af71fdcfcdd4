#pragma once
// The melee drill running in the real scene at its fastest waves (a combo kept at 400 and more),
// with a player that cuts every projectile in the star window: headless, or drawn at 1920x1080.

#include <memory>

#include "DrillRun.h"
#include "app/GlobalInstaller.h"
#include "engine/di/Contexts.h"
#include "engine/render/GoldenImage.h"
#include "engine/testing/Harness.h"
#include "library/GameStats.h"
#include "library/Projectile.h"
#include "training/HeroMelee.h"
#include "training/ProgressManager.h"
#include "training/TrainingMelee.h"

namespace bench {

using Training::TrainingMelee;

/// The drill running in the real scene with a player that cuts everything in the star window.
struct MeleeRun : DrillRun {
    TrainingMelee* drill = nullptr;

    explicit MeleeRun(Device device) { drill = Start<TrainingMelee>(MainStats::Melee, device, [](engine::DiContainer&) {}); }
    /// One engine frame, the cut's key tapped in it when a projectile is in the star window (a tap
    /// is a frame of its own: a frame that tapped and stepped again was two frames measured as one).
    void Frame() {
        if (drill->Progress()->Combo() < 400) drill->Progress()->SetCombo(450);  // stay at the fastest waves
        Hero::HeroMelee* h = drill->HeroFigure();
        const engine::Vector3 c = h->Center();
        for (auto& ref : drill->ProjPool()->Items()) {
            RUzevivur::Projectile* p = ref.Get();
            if (!p || !p->Enabled() || !p->Owner().ActiveInHierarchy()) continue;
            if ((p->GetTransform().Position() - c).Magnitude() > TrainingMelee::StarDistance + 0.4f) continue;
            const int slot = TrainingMelee::SlotOfFlightAngle(p->Angle().z);
            harness->TapKey(slot == 0 ? engine::KeyCode::LeftArrow
                            : slot == 1 ? engine::KeyCode::UpArrow
                                        : engine::KeyCode::RightArrow);
            return;
        }
        harness->Step();
    }
};

}  // namespace bench
