/*
 * Separates the manager's code from the store library, so the same calls run with or without one.
 * A returned text covers only the request itself; sign-in outcomes and leaderboard answers are
 * delivered through the On... methods of the manager and its leaderboard component.
 */
#pragma once
// GalaxyPlatform: what the GOG Galaxy facade asks of its platform. A call that fails answers its
// reason (an empty text means done). This build carries no GOG Galaxy platform: the one
// implementation, NoGalaxyPlatform, fails every call and contacts nothing.

#include <cstdint>
#include <string>

struct GalaxyLeaderboardEntry {
    unsigned int rank = 0;
    int score = 0;
    std::uint64_t userId = 0;
};

class GalaxyPlatform {
public:
    // Must be virtual: the manager owns and deletes implementations through a pointer to this
    // base.
    virtual ~GalaxyPlatform() = default;
    virtual std::string Init(const std::string& clientId, const std::string& clientSecret) = 0;
    virtual std::string SignIn() = 0;
    // There are two results: the returned text tells whether the question could be answered, and
    // the reference carries the reply, which counts only when the text is empty.
    virtual std::string IsSignedIn(bool& answer) = 0;
    virtual std::string IsLoggedOn(bool& answer) = 0;
    virtual std::string SetAchievement(const std::string& key) = 0;
    virtual std::string StoreStatsAndAchievements() = 0;
    virtual std::string RequestLeaderboards() = 0;
    virtual std::string RequestLeaderboardEntriesGlobal(const std::string& name, int first, int last) = 0;
    virtual std::string RequestLeaderboardEntriesAroundUser(const std::string& name, int before, int after,
                                                            std::uint64_t user) = 0;
    // The index runs from 0 to one less than the count given with the entries answer.
    virtual std::string GetRequestedLeaderboardEntry(int index, GalaxyLeaderboardEntry& entry) = 0;
    virtual std::string SetLeaderboardScore(const std::string& name, int score, bool forceUpdate) = 0;
    virtual std::string FriendPersonaName(std::uint64_t user, std::string& name) = 0;
};

class NoGalaxyPlatform final : public GalaxyPlatform {
public:
    // Must not be empty, since an empty text would make every call below read as done.
    static constexpr const char* Reason = "no GOG Galaxy platform in this build";
    std::string Init(const std::string&, const std::string&) override { return Reason; }
    std::string SignIn() override { return Reason; }
    // The comma expression sets the answer to false first, then returns the reason.
    std::string IsSignedIn(bool& a) override { return a = false, Reason; }
    std::string IsLoggedOn(bool& a) override { return a = false, Reason; }
    std::string SetAchievement(const std::string&) override { return Reason; }
    std::string StoreStatsAndAchievements() override { return Reason; }
    std::string RequestLeaderboards() override { return Reason; }
    std::string RequestLeaderboardEntriesGlobal(const std::string&, int, int) override { return Reason; }
    std::string RequestLeaderboardEntriesAroundUser(const std::string&, int, int, std::uint64_t) override { return Reason; }
    std::string GetRequestedLeaderboardEntry(int, GalaxyLeaderboardEntry&) override { return Reason; }
    std::string SetLeaderboardScore(const std::string&, int, bool) override { return Reason; }
    std::string FriendPersonaName(std::uint64_t, std::string&) override { return Reason; }
};
