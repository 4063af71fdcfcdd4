#pragma once
// SteamAPI: the storefront facade that decides, from the game's state, which achievements the
// player has earned and which scores go to the leaderboards. The decisions are always made; this
// build has no storefront connection, so each decided achievement is handed to the GOG Galaxy
// facade (which does nothing until its platform is ready), written once as a debug line, and the
// Steam leaderboard operations do nothing.
//
// Leaderboards: "Best" + discipline + medal (BestMeleeCombo...) and "EndlessStage".

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "ids/AchievementId.h"
#include "ids/LeaderboardFilter.h"
#include "ids/MainStats.h"
#include "ids/MedalId.h"
#include "ids/TrophyId.h"

namespace Training {
class MissionState;
}

/// One downloaded row of a Steam leaderboard.
struct SteamScoreEntry {
    int globalRank = 0;
    std::string userName;
    std::string score;
    bool isCurrentUser = false;
};

/// A Steam leaderboard download's answer.
struct SteamDownloadResult {
    std::vector<SteamScoreEntry> scores;
    bool hasScores = false;  // whether a score list came at all
    bool error = false;
    std::string errorMessage;
};

/// A score that a training stop or the endless view would upload.
struct ScoreUpload {
    std::string board;
    int score = 0;
    bool operator==(const ScoreUpload&) const = default;
};

class SteamAPI {
public:
    SteamAPI() = delete;
    static constexpr const char* EndlessBoard = "EndlessStage";
    /// The lowest rank of a discipline whose training scores are uploaded.
    static constexpr int UploadRank = 4;

    /// "Best" + discipline + medal.
    static std::string BoardName(MainStats stat, MedalId medal);

    /// SubmitChildren, SubmitEndless, SubmitMedal, SubmitMisc and SubmitTrophies, in that order.
    static void SubmitAllAchievements();
    /// LostChildrenAllFound once every lost-child trophy is unlocked.
    static void SubmitChildren();
    /// Endless1..Endless6 from the endless stage index (20, 40 ... 120).
    static void SubmitEndless();
    static void SubmitEndless(int stageIndex);
    /// The training-medal achievements, from the training's medals (MedalHelper); nothing while
    /// the tutorial runs.
    static void SubmitMedal();
    /// BeatZazeNaked, OofRing, FishingPerfectSerie, BeatMamaMole and BeatSkullTrio.
    static void SubmitMisc();
    /// The namesake achievement of every unlocked trophy but the lost children.
    static void SubmitTrophies();
    /// Hands the achievement on (GalaxyAPI) and keeps it among the decided ones.
    static void UnlockAchievement(AchievementId id);

    /// The rules, without their effect: what each Submit... would unlock, in its order.
    static std::vector<AchievementId> ChildrenAchievements();
    static std::vector<AchievementId> EndlessAchievements(int stageIndex);
    /// nbOfRank(medal, grade): the number of disciplines whose medal has that grade or a higher one.
    static std::vector<AchievementId> MedalAchievements(const std::function<int(MedalId, int)>& nbOfRank);
    static std::vector<AchievementId> MiscAchievements();
    static std::vector<AchievementId> TrophyAchievements();
    /// The achievement named like the trophy, if any.
    static std::optional<AchievementId> NamesakeOf(TrophyId id);

    /// Another reader of the medal grades than the training's medals (empty: back to them).
    using MedalCount = std::function<int(MedalId, int)>;
    static void ProvideMedalCount(MedalCount count) { medalCount_ = std::move(count); }

    /// The three "Best" boards of a discipline with their scores, when its rank reaches
    /// UploadRank: combo bests as whole numbers (the fraction dropped), missions completed.
    static std::vector<ScoreUpload> TrainingScores(MainStats current, int rank, const Training::MissionState& missions);
    /// The training scores of the hero's discipline; written as "Try upload ..." lines only once
    /// the Steam client stands, which it never does in this build. Nothing is sent.
    static void UploadTrainingScore(MainStats current);
    /// Does nothing in this build.
    static void UploadEndless(int stageIndex);
    /// Does nothing in this build: the callback is never called.
    static void DownloadScore(const std::string& board, LeaderboardFilter filter,
                              std::function<void(const SteamDownloadResult&)> callback);

    /// Every achievement handed on in this run, each once.
    static const std::set<AchievementId>& Decided() { return decided_; }

private:
    static void unlockAll(const std::vector<AchievementId>& ids);
    static inline engine::RunVar<std::set<AchievementId>> decided_;
    static inline MedalCount medalCount_;  // wiring, not run state
};
