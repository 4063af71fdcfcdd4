#pragma once
// Timer: counts seconds of game time into loops of a fixed interval, a given number of times or
// endlessly (-1), after a start delay, with events at start, each loop, completion, stop, pause
// and resume. Whether the component is enabled is its counting switch.
// SmoothCounter: counts a shown value up to a final value in whole steps, speeding up over the
// first half and slowing down near the end.

#include <string>

#include "engine/core/Event.h"
#include "engine/di/DiContainer.h"
#include "library/Couple.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class Timer : public ZBBehaviour {
    ENGINE_TYPE(Timer, ZBBehaviour)
public:
    /// The container's factory of timers: Create() makes a new Timer on a new scene object
    /// (ZBGlobalInstaller binds it).
    class Factory : public engine::Factory<Timer> {};

    bool IsTimerToDebug = false;
    bool StartAtRandom = false;

    bool Active() const { return active_; }
    void SetActive(bool v) { active_ = v; }
    bool BlockCounter() const { return blockCounter_; }
    void SetBlockCounter(bool v) { blockCounter_ = v; }
    float Counter() const { return counter_; }
    void SetCounter(float v) { counter_ = v; }
    float Interval() const { return interval_; }
    void SetInterval(float v) { interval_ = v; }
    bool IsComplete() const { return isComplete_; }
    void SetIsComplete(bool v) { isComplete_ = v; }
    int LoopTotal() const { return loopTotal_; }
    void SetLoopTotal(int v) { loopTotal_ = v; }
    int LoopCurrent() const { return loopCurrent_; }
    void SetLoopCurrent(int v) { loopCurrent_ = v; }
    bool Paused() const { return paused_; }
    void SetPaused(bool v) { paused_ = v; }
    float TimeScaleCoef() const { return timeScaleCoef_; }
    void SetTimeScaleCoef(float v) { timeScaleCoef_ = v; }
    float InitialDelay() const { return initialDelay_; }

    bool Running() const { return active_ && !paused_; }
    float Progress() const { return counter_ / interval_; }
    float ProgressTotal() const { return static_cast<float>(loopCurrent_) / static_cast<float>(loopTotal_); }
    bool IsLastIncrease() const { return loopCurrent_ >= loopTotal_; }

    engine::Event<> OnComplete;
    engine::Event<> OnIncrease;
    engine::Event<> OnPause;
    engine::Event<> OnResume;
    engine::Event<> OnStart;
    engine::Event<> OnStop;

    /// Stores the settings, puts the timer under `transform` (it lives and dies with that object)
    /// and stops it.
    Timer& Set(engine::Transform* transform, float interval, int nbLoop, float initialDelay);
    void start(float additionnalDelay = 0);
    void Stop();
    void Pause();
    void Resume();
    void Push() { counter_ = interval_; }
    void Reset() { counter_ = 0; }
    void GotToRandom();
    void Activate() { active_ = true; }
    void CheckLoop();

    /// "Time 0.5/2, Loop Infinite".
    std::string ToString() const;

protected:
    void Update() override;

private:
    void CompleteLoop();

    float initialDelay_ = 0;
    bool active_ = false;
    bool blockCounter_ = false;
    float counter_ = 0;
    float interval_ = 0;
    bool isComplete_ = false;
    int loopTotal_ = 0;
    int loopCurrent_ = 0;
    bool paused_ = false;
    float timeScaleCoef_ = 0;
};

class SmoothCounter : public ZBBehaviour {
    ENGINE_TYPE(SmoothCounter, ZBBehaviour)
public:
    void Setup(float valueFinal, float intervalInit, Couple intervalLimit, Couple pitchLimit, int endSlowDuration);

    float Interval() const { return interval_; }
    void SetInterval(float v) { interval_ = v; }
    int Pitch() const { return pitch_; }
    void SetPitch(int v) { pitch_ = v; }
    float ProgressRatio() const { return progressRatio_; }
    void SetProgressRatio(float v) { progressRatio_ = v; }
    float Value() const { return value_; }
    void SetValue(float v) { value_ = v; }
    bool SpeedUp() const { return speedUp_; }
    /// True makes every later step the largest at the shortest interval.
    void SetSpeedUp(bool v) { speedUp_ = v; }

    engine::Event<> OnCountEnd;
    engine::Event<> OnCount;

protected:
    void Update() override;

private:
    Couple pitchLimit_;
    Couple intervalLimit_;
    float valueFinal_ = 0;
    float time_ = 0;
    int endSlowDuration_ = 0;
    float interval_ = 0;
    int pitch_ = 0;
    float progressRatio_ = 0;
    float value_ = 0;
    bool speedUp_ = false;
    bool setUp_ = false;  // idle until Setup
};

}  // namespace RUzevivur
