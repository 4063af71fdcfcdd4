/*
 * Clamps the amount before raising OnZero or OnMax and updates the bar last, so the bar also shows
 * what a handler changed.
 */
#include "library/ResourcePool.h"

namespace RUzevivur {

void ResourcePool::SetCurr(float value) {
    curr_ = value;
    if (IBar* bar = bar_.Get()) bar->SetCurr(curr_);
}

void ResourcePool::Set(float max) {
    curr_ = max_ = max;
    if (IBar* bar = bar_.Get()) bar->Set(curr_, max, false);
}

void ResourcePool::Decrease(float value) {
    curr_ -= value;
    if (curr_ <= 0) {
        curr_ = 0;
        OnZero.Invoke();
    }
    if (IBar* bar = bar_.Get()) bar->SetCurr(curr_);
}

void ResourcePool::Increase(float value) {
    // A full pool stops here, so OnMax is not raised again.
    if (curr_ >= max_) return;
    curr_ += value;
    if (curr_ >= max_) {
        curr_ = max_;
        OnMax.Invoke();
    }
    if (IBar* bar = bar_.Get()) bar->SetCurr(curr_);
}

}  // namespace RUzevivur
