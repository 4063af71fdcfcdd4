#pragma once
// AdNetwork: what the ads component asks of an ad network: start with the account's id, whether a
// placement has an ad ready, and show it. How a show ends comes back to the ads component
// (AdsManager::HandleUserEarnedReward, AdsManager::OnShowFinished). There is no ad network on the
// desktop: NoAdNetwork never has an ad ready and shows nothing.

#include <string>

enum class ShowResult { Finished, Skipped, Failed };

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void Initialize(const std::string& accountId) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
};

class NoAdNetwork final : public AdNetwork {
public:
    void Initialize(const std::string&) override {}
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string&) override {}
};
