/*
 * Moves a cursor by converting its ratio to a distance, adding speed times time, resolving the
 * path's ends and writing a ratio back. The cursor owns the position, so a jump made elsewhere is
 * picked up at the next Advance. Only Update checks stopped_; a direct Advance call moves the
 * cursor regardless.
 */
#include "engine/physics/SplineCursorMover.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/SplineCursor.h"
#include "engine/physics/SplinePath.h"

ENGINE_REGISTER(engine::SplineCursorMover)

namespace engine {

void SplineCursorMover::Reflect(TypeBuilder<SplineCursorMover>& t) {
    t.Field("cursor", &SplineCursorMover::cursor_)
        .Field("speed", &SplineCursorMover::speed_)
        .Field("stopped", &SplineCursorMover::stopped_)
        .Field("overflow", &SplineCursorMover::overflow_);
}

SplineCursor* SplineCursorMover::Cursor() const {
    if (SplineCursor* c = cursor_.Get()) return c;
    return GetComponent<SplineCursor>();
}

void SplineCursorMover::Update() {
    Component::Update();
    if (!stopped_) Advance(Time::DeltaTime());
}

void SplineCursorMover::Advance(float seconds) {
    SplineCursor* cursor = Cursor();
    SplinePath* path = cursor ? cursor->Path() : nullptr;
    if (!path) return;
    float length = path->Length();
    if (length <= 0) return;
    float now = cursor->DistanceRatio() * length;
    float step = speed_ * seconds;
    float d = now + step;
    switch (overflow_) {
        case SplineOverflow::Cycle:
            d = math::Repeat(d, length);
            break;
        case SplineOverflow::PingPong: {
            // Unfold the path into a line there and back, where travel always goes forward.
            float period = 2 * length;
            // With length 10, now 8 and step 4, u is 12: direction_ turns to -1 and d is 8. The
            // next step starts from 20 - 8 = 12, reaches 16 and gives d = 4.
            float u = math::Repeat((direction_ > 0 ? now : period - now) + step, period);
            direction_ = u <= length ? 1.f : -1.f;
            d = u <= length ? u : period - u;
            break;
        }
        case SplineOverflow::Stop:
            // Checking the sign of step lets a cursor resting at one end move away from it without
            // being stopped at once.
            if ((step > 0 && d >= length) || (step < 0 && d <= 0)) {
                d = math::Clamp(d, 0.f, length);
                stopped_ = true;
            }
            break;
    }
    cursor->SetDistanceRatio(d / length);
}

}  // namespace engine
