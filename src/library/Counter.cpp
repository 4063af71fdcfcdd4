/*
 * Adds up steps until they reach the interval, then counts a loop and starts again from 0.
 * Increase drives it all: it raises Increased and Changed at each full loop and, after the last
 * one, stops the counter and raises Complete. A step that does not fill the interval raises no
 * event.
 */
#include "library/Counter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace RUzevivur {

void Counter::Write(const std::string& line) const {
    if (debugId_) engine::Log::Info(*debugId_ + line);
}

Counter& Counter::Set(int interval, int nbLoop) {
    loopTotal_ = nbLoop;
    interval_ = interval;
    Stop();
    return *this;
}

void Counter::Start() {
    Write(" Start");
    loopCurrent_ = 0;
    count_ = 0;
    isComplete_ = false;
    active_ = true;
    Changed.Invoke();
}

void Counter::Stop() {
    Write(" Stop");
    count_ = 0;
    active_ = false;
    loopCurrent_ = 0;
    isComplete_ = false;
    Changed.Invoke();
}

void Counter::Increase(int value) {
    count_ += value;
    if (debugId_) Write(" increased by " + std::to_string(value));
    // With interval 3 and count 2, Increase(5) reaches 7, which counts as one loop and leaves 0,
    // not two loops and a remainder.
    if (count_ < interval_) return;
    count_ = 0;
    ++loopCurrent_;
    if (debugId_) Write(" looped (curr loop = " + std::to_string(loopCurrent_) + ")");
    Increased.Invoke();
    Changed.Invoke();
    // A total of -1 loops without end.
    if (loopTotal_ != -1 && loopCurrent_ >= loopTotal_) {
        Write(" COMPLETE");
        // Stop clears isComplete_, so the flag is set after it, and before Complete so that
        // listeners already see it.
        Stop();
        isComplete_ = true;
        Complete.Invoke();
    }
}

void Counter::Reset() {
    loopCurrent_ = 0;
    count_ = 0;
    isComplete_ = false;
}

void Counter::GotToRandom() { count_ = engine::Random::Range(0, interval_); }

std::string Counter::ToString() const {
    return "Counter " + std::to_string(count_) + "/" + std::to_string(interval_) + ", Loop " +
           (loopTotal_ == -1 ? std::string("Infinite") : std::to_string(loopCurrent_) + "/" + std::to_string(loopTotal_));
}

}  // namespace RUzevivur
