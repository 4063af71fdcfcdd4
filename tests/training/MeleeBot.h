#pragma once
// A player of the melee drill through the keys: each frame it presses the key that cuts the
// nearest projectile once that one is in the star window.

#include "engine/testing/Harness.h"
#include "library/Projectile.h"
#include "training/HeroMelee.h"
#include "training/TrainingMelee.h"

namespace trainingtest {

class MeleeBot {
public:
    explicit MeleeBot(engine::testing::Harness& h) : h_(h) {}
    /// One frame of play; returns the projectiles seen.
    int Frame(Training::TrainingMelee& m) {
        int seen = 0;
        Hero::HeroMelee* hero = m.HeroFigure();
        const engine::Vector3 c = hero->Center();
        for (auto& ref : m.ProjPool()->Items()) {
            RUzevivur::Projectile* p = ref.Get();
            if (!p || !p->Enabled() || !p->Owner().ActiveInHierarchy()) continue;
            ++seen;
            const float d = (p->GetTransform().Position() - c).Magnitude();
            if (d > Training::TrainingMelee::StarDistance + 0.4f) continue;
            const int slot = Training::TrainingMelee::SlotOfFlightAngle(p->Angle().z);
            const engine::KeyCode key = slot == 0   ? engine::KeyCode::LeftArrow
                                        : slot == 1 ? engine::KeyCode::UpArrow
                                                    : engine::KeyCode::RightArrow;
            h_.TapKey(key);
            break;
        }
        h_.Step();
        return seen;
    }

private:
    engine::testing::Harness& h_;
};

}  // namespace trainingtest
