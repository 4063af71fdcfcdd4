#pragma once
// AdsManager: interstitial ads between scenes, paced to at most one per 50 seconds of game time,
// and rewarded ads that the player asks for. The first network serves an interstitial and a
// rewarded ad; the second serves the placements "video" and "rewardedVideo" and stands in when
// the first has nothing loaded. On the desktop both are NoAdNetwork: nothing is ever shown.
//
// Only a rewarded placement pays, once per request: the stored reward is dropped after it has
// run. The device report of the mobile game is not made: nothing about the device leaves it.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "services/AdNetwork.h"

class AdsManager : public engine::Component {
    ENGINE_TYPE(AdsManager, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<AdsManager>& t);
    static constexpr float InterstitialPace = 50;
    static constexpr const char* PlacementInterstitial = "interstitial";
    static constexpr const char* PlacementRewarded = "rewarded";
    static constexpr const char* PlacementVideo = "video";
    static constexpr const char* PlacementRewardedVideo = "rewardedVideo";

    static AdsManager* Instance() { return instance_.Value().Get(); }

    /// The account values of the two networks: configuration, empty in this build.
    std::string appId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string gameId;

    /// The two networks (NoAdNetwork unless others are given before the component starts).
    void SetNetworks(std::unique_ptr<AdNetwork> first, std::unique_ptr<AdNetwork> second);

    /// An interstitial when 50 s of game time have passed since the last attempt.
    void ShowInterAds();
    /// A rewarded ad; the callback runs once, when the ad pays.
    void ShowAds(std::function<void()> callback);
    void RequestInterstitial();
    void RequestRewardBasedVideo();

    /// The first network's rewarded ad paid.
    void HandleUserEarnedReward();
    /// The second network finished a show of a placement.
    void OnShowFinished(const std::string& placement, ShowResult result);

    float TimeCount() const { return _timeCount; }
    bool HasReward() const { return static_cast<bool>(_rewardAds); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void payReward();

    std::unique_ptr<AdNetwork> first_;
    std::unique_ptr<AdNetwork> second_;
    bool interstitialRequested_ = false;
    bool rewardedRequested_ = false;
    std::function<void()> _rewardAds;
    float _timeCount = 0;
    static inline engine::RunVar<engine::Ref<AdsManager>> instance_;
};
