// Ads: the interstitials' pace in unpaused game time, the rewarded ad's single payment, and the
// training offer's reward. Both networks are absent on the desktop; a test network that is ready
// shows what the component would do with one.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AdsTraning.h"

namespace {

class ReadyNetwork final : public AdNetwork {
public:
    std::vector<std::string>* shows;
    bool ready = true;
    explicit ReadyNetwork(std::vector<std::string>* s) : shows(s) {}
    void Initialize(const std::string&) override {}
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string& placement) override { shows->push_back(placement); }
};

struct Ads {
    engine::testing::Harness h{{.frameTime = 0.25f}};
    std::vector<std::string> shows;
    AdsManager* ads = nullptr;
    explicit Ads(bool firstReady = false, bool secondReady = true) {
        engine::SceneObject* o = engine::SceneObject::Create("AdsManager");
        o->SetActive(false);
        ads = o->AddComponent<AdsManager>();
        auto first = std::make_unique<ReadyNetwork>(&shows);
        first->ready = firstReady;
        auto second = std::make_unique<ReadyNetwork>(&shows);
        second->ready = secondReady;
        ads->SetNetworks(std::move(first), std::move(second));
        o->SetActive(true);
        h.Step();
    }
};

TEST(Ads, DesktopNetworksShowNothing) {
    engine::testing::Harness h{{.frameTime = 0.25f}};
    auto* ads = engine::SceneObject::Create("AdsManager")->AddComponent<AdsManager>();
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_TRUE(ads->appId.empty() && ads->gameId.empty() && ads->interstitialUnitId.empty());
    h.StepSeconds(60);
    bool paid = false;
    ads->ShowInterAds();
    ads->ShowAds([&] { paid = true; });
    EXPECT_FALSE(paid);
    EXPECT_EQ(ads->TimeCount(), 0);  // the attempt reset the pace all the same
}

TEST(Ads, InterstitialsArePacedByUnpausedGameTime) {
    // Each row: seconds run unpaused, then seconds run paused, then one interstitial asked; whether
    // it shows. The count starts when the component comes up (a frame before the first row).
    struct Row {
        float run, paused;
        bool shows;
    };
    const Row rows[] = {
        {10, 0, false},    // 10.25 s
        {38, 0, false},    // 48.25 s: an early ask changes nothing
        {2, 0, true},      // 50.25 s
        {20, 100, false},  // paused time does not count: 20 s since the last attempt
        {30, 0, true},     // 50 s of unpaused time
        {0, 0, false},     // two results in a row show one ad
        {50, 0, true},
    };
    Ads a;
    int i = 0;
    for (const Row& r : rows) {
        a.h.StepSeconds(r.run);
        engine::Time::SetTimeScale(0);
        a.h.StepSeconds(r.paused);
        engine::Time::SetTimeScale(1);
        const size_t shown = a.shows.size();
        a.ads->ShowInterAds();
        EXPECT_EQ(a.shows.size() > shown, r.shows) << "row " << i;
        if (r.shows) {
            EXPECT_EQ(a.shows.back(), AdsManager::PlacementVideo);
            EXPECT_EQ(a.ads->TimeCount(), 0) << "row " << i;
        }
        ++i;
    }
}

TEST(Ads, TheFirstNetworksInterstitialShowsOnceThenTheSecondStandsIn) {
    Ads a(true, true);
    a.h.StepSeconds(50);
    a.ads->ShowInterAds();
    a.h.StepSeconds(50);
    a.ads->ShowInterAds();
    EXPECT_EQ(a.shows, (std::vector<std::string>{AdsManager::PlacementInterstitial, AdsManager::PlacementVideo}));
}

TEST(Ads, OnlyAFinishedRewardedVideoPaysAndOnlyOnce) {
    Ads a;
    int paid = 0;
    a.ads->ShowAds([&] { ++paid; });
    EXPECT_EQ(a.shows, std::vector<std::string>{AdsManager::PlacementRewardedVideo});
    a.ads->OnShowFinished(AdsManager::PlacementVideo, ShowResult::Finished);  // an interstitial's end
    a.ads->OnShowFinished(AdsManager::PlacementRewardedVideo, ShowResult::Skipped);
    a.ads->OnShowFinished(AdsManager::PlacementRewardedVideo, ShowResult::Failed);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(a.ads->HasReward());
    a.ads->OnShowFinished(AdsManager::PlacementRewardedVideo, ShowResult::Finished);
    a.ads->OnShowFinished(AdsManager::PlacementRewardedVideo, ShowResult::Finished);
    a.ads->HandleUserEarnedReward();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(a.ads->HasReward());
}

TEST(Ads, TheTrainingOfferPaysItsDrawnLevelsOnlyToAnOfferThatStillExists) {
    Ads a;
    engine::SceneObject* panel = engine::SceneObject::Create("Result");
    auto* text = engine::SceneObject::Create("TxtReward", panel)->AddComponent<engine::Text>();
    auto* offer = panel->AddComponent<AdsTraning>();
    offer->_txtReward = text;
    for (int n = 0; n < 50; ++n) {
        offer->SetMaxScore(30);
        EXPECT_GE(offer->Reward(), 3);
        EXPECT_LE(offer->Reward(), 6);
        EXPECT_EQ(text->GetText(), "+" + std::to_string(offer->Reward()) + " lv");
    }
    offer->SetMaxScore(0);
    EXPECT_EQ(offer->Reward(), 0);
    offer->SetMaxScore(25);  // 2.5 to 5
    std::vector<int> got;
    offer->SetEvent([&](int levels) { got.push_back(levels); });
    offer->OnClickShowAds();
    a.ads->OnShowFinished(AdsManager::PlacementRewardedVideo, ShowResult::Finished);
    EXPECT_EQ(got, std::vector<int>{offer->Reward()});

    // The scene goes before the ad pays: the reward reaches nobody.
    offer->OnClickShowAds();
    engine::World::Current().Destroy(panel);
    a.h.Step();
    a.ads->OnShowFinished(AdsManager::PlacementRewardedVideo, ShowResult::Finished);
    EXPECT_EQ(got.size(), 1u);
}

}  // namespace
