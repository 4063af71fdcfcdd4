#pragma once
// Counter: an integer step counter with loops, driven by its owner's calls (turns). Combat's
// cooldowns and the status manager count with it.

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace RUzevivur {

class Counter {
public:
    Counter() = default;
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    bool Active() const { return active_; }
    void SetActive(bool v) { active_ = v; }
    int Count() const { return count_; }
    void SetCount(int v) { count_ = v; }
    /// None: silent; any other text turns the log lines on and prefixes them.
    const std::optional<std::string>& DebugId() const { return debugId_; }
    void SetDebugId(std::optional<std::string> id) { debugId_ = std::move(id); }
    int Interval() const { return interval_; }
    void SetInterval(int v) { interval_ = v; }
    bool IsComplete() const { return isComplete_; }
    void SetIsComplete(bool v) { isComplete_ = v; }
    int LoopTotal() const { return loopTotal_; }
    void SetLoopTotal(int v) { loopTotal_ = v; }
    int LoopCurrent() const { return loopCurrent_; }
    void SetLoopCurrent(int v) { loopCurrent_ = v; }

    engine::Event<> Complete;
    engine::Event<> Increased;
    engine::Event<> Changed;

    /// Stores both, then Stop (which raises Changed).
    Counter& Set(int interval, int nbLoop);
    void Start();
    void Stop();
    /// Counts whether or not the counter is active; a full loop drops the excess.
    void Increase(int value);
    void Push() { Increase(interval_); }
    /// Rewinds the loops without events.
    void Reset();
    void GotToRandom();

    int LoopLeft() const { return loopTotal_ - loopCurrent_; }
    float Progress() const { return static_cast<float>(count_) / static_cast<float>(interval_); }
    float ProgressTotal() const { return static_cast<float>(loopCurrent_) / static_cast<float>(loopTotal_); }
    bool IsLastIncrease() const { return loopCurrent_ >= loopTotal_; }

    /// "Counter 1/3, Loop Infinite".
    std::string ToString() const;

private:
    void Write(const std::string& line) const;

    bool active_ = false;
    int count_ = 0;
    std::optional<std::string> debugId_;
    int interval_ = 0;
    bool isComplete_ = false;
    int loopTotal_ = 0;
    int loopCurrent_ = 0;
};

}  // namespace RUzevivur
