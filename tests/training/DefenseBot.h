#pragma once
// A player of the defense drill through the mouse: each frame it moves the mouse so that the
// shield's pointer turns toward the nearest thrown projectile that is not a star (stars are let
// through). The pointer is led along the inside of its circle, so the mouse's travel stays as
// small as the circle and, started away from the edges, never runs off the screen.

#include <cmath>
#include <optional>

#include "engine/core/Input.h"
#include "engine/testing/Harness.h"
#include "library/Maths.h"
#include "library/Projectile.h"
#include "training/HeroDefense.h"
#include "training/TrainingDefense.h"

namespace trainingtest {

class DefenseBot {
public:
    explicit DefenseBot(engine::testing::Harness& h) : h_(h) {}
    /// One frame of play; returns the projectiles seen.
    int Frame(Training::TrainingDefense& d) {
        Hero::HeroDefense* hero = d.HeroFigure();
        if (!hero || !hero->Pointer()) {
            h_.Step();
            return 0;
        }
        const engine::Vector3 c = hero->Center();
        int seen = 0;
        float nearest = 1e9f;
        std::optional<float> angle;
        for (auto& ref : d.ProjPool()->Items()) {
            RUzevivur::Projectile* p = ref.Get();
            if (!p || !p->Owner().ActiveInHierarchy()) continue;
            ++seen;
            if (p->Id() == ProjId::Star) continue;
            const engine::Vector3 q = p->GetTransform().Position();
            const float dist = (q - c).Magnitude();
            if (dist < nearest) nearest = dist, angle = RUzevivur::Maths::Angle360({c.x, c.y}, {q.x, q.y});
        }
        if (angle) {
            // Where the pointer should be, and the mouse travel that takes it there: the drill
            // moves it by the mouse's axes (reference pixels times the sensitivity) times its speed.
            const engine::Vector2 want =
                RUzevivur::Maths::PointOnCircle({c.x, c.y}, Hero::HeroDefense::DistanceMax * 0.95f, *angle);
            const engine::Vector3 at = hero->Pointer()->GetTransform().Position();
            const engine::InputState& input = engine::Input::State();
            const float toReference = input.ScreenHeight() > 0 ? 1080.f / static_cast<float>(input.ScreenHeight()) : 1.f;
            const float perPixel = Hero::HeroDefense::PointerSpeed * toReference * input.MouseSensitivity();
            if (!mouse_) {
                mouse_ = engine::Input::MousePosition();
                // Near an edge (the instruction is clicked away in a corner) the circle's travel
                // would run the mouse off the screen, where a window tells no motion: the player
                // first brings the mouse to the middle.
                const float w = static_cast<float>(input.ScreenWidth()), h = static_cast<float>(input.ScreenHeight());
                const float travel = 2 * Hero::HeroDefense::DistanceMax / perPixel;
                if (mouse_->x < travel || mouse_->y < travel || mouse_->x > w - travel || mouse_->y > h - travel)
                    mouse_ = engine::Vector2{w / 2, h / 2};
            }
            *mouse_ = *mouse_ + engine::Vector2{(want.x - at.x) / perPixel, (want.y - at.y) / perPixel};
            h_.MovePointer(*mouse_);
        }
        h_.Step();
        return seen;
    }

private:
    engine::testing::Harness& h_;
    std::optional<engine::Vector2> mouse_;
};

}  // namespace trainingtest
