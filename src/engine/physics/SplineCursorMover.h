#pragma once
// SplineCursorMover: moves a SplineCursor along its path at a steady speed (world units per
// scaled second) until stopped. At an end it starts over, turns back, or stops.

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace engine {

class SplineCursor;

enum class SplineOverflow { Cycle, PingPong, Stop };
ENGINE_ENUM_NAMES(SplineOverflow, Cycle, PingPong, Stop)

class SplineCursorMover final : public Component {
    ENGINE_TYPE(SplineCursorMover, Component)
public:
    /// The cursor it moves: the `cursor` field, or the SplineCursor on the same object.
    SplineCursor* Cursor() const;
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool Stopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }
    SplineOverflow Overflow() const { return overflow_; }
    void SetOverflow(SplineOverflow overflow) { overflow_ = overflow; }

    /// Moves by `seconds` of travel now (Update calls it with the frame's scaled time).
    void Advance(float seconds);

    static void Reflect(TypeBuilder<SplineCursorMover>& t);

protected:
    void Update() override;

private:
    Ref<SplineCursor> cursor_;
    float speed_ = 1;
    bool stopped_ = false;
    SplineOverflow overflow_ = SplineOverflow::Cycle;
    float direction_ = 1;  // -1 while coming back in ping-pong
};

}  // namespace engine
