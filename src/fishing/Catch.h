#pragma once
// Catch: the fish of the current bite. Its speed alternates between forcing runs at its full pull
// (away from the bank) and longer rests at up to a fifth of it in either direction, in periods of
// random length; the speed eases toward each period's target on the fixed step. It stays unseen
// in the water and shows itself only when the hero pulls it out.

#include "engine/core/Ref.h"
#include "engine/di/Injection.h"
#include "state/FishingData.h"
#include "library/Maths.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {
class Timer;
class ZBAnimation;
}  // namespace RUzevivur

namespace Fishing {

class Catch : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(Catch, RUzevivur::ZBBehaviour)
public:
    static constexpr float ForcingChanceMin = 10, ForcingChanceStep = 20, ForcingChanceMax = 100;
    static constexpr float FirstPeriodBonus = 30;
    static constexpr float BoltBonus = 100;
    static constexpr float FigureScale = 0.42f;

    /// Injection: the period timer (2 s, endless, on this object) and the fish's figure.
    void Init(engine::Ref<RUzevivur::Timer> timer, engine::Ref<RUzevivur::ZBAnimation> anim);

    CatchId Id() const { return id_; }
    const CatchDataStru& Data() const { return data_; }
    float Power() const { return data_.Power; }
    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }
    RUzevivur::Timer* PeriodTimer() const { return timer_.Get(); }

    float CurrSpeed = 0;
    float NextSpeed = 0;
    bool Forcing = false;
    float SpeedVariationRate() const { return speedVariationRate_; }
    float SpeedMalus() const { return speedMalus_; }
    int TimeForced() const { return timeForced_; }
    RUzevivur::ComplexRandom& ForcingChance() { return forcingChance_; }

    void Set(CatchId id, CatchDataStru data, float speedMalus);
    /// The end of the bite animation: the periods begin.
    void StartStruggle();
    /// Near the bank a fish that has forced at most once bolts at once.
    void CheckHasForced(float hookPos);
    void Stop();
    void Appear();
    void Disappear();
    /// One struggle period (also on every loop of the timer).
    void computeSpeed();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<RUzevivur::Timer> timer_;
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    CatchId id_ = CatchId::Red;
    CatchDataStru data_;
    float speedVariationRate_ = 0;
    float speedMalus_ = 1;
    int timeForced_ = 0;
    bool stepOn_ = false;
    bool subscribed_ = false;
    engine::Vector3 scaleOrigin_{1, 1, 1};
    RUzevivur::ComplexRandom forcingChance_{ForcingChanceMin, ForcingChanceStep, ForcingChanceMax};
};

}  // namespace Fishing
