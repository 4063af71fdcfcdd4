#pragma once
// A player of the range drill through the mouse: it points at the star of the first live target
// (the target stands on its position; its star, where the arrow hits, is above it), holds the
// button for a full draw while following the target, and lets go.

#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "training/TargetBase.h"
#include "training/TrainingRange.h"

namespace trainingtest {

class RangeBot {
public:
    /// The time the button is held for a full draw.
    static constexpr float Draw = 0.7f;

    explicit RangeBot(engine::testing::Harness& h) : h_(h) {}
    /// One frame of play; returns whether a target was in sight.
    bool Frame(Training::TrainingRange& d) {
        Training::TargetBase* aim = nullptr;
        for (Training::TargetBase* t : d.AllTargets())
            if (t->Owner().ActiveInHierarchy() && t->Enabled() && !t->Scored()) {
                aim = t;
                break;
            }
        if (aim) {
            engine::Vector3 at = aim->GetStarPos();
            if (at == engine::Vector3{}) at = aim->GetTransform().Position();
            const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(at);
            h_.MovePointer({s.x, s.y});
        }
        const double now = h_.GetWorld().GetClock().unscaledTime;
        if (!drawing_ && aim) {
            h_.PressMouse(0);
            drawing_ = true, since_ = now;
        } else if (drawing_ && now - since_ >= Draw) {
            h_.ReleaseMouse(0);
            drawing_ = false;
        }
        h_.Step();
        return aim != nullptr;
    }

private:
    engine::testing::Harness& h_;
    bool drawing_ = false;
    double since_ = 0;
};

}  // namespace trainingtest
