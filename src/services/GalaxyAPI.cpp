/*
 * Checks that Galaxy is usable, then passes the game's achievement and leaderboard calls on.
 * Achievements go straight to the platform, scores and downloads through the manager's leaderboard
 * component. A call that finds the manager, its initialised flag or the needed component absent
 * returns silently. Downloaded entries do not come back here: the leaderboard component's events
 * announce them.
 */
#include "services/GalaxyAPI.h"

#include <cmath>

#include "engine/core/Log.h"
#include "library/GameStats.h"
#include "library/ProjectService.h"
#include "services/GalaxyManager.h"
#include "services/SteamAPI.h"
#include "state/MissionState.h"
#include "state/StatsRankHelper.h"

bool GalaxyAPI::IsReady() {
    GalaxyManager* m = GalaxyManager::Instance();
    return m && m->GalaxyFullyInitialized();
}

// IsReady comes first because it proves that Instance() is not null before it is dereferenced.
bool GalaxyAPI::LeaderboardReady() { return IsReady() && GalaxyManager::Instance()->Leaderboards(); }

bool GalaxyAPI::AchievementReady() { return IsReady() && GalaxyManager::Instance()->StatsAndAchievements(); }

void GalaxyAPI::UnlockAchievement(AchievementId id) {
    if (!AchievementReady()) return;
    GalaxyPlatform& p = GalaxyManager::Platform();
    // Setting comes before storing; when the set fails, the early return skips the store.
    if (std::string e = p.SetAchievement(std::string(engine::Str(id))); !e.empty()) {
        engine::Log::Warning("Could not set achievement " + std::string(engine::Str(id)) + " for reason " + e);
        return;
    }
    if (std::string e = p.StoreStatsAndAchievements(); !e.empty())
        engine::Log::Warning("Could not store statistics and achievements for reason " + e);
}

void GalaxyAPI::DownloadScore(const std::string& board, LeaderboardFilter filter) {
    if (!LeaderboardReady()) return;
    GalaxyLeaderboards* l = GalaxyManager::Instance()->Leaderboards();
    switch (filter) {
        // Both ends count, so nine entries are 0 to 8.
        case LeaderboardFilter::Top: l->RequestLeaderboardEntriesGlobal(board, 0, EntriesAsked - 1); break;
        case LeaderboardFilter::Player:
            l->RequestLeaderboardEntriesAroundUser(board, 0, EntriesAsked - 1, GalaxyManager::MyGalaxyID());
            break;
        case LeaderboardFilter::Friends: break;  // nothing is asked: the list keeps waiting
    }
}

void GalaxyAPI::UploadEndless(int stageIndex) {
    if (!LeaderboardReady()) return;
    GalaxyManager::Instance()->Leaderboards()->SetLeaderboardScore(SteamAPI::EndlessBoard, stageIndex, false);
}

void GalaxyAPI::UploadTrainingScore(MainStats current) {
    if (!LeaderboardReady()) return;
    Training::MissionState* missions = RUzevivur::ProjectService<Training::MissionState>();
    // The scores are computed from the mission state, so without it nothing is uploaded.
    if (!missions) return;
    for (const ScoreUpload& s : SteamAPI::TrainingScores(current, StatsRankHelper::Rank(current), *missions))
        GalaxyManager::Instance()->Leaderboards()->SetLeaderboardScore(s.board, s.score, false);
}
