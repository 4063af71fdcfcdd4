/*
 * Both components count inside Update, which runs while they are enabled, so enabling and
 * disabling them is what starts and halts the counting. For a Timer, Set comes first and leaves it
 * stopped; start then sets the counter, Update adds scaled time, CheckLoop compares it with the
 * interval and CompleteLoop counts the loop and decides whether to end. A SmoothCounter waits for
 * Setup, then takes one step per elapsed interval and disables itself at the end.
 */
#include "library/Timer.h"

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "library/ZBTime.h"

ENGINE_REGISTER(RUzevivur::Timer)
ENGINE_REGISTER(RUzevivur::SmoothCounter)

namespace RUzevivur {

Timer& Timer::Set(engine::Transform* transform, float interval, int nbLoop, float initialDelay) {
    interval_ = interval;
    timeScaleCoef_ = 1;
    loopTotal_ = nbLoop;
    initialDelay_ = initialDelay;
    Display().Set(transform, {0, 0, 0}, {0, 0, 0}, ZBDisplay::KeepAngle, true);
    Stop();
    return *this;
}

// Delays are a negative start: with an interval of 2 and delays of 0.5 and 1, counter_ begins at
// -1.5, so the first loop takes 3.5 seconds and later ones 2.
void Timer::start(float additionnalDelay) {
    float r = StartAtRandom ? engine::Random::Range(0.f, interval_) : 0.f;
    loopCurrent_ = 0;
    isComplete_ = false;
    counter_ = r - initialDelay_ - additionnalDelay;
    SetEnabled(true);
    active_ = true;
    OnStart.Invoke();
}

void Timer::Stop() {
    isComplete_ = false;
    SetEnabled(false);
    active_ = false;
    OnStop.Invoke();
}

void Timer::Pause() {
    if (!active_) return;
    paused_ = true;
    SetEnabled(false);
    OnPause.Invoke();
}

void Timer::Resume() {
    if (!active_) return;
    paused_ = false;
    SetEnabled(true);
    OnResume.Invoke();
}

void Timer::GotToRandom() { counter_ = engine::Random::Range(0.f, interval_); }

void Timer::CheckLoop() {
    if (counter_ >= interval_) {
        counter_ = 0;
        CompleteLoop();
    }
}

void Timer::Update() {
    if (blockCounter_) return;
    counter_ += ZBTime::SmoothScaled() * timeScaleCoef_;
    CheckLoop();
}

void Timer::CompleteLoop() {
    ++loopCurrent_;
    OnIncrease.Invoke();
    if (IsTimerToDebug) engine::Log::Info("Timer Increase");
    if (loopTotal_ != -1 && loopCurrent_ >= loopTotal_) {
        // Stop clears isComplete_, so the flag is set after it. OnComplete comes last, which lets
        // a handler call start again without its new state being overwritten.
        Stop();
        isComplete_ = true;
        OnComplete.Invoke();
    }
}

std::string Timer::ToString() const {
    using engine::format::Shortest;
    return "Time " + Shortest(counter_) + "/" + Shortest(interval_) + ", Loop " +
           (loopTotal_ == -1 ? std::string("Infinite") : std::to_string(loopCurrent_) + "/" + std::to_string(loopTotal_));
}

void SmoothCounter::Setup(float valueFinal, float intervalInit, Couple intervalLimit, Couple pitchLimit,
                          int endSlowDuration) {
    pitchLimit_ = pitchLimit;
    intervalLimit_ = intervalLimit;
    valueFinal_ = valueFinal;
    endSlowDuration_ = endSlowDuration;
    interval_ = intervalInit;
    value_ = 0;
    pitch_ = static_cast<int>(pitchLimit_.min);
    setUp_ = true;
    SetEnabled(true);
}

void SmoothCounter::Update() {
    if (!setUp_) return;
    time_ += engine::Time::DeltaTime();
    progressRatio_ = value_ / valueFinal_;
    if (time_ < interval_) return;
    time_ = 0;
    if (value_ >= valueFinal_) {
        SetEnabled(false);
        OnCountEnd.Invoke();
        return;
    }
    // With a final value of 100, a lowest pitch of 1 and an interval of 0.5, the first step makes
    // the pitch 2, the interval 0.48 (if the limit allows) and the value 2.
    if (progressRatio_ < 0.5f) {
        pitch_ += 1;
        if (interval_ > intervalLimit_.min) interval_ -= 0.02f;
    } else {
        pitch_ -= 1;
        if (valueFinal_ - value_ < static_cast<float>(endSlowDuration_) && interval_ < intervalLimit_.max)
            interval_ += 0.02f;
    }
    pitch_ = pitchLimit_.Clamp(pitch_);
    if (speedUp_) {
        pitch_ = static_cast<int>(pitchLimit_.max);
        interval_ = intervalLimit_.min;
    }
    value_ += static_cast<float>(pitch_);
    OnCount.Invoke();
}

}  // namespace RUzevivur
