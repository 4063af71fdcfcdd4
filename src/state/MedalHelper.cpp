/*
 * Works out medal grades and thresholds anew on each call. The mission medal takes its own branch
 * because it is graded by a count of missions, while the others are looked up by a key made from
 * the stat and the medal.
 */
#include "state/MedalHelper.h"

#include "engine/core/Enum.h"
#include "library/TextFormat.h"
#include "library/ProjectService.h"
#include "state/MissionState.h"
#include "state/StatsRankHelper.h"
#include "state/TrainingMedalData.h"

using Training::TrainingMedalData;

namespace {
int missionsDone(MainStats stats) {
    Training::MissionState* state = RUzevivur::ProjectService<Training::MissionState>();
    // A missing service or the None stat counts as no mission done.
    return state && stats != MainStats::None ? state->GetNum(stats) : 0;
}
}  // namespace

int MedalHelper::Rank(MedalId id, MainStats stats) {
    if (id == MedalId::Mission) return TrainingMedalData::GetMedalMissionGrade(missionsDone(stats));
    return TrainingMedalData::GetMedalComboGrade(TrainingMedalData::Key(stats, id), -1);
}

std::string MedalHelper::RankName(MedalId id, MainStats stats) {
    // A grade of 3 reads "HeroStats/Rank2".
    return Loc::Get("HeroStats/Rank" + std::to_string(Rank(id, stats) - 1));
}

bool MedalHelper::Available(MedalId id, MainStats stats) {
    const int r = StatsRankHelper::Rank(stats);
    if (id == MedalId::Mission) return missionsDone(stats) <= TrainingMedalData::GetRequirementMission(r + 1);
    const std::string& key = TrainingMedalData::Key(stats, id);
    // Stat rank 3 gives a limit of 4, rank 4 a limit of 6.
    const int limit = r == 4 ? r + 2 : r + 1;
    return TrainingMedalData::GetNextRequirementCombos(key) <= TrainingMedalData::GetRequirementCombos(key, limit);
}

int MedalHelper::Next(MedalId id, MainStats stats) {
    // Next asks for one grade above the one held, Requirement for the held grade itself.
    if (id == MedalId::Mission) return TrainingMedalData::GetRequirementMission(Rank(id, stats) + 1);
    return TrainingMedalData::GetNextRequirementCombos(TrainingMedalData::Key(stats, id));
}

int MedalHelper::Requirement(MedalId id, MainStats stats) {
    if (id == MedalId::Mission) return TrainingMedalData::GetRequirementMission(Rank(id, stats));
    return TrainingMedalData::GetRequirementCombos(TrainingMedalData::Key(stats, id), -1);
}

int MedalHelper::NbMedalOfRank(MedalId id, int rank) {
    int n = 0;
    // None is skipped, and higher grades count for lower ones: a grade 3 medal is counted when
    // rank is 2.
    for (MainStats s : engine::EnumValues<MainStats>())
        if (s != MainStats::None && Rank(id, s) >= rank) ++n;
    return n;
}
