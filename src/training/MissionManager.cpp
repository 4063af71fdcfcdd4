/*
 * Tracks one mission for the current stat as a counter running towards a goal. Start loads the
 * mission, Send and Fail move the counter, and a completed mission blocks further reports until
 * the panel's OnCompleteShown leads back to Start(false). Init has to come first, since Start
 * returns early without the data and state.
 */
#include "training/MissionManager.h"

#include "state/MissionData.h"
#include "state/MissionState.h"
#include "state/StatsRankHelper.h"
#include "state/TrainingMedalData.h"
#include "state/Tutorial.h"
#include "training/MainTraining.h"
#include "training/MissionUI.h"
#include "training/ObjectiveUI.h"
#include "training/TrainingUI.h"

namespace Training {

namespace {
MissionUI* missionUI() {
    TrainingUI* ui = MainTraining::UI();
    return ui ? ui->GetMissionUI() : nullptr;
}
}  // namespace

void MissionManager::Init(MissionData& data_, MissionState& state) {
    data = &data_;
    state_ = &state;
}

void MissionManager::Start(bool initialCall) {
    if (Tutorial::Running() || !MainTraining::Running()) return;
    MissionState* s = state_.Get();
    if (!s || !data) return;
    stat_ = MainTraining::Current();
    if (stat_ == MainStats::None) return;
    completing = false;
    num = s->GetNum(stat_);
    type = data->GetType(stat_, num);
    const int r = StatsRankHelper::Rank(stat_);
    // Rank 5 passes without a lookup, so no requirement is asked for a rank 6.
    running = r == 5 || num <= TrainingMedalData::GetRequirementMission(r + 1);
    if (initialCall && MissionData::HasSavableProgess(type)) {
        curr = s->GetCurrentProgress(stat_);
    } else {
        curr = 0;
        // Send has already raised the saved mission number, so this check sees the grade it may
        // have earned.
        if (!initialCall)
            if (TrainingUI* ui = MainTraining::UI(); ui && ui->GetObjectiveUI()) ui->GetObjectiveUI()->CheckMission();
    }
    goal = data->GetGoal(stat_, num);
    if (MissionUI* m = missionUI()) {
        if (initialCall) {  // once a run, outside the panel's event (it calls Start(false))
            // Removing before adding keeps a single registration when runs repeat; a second one
            // would call Start twice per completion.
            m->OnCompleteShown.Remove(this, &MissionManager::onCompleteShown);
            m->OnCompleteShown.Add(this, &MissionManager::onCompleteShown);
        }
        m->StartMission(running, r, num, type, goal);
        m->UpdateView(curr, goal);
    }
}

void MissionManager::onCompleteShown() {
    Start(false);
}

bool MissionManager::ignored(MissionType sentType) const {
    return Tutorial::Running() || !running || completing || sentType != type || stat_ == MainStats::None || !state_;
}

void MissionManager::Send(MissionType sentType, int value) {
    if (ignored(sentType)) return;
    MissionState* s = state_.Get();
    // Combo types report the current total, the others an increment: at 7, a Combo value of 8
    // gives 8, a Star value of 1 also gives 8.
    if (sentType == MissionType::Combo || sentType == MissionType::ComboStar) curr = value;
    else curr += value;
    if (curr >= goal) {
        curr = goal;
        completing = true;
        const int done = num;
        // Saved before the animation, so a run that ends during it keeps the completion; num
        // itself stays old until Start.
        s->SetNum(stat_, num + 1);
        if (MissionUI* m = missionUI()) m->Complete();
        s->SetCurrentProgress(stat_, 0);
        OnComplete.Invoke(done);
    } else if (MissionData::HasSavableProgess(type)) {
        s->SetCurrentProgress(stat_, curr);
    }
    updateView();
}

void MissionManager::Fail(MissionType sentType) {
    if (ignored(sentType)) return;
    MissionUI* m = missionUI();
    if (curr > 0 && m) m->Fail();
    curr = 0;
    updateView();
}

void MissionManager::updateView() {
    if (MissionUI* m = missionUI()) m->UpdateView(curr, goal);
}

}  // namespace Training
