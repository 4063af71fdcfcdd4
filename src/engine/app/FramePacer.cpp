#include "engine/app/FramePacer.h"

#include <algorithm>

namespace engine {

void FramePacer::Reset(bool vsyncAsked, bool vsyncClaimed, int refreshRate, bool display) {
    asked_ = vsyncAsked;
    claimed_ = vsyncClaimed && display;
    display_ = display;
    refresh_ = refreshRate > 0 ? refreshRate : kAssumedRefreshRate;
    last_ = slot_ = -1;
    judged_ = 0;
}

double FramePacer::PaceRate(int targetFrameRate) const {
    const double target = targetFrameRate > 0 ? targetFrameRate : 0;
    if (VsyncTrusted()) {
        // The display paces; a target below its rate is kept by sleeping on top.
        return target > 0 && target < refresh_ * 0.95 ? target : 0;
    }
    if (asked_ && display_) return target > 0 ? std::min<double>(target, refresh_) : refresh_;
    return target;
}

double FramePacer::AfterPresent(double now, int targetFrameRate) {
    if (VsyncTrusted() && last_ >= 0) {
        intervals_[static_cast<size_t>(judged_++)] = now - last_;
        if (judged_ == kJudged) {
            judged_ = 0;
            auto mid = intervals_.begin() + kJudged / 2;
            std::nth_element(intervals_.begin(), mid, intervals_.end());
            if (*mid < kTrusted / refresh_) claimed_ = false;
        }
    }
    last_ = now;
    return SleepToSlot(now, PaceRate(targetFrameRate));
}

double FramePacer::AfterKeptFrame(double now, int targetFrameRate) {
    last_ = -1;
    const double target = targetFrameRate > 0 ? targetFrameRate : 0;
    const double rate = !display_ ? target : target > 0 ? std::min<double>(target, refresh_) : refresh_;
    return SleepToSlot(now, rate);
}

double FramePacer::SleepToSlot(double now, double rate) {
    if (rate <= 0) {
        slot_ = -1;
        return 0;
    }
    // Slots follow one another at the pace; a frame that ran past its slot starts a new one at
    // once (no hurried frames to catch up).
    const double period = 1.0 / rate;
    const double next = slot_ < 0 ? now : slot_ + period;
    if (next <= now) {
        slot_ = now;
        return 0;
    }
    slot_ = next;
    return next - now;
}

}  // namespace engine
