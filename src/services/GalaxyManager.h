#pragma once
// GalaxyManager: the GOG Galaxy connection (credentials, start-up, sign-in) and its feature
// components, one per run. GalaxyLeaderboards issues the leaderboard requests and announces their
// answers, which the leaderboard overlay's score list hears. The credentials are configuration and
// empty in this build; they are never written to the log.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "services/GalaxyPlatform.h"

class GalaxyStatsAndAchievements : public engine::Component {
    ENGINE_TYPE(GalaxyStatsAndAchievements, engine::Component)
};
class GalaxyFriends : public engine::Component {
    ENGINE_TYPE(GalaxyFriends, engine::Component)
public:
    /// The persona name of a user, or empty when the platform cannot tell.
    std::string GetFriendPersonaName(std::uint64_t user);
};
class GalaxyStorage : public engine::Component {
    ENGINE_TYPE(GalaxyStorage, engine::Component)
};

class GalaxyLeaderboards : public engine::Component {
    ENGINE_TYPE(GalaxyLeaderboards, engine::Component)
public:
    /// The entries of the last download.
    static std::vector<GalaxyLeaderboardEntry>& LeaderboardEntries() { return leaderboardEntries_; }
    /// Raised after an entries answer has filled LeaderboardEntries, and after a failed one.
    static engine::Event<>& EntriesRetrieved() { return entriesRetrieved_; }
    static engine::Event<>& EntriesFailed() { return entriesFailed_; }

    void RequestLeaderboardEntriesGlobal(const std::string& name, int first, int last);
    void RequestLeaderboardEntriesAroundUser(const std::string& name, int before, int after, std::uint64_t user);
    void SetLeaderboardScore(const std::string& name, int score, bool forceUpdate);

    /// The platform's answers (its listeners).
    void OnLeaderboardsRetrieveSuccess();
    void OnLeaderboardsRetrieveFailure(const std::string& reason);
    void OnLeaderboardEntriesRetrieveSuccess(const std::string& name, int count);
    void OnLeaderboardEntriesRetrieveFailure(const std::string& name, const std::string& reason);
    void OnLeaderboardScoreUpdateSuccess(const std::string& name, int score, int oldRank, int newRank);
    void OnLeaderboardScoreUpdateFailure(const std::string& name, int score, const std::string& reason);

    bool retrieved = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening_ = false;
    static inline engine::RunVar<std::vector<GalaxyLeaderboardEntry>> leaderboardEntries_;
    static inline engine::RunVar<engine::Event<>> entriesRetrieved_;
    static inline engine::RunVar<engine::Event<>> entriesFailed_;
};

class GalaxyManager : public engine::Component {
    ENGINE_TYPE(GalaxyManager, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<GalaxyManager>& t);
    static GalaxyManager* Instance() { return instance_.Value().Get(); }
    static std::uint64_t MyGalaxyID() { return myGalaxyID_; }

    /// The platform the manager speaks to; the no-platform one unless another is given.
    static GalaxyPlatform& Platform();
    static void SetPlatform(std::unique_ptr<GalaxyPlatform> platform);

    std::string clientID;
    std::string clientSecret;

    bool GalaxyFullyInitialized() const { return galaxyFullyInitialized_; }
    void SetGalaxyFullyInitialized(bool v) { galaxyFullyInitialized_ = v; }
    GalaxyStatsAndAchievements* StatsAndAchievements() const { return stats_.Get(); }
    GalaxyLeaderboards* Leaderboards() const { return leaderboards_.Get(); }
    GalaxyFriends* Friends() const { return friends_.Get(); }
    GalaxyStorage* Storage() const { return storage_.Get(); }

    void Init();
    void SignIn();
    bool IsSignedIn(bool silent = false);
    bool IsLoggedOn(bool silent = false);
    void ListenersInit() { authListening_ = true; }
    void ListenersDispose() { authListening_ = false; }

    void StartStatsAndAchievements();
    void StartFriends();
    void StartLeaderboards();
    void StartStorage();
    void ShutdownStatsAndAchievements();
    void ShutdownFriends();
    void ShutdownLeaderboards();
    void ShutdownStorage();

    /// The sign-in listener's answers.
    void OnAuthSuccess(std::uint64_t user);
    void OnAuthFailure(const std::string& reason);
    void OnAuthLost();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <typename T>
    void start(engine::Ref<T>& slot);
    template <typename T>
    void shutdown(engine::Ref<T>& slot);

    bool galaxyFullyInitialized_ = false;
    bool authListening_ = false;
    engine::Ref<GalaxyStatsAndAchievements> stats_;
    engine::Ref<GalaxyLeaderboards> leaderboards_;
    engine::Ref<GalaxyFriends> friends_;
    engine::Ref<GalaxyStorage> storage_;
    static inline engine::RunVar<engine::Ref<GalaxyManager>> instance_;
    static inline engine::RunVar<std::uint64_t> myGalaxyID_{0};
};
