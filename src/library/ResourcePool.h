#pragma once
// ResourcePool: an amount bounded by 0 and a maximum, with events at zero and at the maximum,
// that keeps an optional screen bar in step (every fighter's health).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace RUzevivur {

/// What a bounded value pool asks of the fill bar it keeps in step (the UI toolkit's Bar).
class IBar {
public:
    virtual ~IBar() = default;
    /// Stores the current value and updates, smoothed.
    virtual void SetCurr(float curr) = 0;
    virtual void Set(float curr, float max, bool skipSmoothing) = 0;
};

class ResourcePool {
public:
    ResourcePool() = default;
    ResourcePool(const ResourcePool&) = delete;
    ResourcePool& operator=(const ResourcePool&) = delete;

    engine::Event<> OnZero;
    engine::Event<> OnMax;

    float Curr() const { return curr_; }
    /// Stores the value unchanged (no bound, no event) and passes it to the bar.
    void SetCurr(float value);
    float Max() const { return max_; }
    /// Stores the maximum only.
    void SetMax(float value) { max_ = value; }
    float Ratio() const { return curr_ / max_; }
    /// Attaches the bar (nullptr detaches). A bar whose object is destroyed counts as detached.
    void SetBar(IBar* bar) { bar_ = bar; }
    IBar* Bar() const { return bar_.Get(); }

    /// Full: curr = max = the value.
    void Set(float max);
    void Decrease(float value);
    void Increase(float value);

private:
    float curr_ = 0;
    engine::Ref<IBar> bar_;
    float max_ = 0;
};

}  // namespace RUzevivur
