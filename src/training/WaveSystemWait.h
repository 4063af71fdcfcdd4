#pragma once
// WaveSystemWait: the waiting wave scheduler of the range and magic drills. It puts a wave on the
// field through the type's spawn method, keeps the members the drill registers, and once they are
// all gone waits a short fixed time and starts the next. At most one wave is pending at a time:
// every scheduling cancels the previous one (the shared id "TweenDelayedCallSpawn").

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "training/ProgressManager.h"
#include "training/WaveData.h"

namespace Training {

template <typename T, typename U>
class WaveSystemWait : public engine::Service {
public:
    static constexpr const char* TweenDelayedCallSpawn = "TweenDelayedCallSpawn";

    /// Room for the members of the busiest wave (a range burst with its coins holds about twenty).
    static constexpr size_t MemberRoom = 32;

    WaveSystemWait(ProgressManager& progress, float waitingTime) : progress_(&progress), waitingTime_(waitingTime) {
        members_.reserve(MemberRoom);
    }
    ~WaveSystemWait() { Stop(); }
    WaveSystemWait(const WaveSystemWait&) = delete;
    WaveSystemWait& operator=(const WaveSystemWait&) = delete;

    /// The first wave after the progress keeper's pause (also after a miss, once the field is clear).
    void Start() { callWave(true); }
    /// Cancels the pending wave; the members, the type and the bag stay.
    void Stop() { engine::Tweens::Kill(TweenDelayedCallSpawn); }
    void AddMember(U* member) { members_.emplace_back(member); }
    /// Room for `n` members, made ahead of play.
    void ReserveMembers(size_t n) { members_.reserve(n); }
    void RemoveMember(U* member) {
        auto it = std::find_if(members_.begin(), members_.end(), [member](const engine::Ref<U>& m) { return m.Get() == member; });
        if (it != members_.end()) members_.erase(it);
    }
    /// False while members remain; when none is left, schedules the next wave and answers true.
    /// A member destroyed without being removed no longer holds the wave.
    bool CheckWaveComplete() {
        std::erase_if(members_, [](const engine::Ref<U>& m) { return !m; });
        if (!members_.empty()) return false;
        callWave(false);
        return true;
    }
    void Continue() { callWave(false); }
    void ForceNextWave() { callWave(false); }

    WavePool<T>& Pool() { return pool_; }
    T WaveType() const { return waveType_; }
    const std::vector<engine::Ref<U>>& Members() const { return members_; }
    float WaitingTime() const { return waitingTime_; }

    engine::Event<> CreatedWave;

private:
    void callWave(bool init) {
        engine::Tweens::Kill(TweenDelayedCallSpawn);
        pool_.SetEligible(init);
        const float delay = waitingTime_ + (init ? progress_->InitDelayByComboReached() : 0.f);
        // The scheduler kills its pending call when it goes (~WaveSystemWait), so the call never
        // outlives it: a plain pointer, which fits the callable's own room (a ServiceRef did not,
        // and every miss and every cleared wave made one).
        engine::Tweens::DelayedCall(delay, [this] { createWave(); }).SetId(TweenDelayedCallSpawn);
    }
    void createWave() {
        members_.clear();
        waveType_ = pool_.DrawNext();
        auto* data = dynamic_cast<WaveDataWait*>(pool_.Get(waveType_));
        if (!data) throw std::logic_error("WaveSystemWait: the pool holds a wave type that is no WaveDataWait");
        if (data->SpawnMethod()) data->SpawnMethod()();
        CreatedWave.Invoke();
    }

    engine::ServiceRef<ProgressManager> progress_;
    float waitingTime_;
    std::vector<engine::Ref<U>> members_;
    T waveType_{};
    WavePool<T> pool_;
};

}  // namespace Training
