/*
 * Works out earned achievements and training scores from the game's state. The rule functions only
 * return lists, and each Submit... passes its list through unlockAll to UnlockAchievement, where
 * the trophy and state hooks registered above the methods also arrive. UnlockAchievement records
 * the id in a set kept for the run and hands it to GalaxyAPI. Scores take a separate path, from
 * TrainingScores or the endless stage index to log lines.
 */
#include "services/SteamAPI.h"

#include <cmath>

#include "ids/NpcId.h"
#include "library/GameStats.h"
#include "library/ProjectService.h"
#include "services/GalaxyAPI.h"
#include "services/ServicesLog.h"
#include "services/SteamManager.h"
#include "state/EndlessState.h"
#include "state/GameStatsHelper.h"
#include "state/MedalHelper.h"
#include "state/MissionState.h"
#include "state/StatsRankHelper.h"
#include "state/StorefrontHook.h"
#include "state/Trophy.h"
#include "state/Tutorial.h"

using RUzevivur::GameStats;

namespace {
// Every trophy unlock request hands the trophy's namesake achievement on.
const bool kTrophyHandOver = (Trophy::ProvideAchievementHandOver([](TrophyId id) {
                                  // A trophy without an achievement of the same name is passed
                                  // over here.
                                  if (std::optional<AchievementId> a = SteamAPI::NamesakeOf(id))
                                      SteamAPI::UnlockAchievement(*a);
                              }),
                              true);
// The states' own achievements (the complete museum) come through the storefront hook.
const bool kStateHandOver = (StorefrontHook::ProvideAchievementUnlock(&SteamAPI::UnlockAchievement), true);

// This order is also the order of the boards that TrainingScores returns, and MedalAchievements
// goes through the same three for its all-medals rule.
constexpr MedalId Medals[] = {MedalId::Combo, MedalId::ComboStar, MedalId::Mission};
}  // namespace

// UploadTrainingScore cuts the four letters of "Best" off again by position, so the prefix and
// that cut must change together.
std::string SteamAPI::BoardName(MainStats stat, MedalId medal) {
    return "Best" + std::string(engine::Str(stat)) + std::string(engine::Str(medal));
}

void SteamAPI::SubmitAllAchievements() {
    SubmitChildren();
    SubmitEndless();
    SubmitMedal();
    SubmitMisc();
    SubmitTrophies();
}

std::vector<AchievementId> SteamAPI::ChildrenAchievements() {
    // A single lost child still locked empties the answer: there is no partial reward.
    for (TrophyId id : engine::EnumValues<TrophyId>())
        if (Trophy::IsLostChild(id) && !Trophy::IsUnlocked(id)) return {};
    return {AchievementId::LostChildrenAllFound};
}

void SteamAPI::SubmitChildren() { unlockAll(ChildrenAchievements()); }

std::vector<AchievementId> SteamAPI::EndlessAchievements(int stageIndex) {
    static constexpr AchievementId Endless[] = {AchievementId::Endless1, AchievementId::Endless2,
                                                AchievementId::Endless3, AchievementId::Endless4,
                                                AchievementId::Endless5, AchievementId::Endless6};
    std::vector<AchievementId> out;
    // The thresholds add up, so a player gets the earlier achievements together with the latest.
    // Stage 45 passes 20 and 40 and gives Endless1 and Endless2; stage 19 gives none.
    for (int i = 0; i < 6; ++i)
        if (stageIndex >= 20 * (i + 1)) out.push_back(Endless[i]);
    return out;
}

void SteamAPI::SubmitEndless() {
    // Without a run's endless state (no project container) there is nothing to decide from.
    if (EndlessState* endless = RUzevivur::ProjectService<EndlessState>())
        SubmitEndless(endless->StageIndex());
}

void SteamAPI::SubmitEndless(int stageIndex) { unlockAll(EndlessAchievements(stageIndex)); }

std::vector<AchievementId> SteamAPI::MedalAchievements(const std::function<int(MedalId, int)>& nbOfRank) {
    std::vector<AchievementId> out;
    // Grades 1 to 6 map onto consecutive ids by arithmetic: grade 3 gives TrainingCombo1 + 2. The
    // six combo ids must therefore stay adjacent and in grade order in the enum. Three disciplines
    // at a grade are enough, and because nbOfRank counts higher grades too, reaching grade 3 also
    // earns grades 1 and 2.
    for (int r = 1; r <= 6; ++r)
        if (nbOfRank(MedalId::Combo, r) >= 3)
            out.push_back(static_cast<AchievementId>(static_cast<int>(AchievementId::TrainingCombo1) + r - 1));
    bool all = true;
    // Each of the three medals needs grade 6 in at least five disciplines. After the first medal
    // that falls short, the && no longer calls nbOfRank.
    for (MedalId m : Medals) all = all && nbOfRank(m, 6) >= 5;
    if (all) out.push_back(AchievementId::TrainingAllMedal);
    return out;
}

void SteamAPI::SubmitMedal() {
    if (Tutorial::Running()) return;
    // The helper is wrapped in a MedalCount so that both branches of the choice have the same
    // type.
    unlockAll(MedalAchievements(medalCount_ ? medalCount_ : MedalCount(&MedalHelper::NbMedalOfRank)));
}

std::vector<AchievementId> SteamAPI::MiscAchievements() {
    std::vector<AchievementId> out;
    if (GameStats::Get(GameStatsId::BeatZazeNaked) >= 1) out.push_back(AchievementId::BeatZazeNaked);
    if (GameStats::Get(GameStatsId::UsedOofRing) >= 1) out.push_back(AchievementId::OofRing);
    // The first two statistics need a count of 1, this one a count of 3; exactly 3 is enough.
    if (GameStats::Get(GameStatsId::FishingPerfectChain) >= 3) out.push_back(AchievementId::FishingPerfectSerie);
    if (GameStatsHelper::HasKilled(NpcId::MoleMama)) out.push_back(AchievementId::BeatMamaMole);
    // All three must have been killed, in whatever order; two of them earn nothing.
    if (GameStatsHelper::HasKilled(NpcId::VizeBoneGreat) && GameStatsHelper::HasKilled(NpcId::VizeBoneSpear) &&
        GameStatsHelper::HasKilled(NpcId::VizeBoneStaff))
        out.push_back(AchievementId::BeatSkullTrio);
    return out;
}

void SteamAPI::SubmitMisc() {
    // Before a slot is loaded there are no statistics to decide from.
    if (!GameStats::State()) return;
    unlockAll(MiscAchievements());
}

std::optional<AchievementId> SteamAPI::NamesakeOf(TrophyId id) {
    // The link is the enum text alone, so renaming a trophy or an achievement on one side breaks
    // the pair without a compile error and gives an empty optional.
    return engine::TryToEnum<AchievementId>(engine::Str(id));
}

std::vector<AchievementId> SteamAPI::TrophyAchievements() {
    std::vector<AchievementId> out;
    for (TrophyId id : engine::EnumValues<TrophyId>()) {
        // Lost children are left to ChildrenAchievements, which answers for the whole set at once.
        if (Trophy::IsLostChild(id) || !Trophy::IsUnlocked(id)) continue;
        if (std::optional<AchievementId> a = NamesakeOf(id)) out.push_back(*a);
    }
    return out;
}

void SteamAPI::SubmitTrophies() {
    if (!GameStats::State()) return;
    unlockAll(TrophyAchievements());
}

void SteamAPI::unlockAll(const std::vector<AchievementId>& ids) {
    for (AchievementId id : ids) UnlockAchievement(id);
}

void SteamAPI::UnlockAchievement(AchievementId id) {
    // Asked again at every call; the log says it once a run.
    if (decided_->insert(id).second)
        ServicesLog::Debug("Storefront: achievement " + std::string(engine::Str(id)) + " earned (not sent)");
    // This stands outside the once-a-run check on purpose of repetition: GalaxyAPI does nothing
    // until its platform is ready, so a later request for the same achievement can still get
    // through.
    GalaxyAPI::UnlockAchievement(id);
}

std::vector<ScoreUpload> SteamAPI::TrainingScores(MainStats current, int rank, const Training::MissionState& missions) {
    // Below UploadRank, or without a discipline, the list is empty and no statistic is read.
    if (rank < UploadRank || current == MainStats::None) return {};
    std::vector<ScoreUpload> out;
    for (MedalId medal : Medals) {
        int score = 0;
        if (medal == MedalId::Mission) {
            score = missions.GetNum(current);
        } else {
            // The combo bests are stored under discipline + medal, such as "MeleeCombo", which is
            // the board's name without its prefix.
            const std::string key = std::string(engine::Str(current)) + std::string(engine::Str(medal));
            // A best of 12.9 becomes the score 12; it is not rounded up.
            score = static_cast<int>(std::trunc(GameStats::Get(key)));
        }
        out.push_back({BoardName(current, medal), score});
    }
    return out;
}

void SteamAPI::UploadTrainingScore(MainStats current) {
    Training::MissionState* missions = RUzevivur::ProjectService<Training::MissionState>();
    if (!missions || !GameStats::State()) return;
    const std::vector<ScoreUpload> scores = TrainingScores(current, StatsRankHelper::Rank(current), *missions);
    for (const ScoreUpload& s : scores)
        ServicesLog::Debug("Storefront: score " + s.board + " " + std::to_string(s.score) + " decided (not sent)");
    // The decided scores are already logged at this point, so those lines appear without a Steam
    // client; only the lines below need one.
    if (!SteamManager::Initialized()) return;
    // Drops the "Best" prefix: "BestMeleeCombo" is written as "MeleeCombo".
    for (const ScoreUpload& s : scores) engine::Log::Info("Try upload " + s.board.substr(4));
}

void SteamAPI::UploadEndless(int stageIndex) {
    ServicesLog::Debug(std::string("Storefront: score ") + EndlessBoard + " " + std::to_string(stageIndex) +
                       " decided (not sent)");
}

void SteamAPI::DownloadScore(const std::string&, LeaderboardFilter, std::function<void(const SteamDownloadResult&)>) {}
