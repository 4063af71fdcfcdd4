#pragma once
// A player of the magic drill through the mouse: the ball follows the pointer, so the pointer
// steers it at the nearest live target, and through a ring it leads the ball across the ring.

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "training/TargetBase.h"
#include "training/TrainingMagic.h"
#include "training/WispcraftBall.h"

namespace trainingtest {

class MagicBot {
public:
    explicit MagicBot(engine::testing::Harness& h) : h_(h) {}
    /// One frame of play; returns whether a target was in sight.
    bool Frame(Training::TrainingMagic& d) {
        Training::WispcraftBall* ball = d.Ball();
        const engine::Vector3 b = ball ? ball->GetTransform().Position() : engine::Vector3{};
        Training::TargetBase* aim = nullptr;
        float nearest = 1e9f;
        auto consider = [&](auto* pool) {
            if (!pool) return;
            for (auto& ref : pool->Items()) {
                Training::TargetBase* t = ref.Get();
                if (!t || !t->Owner().ActiveInHierarchy() || !t->Enabled() || t->Scored()) continue;
                const float dist = (t->GetTransform().Position() - b).Magnitude();
                if (dist < nearest) nearest = dist, aim = t;
            }
        };
        consider(d.StillPool());
        consider(d.RingPool());
        consider(d.StarPool());
        consider(d.GravityPool());
        if (aim) {
            engine::Vector3 p = aim->GetTransform().Position();
            if (aim->GetType() == Training::TargetType::Ring) {
                const float a = (aim->GetTransform().EulerAngles().z + 90) * 3.14159265f / 180.f;
                engine::Vector3 n{std::cos(a), std::sin(a), 0};
                if ((p - b).x * n.x + (p - b).y * n.y < 0) n = n * -1.f;
                p = p + n * 2.f;
            }
            const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(p);
            h_.MovePointer({s.x, s.y});
        }
        h_.Step();
        return aim != nullptr;
    }

private:
    engine::testing::Harness& h_;
};

}  // namespace trainingtest
