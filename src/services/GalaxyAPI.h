#pragma once
// GalaxyAPI: the GOG Galaxy facade the game calls to unlock achievements, upload scores and
// download leaderboard entries. Each operation acts only once the manager's platform has started
// and the user has signed in; nothing starts it in this build, so every call returns without
// effect and without a log line.

#include <string>

#include "ids/AchievementId.h"
#include "ids/LeaderboardFilter.h"
#include "ids/MainStats.h"

class GalaxyAPI {
public:
    GalaxyAPI() = delete;
    /// A GOG download asks this many entries.
    static constexpr int EntriesAsked = 9;

    static bool IsReady();
    static bool LeaderboardReady();
    static bool AchievementReady();
    static void UnlockAchievement(AchievementId id);
    /// Top: entries 0 to 8; Player: 0 before and 8 after the user; Friends: nothing is asked.
    static void DownloadScore(const std::string& board, LeaderboardFilter filter);
    static void UploadEndless(int stageIndex);
    /// The three "Best" boards of the discipline, when its rank is 4 or higher.
    static void UploadTrainingScore(MainStats current);
};
