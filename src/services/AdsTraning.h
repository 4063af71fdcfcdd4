#pragma once
// AdsTraning: the rewarded-ad offer of the training result: watch an ad to add extra stat levels
// to the run's gain. The reward is drawn at each training start from the trained stat's value.
// It reaches the training scene only while the offer's object still exists.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class AdsTraning : public engine::Component {
    ENGINE_TYPE(AdsTraning, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<AdsTraning>& t);

    engine::Ref<engine::Text> _txtReward;

    void SetEvent(std::function<void(int)> callback) { _callback = std::move(callback); }
    /// A whole number drawn between score / 10 and score / 5, halves to even, shown as "+N lv".
    void SetMaxScore(float score);
    void OnClickShowAds();
    int Reward() const { return _reward; }

private:
    int _reward = 0;
    std::function<void(int)> _callback;
};
