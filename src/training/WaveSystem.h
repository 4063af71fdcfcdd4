#pragma once
// WaveSystem: the timed wave scheduler of the melee and defense drills. It draws the next wave
// type from the pool, repeats it for its loops, and drives each pass with the drill's timer: one
// spawn per interval, the interval shrinking along the drill's curve as the combo grows. The drill
// supplies the spawn method of each type; the system only times the calls.

#include <optional>
#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "library/Timer.h"
#include "library/ZBExtAnimationCurve.h"
#include "presentation/Sfx.h"
#include "training/ProgressManager.h"
#include "training/WaveData.h"

namespace Training {

template <typename T>
class WaveSystem {
public:
    WaveSystem(ProgressManager& progress, RUzevivur::Timer& timer, const engine::AnimationCurve& intervalCurve)
        : progress_(&progress), timer_(&timer), intervalCurve_(intervalCurve) {}
    ~WaveSystem() { unsubscribe(); }
    WaveSystem(const WaveSystem&) = delete;
    WaveSystem& operator=(const WaveSystem&) = delete;

    void SetupInterval(int endCombo, float baseInterval, float minInterval) {
        endCombo_ = endCombo;
        baseInterval_ = baseInterval;
        minInterval_ = minInterval;
    }

    void Start() {
        unsubscribe();
        if (RUzevivur::Timer* t = timer_.Get()) {
            increaseToken_ = t->OnIncrease.Add([this] { onTimerIncrease(); });
            completeToken_ = t->OnComplete.Add([this] { onTimerComplete(); });
        }
        createWave(true, false);
    }
    /// No more spawns; the current wave, its passes left and the bag stay.
    void Stop() {
        if (RUzevivur::Timer* t = timer_.Get()) t->Stop();
        unsubscribe();
    }
    /// After a miss: the next pass of the current type when passes remain, else a new draw (the
    /// same type again with `redoSameWave`), after the progress keeper's pause.
    void Reset(bool redoSameWave) {
        if (RUzevivur::Timer* t = timer_.Get()) t->Stop();
        createWave(true, redoSameWave);
    }

    WavePool<T>& Pool() { return pool_; }
    T WaveType() const { return waveType_; }
    WaveData* Data() const { return data_.Get(); }
    const ProjDataStru* CurrProjData() const { return currProjData_; }
    float Interval() const { return interval_; }
    int LoopLeft() const { return loopLeft_; }
    /// The delay the last pass was set up with (before its first interval).
    float LastDelay() const { return lastDelay_; }

    engine::Event<> NewWaveCreated;
    engine::Event<> WaveCreated;

    /// The spawn interval at the current combo for the current type, with a fresh random share.
    void computeInterval() {
        const float c = RUzevivur::ZBExtAnimationCurve::Get(intervalCurve_, static_cast<float>(progress_->Combo()),
                                                            static_cast<float>(endCombo_), baseInterval_, minInterval_,
                                                            "", 0);
        const float b = c * (data_ ? data_->IntervalCoef : 0.f);
        interval_ = b + engine::Random::Range(0.f, b * (data_ ? data_->IntervalRandRatio : 0.f));
        if (data_ && data_->IntervalMin != -1 && interval_ < data_->IntervalMin) interval_ = data_->IntervalMin;
        if (data_ && data_->IntervalMax != -1 && interval_ > data_->IntervalMax) interval_ = data_->IntervalMax;
    }

private:
    void createWave(bool init, bool redoSameWave) {
        if (init) pool_.SetEligible(init);
        float delay = 0;
        if (loopLeft_ != 0) {
            if (data_) delay = data_->DelayOnLoop;
            --loopLeft_;
        } else {
            delay = data_ ? data_->DelayEnd : 0.f;
            if (!(redoSameWave && data_)) waveType_ = pool_.DrawNext();
            data_ = dynamic_cast<WaveData*>(pool_.Get(waveType_));
            if (!data_) throw std::logic_error("WaveSystem: the pool holds a wave type that is no WaveData");
            loopLeft_ = data_->Loop.GetRand(progress_->Combo());
            NewWaveCreated.Invoke();
            playSound(data_->SfxNewWaveCreated, init);
            delay += data_->DelayStart;
        }
        computeInterval();
        currProjData_ = data_->getRandProj();
        WaveCreated.Invoke();
        playSound(data_->SfxWaveCreated, init);
        if (init) delay += progress_->InitDelayByComboReached();
        lastDelay_ = delay;
        if (RUzevivur::Timer* t = timer_.Get()) {
            engine::Transform* parent = t->GetTransform().Parent();
            t->Set(parent, interval_, data_->Length.GetRand(progress_->Combo()), delay);
            t->start(0);
        }
    }

    void onTimerIncrease() {
        computeInterval();
        if (RUzevivur::Timer* t = timer_.Get()) t->SetInterval(interval_);
        if (data_ && data_->SpawnMethod()) data_->SpawnMethod()();
        if (data_) playSound(data_->SfxSpawn, false);
    }
    void onTimerComplete() { createWave(false, false); }

    void playSound(const std::string& sfx, bool init) {
        if (sfx.empty()) return;
        Sfx::Play(sfx, 1, std::nullopt, init ? progress_->InitDelayByComboReached() : 0.f);
    }

    void unsubscribe() {
        if (RUzevivur::Timer* t = timer_.Get()) {
            if (increaseToken_) t->OnIncrease.Remove(*increaseToken_);
            if (completeToken_) t->OnComplete.Remove(*completeToken_);
        }
        increaseToken_.reset();
        completeToken_.reset();
    }

    engine::ServiceRef<ProgressManager> progress_;
    engine::Ref<RUzevivur::Timer> timer_;
    engine::AnimationCurve intervalCurve_;
    int endCombo_ = 400;
    float baseInterval_ = 0;
    float minInterval_ = 0;
    float interval_ = 0;
    int loopLeft_ = 0;
    float lastDelay_ = 0;
    WavePool<T> pool_;
    T waveType_{};
    engine::ServiceRef<WaveData> data_;
    const ProjDataStru* currProjData_ = nullptr;
    std::optional<engine::EventToken> increaseToken_;
    std::optional<engine::EventToken> completeToken_;
};

}  // namespace Training
