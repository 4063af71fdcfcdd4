/*
 * Shows interstitial and rewarded ads through two networks, turning to the second when the first
 * has nothing requested or ready. ShowAds stores the reward callback, and a later report of how
 * the show ended pays it out through payReward. SetNetworks has to come before Start, which
 * initializes both networks and fills an empty place with one that shows nothing.
 */
#include "services/AdsManager.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

ENGINE_REGISTER(AdsManager)

void AdsManager::Reflect(engine::TypeBuilder<AdsManager>& t) {
    t.Field("appId", &AdsManager::appId)
        .Field("interstitialUnitId", &AdsManager::interstitialUnitId)
        .Field("rewardedUnitId", &AdsManager::rewardedUnitId)
        .Field("gameId", &AdsManager::gameId);
}

void AdsManager::SetNetworks(std::unique_ptr<AdNetwork> first, std::unique_ptr<AdNetwork> second) {
    first_ = std::move(first);
    second_ = std::move(second);
}

void AdsManager::Awake() {
    // The first to awake becomes the shared instance and is kept across scenes; a later one leaves
    // it in place.
    if (!instance_.Value().Get()) {
        instance_.Value() = engine::Ref<AdsManager>(this);
        engine::World::Current().MarkPersistent(Owner());
    }
}

void AdsManager::OnDestroy() {
    // A duplicate's end must not clear the reference to the registered one.
    if (instance_.Value().Get() == this) instance_.Value() = engine::Ref<AdsManager>();
}

void AdsManager::Start() {
    if (!first_) first_ = std::make_unique<NoAdNetwork>();
    if (!second_) second_ = std::make_unique<NoAdNetwork>();
    first_->Initialize(appId);
    RequestInterstitial();
    second_->Initialize(gameId);
    RequestRewardBasedVideo();
}

void AdsManager::Update() { _timeCount += engine::Time::DeltaTime(); }

// A request makes the ad available to show once; the network tells when it has loaded.
void AdsManager::RequestInterstitial() { interstitialRequested_ = true; }

void AdsManager::RequestRewardBasedVideo() { rewardedRequested_ = true; }

void AdsManager::ShowInterAds() {
    if (_timeCount < InterstitialPace) return;
    _timeCount = 0;  // the pace starts again whether an ad shows or not
    if (interstitialRequested_ && first_ && first_->IsReady(PlacementInterstitial)) {
        interstitialRequested_ = false;  // never requested again once shown
        first_->Show(PlacementInterstitial);
    } else if (second_ && second_->IsReady(PlacementVideo)) {
        second_->Show(PlacementVideo);
    }
}

void AdsManager::ShowAds(std::function<void()> callback) {
    // Replaces a callback still waiting, so at most one reward is owed.
    _rewardAds = std::move(callback);
    if (rewardedRequested_ && first_ && first_->IsReady(PlacementRewarded)) {
        rewardedRequested_ = false;
        first_->Show(PlacementRewarded);
    } else if (second_ && second_->IsReady(PlacementRewardedVideo)) {
        second_->Show(PlacementRewardedVideo);
    }
}

void AdsManager::payReward() {
    // Taken out before it runs: one payment per request, even if the reward asks for another ad.
    std::function<void()> reward = std::move(_rewardAds);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    _rewardAds = nullptr;
    if (reward) reward();
}

void AdsManager::HandleUserEarnedReward() { payReward(); }

void AdsManager::OnShowFinished(const std::string& placement, ShowResult result) {
    // Only a finished show pays, not a skipped or failed one. PlacementRewarded pays nothing here:
    // its reward comes through HandleUserEarnedReward.
    if (result == ShowResult::Finished && placement == PlacementRewardedVideo) payReward();
}
