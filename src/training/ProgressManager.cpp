/*
 * Turns hits into combo, stored bests and bar progress. Increase runs the whole chain: it raises
 * the counters, stores the capped bests, raises OnIncrease, then fills the bar and tests it for
 * completion. The current drill's stat and rank decide the storage key, the cap and the progress
 * factor.
 */
#include "training/ProgressManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "state/StatsRankHelper.h"
#include "library/GameStats.h"
#include "state/Days.h"
#include "state/Tutorial.h"
#include "training/MainTraining.h"
#include "state/TrainingData.h"
#include "state/TrainingMedalData.h"
#include "training/TrainingSettings.h"

namespace Training {

void ProgressManager::Init(engine::Ref<TrainingSettings> settings, Days& days) {
    settings_ = settings;
    days_ = &days;
}

void ProgressManager::Increase(bool star) {
    TrainingSettings* s = settings_.Get();
    if (!s) {
        engine::Log::Error("ProgressManager: no training settings");
        return;
    }
    combo_ += star ? s->ComboIncStar() : s->ComboIncBase();
    // Reset leaves this value alone, so InitDelayByComboReached can still use the combo that a
    // miss has ended.
    comboReachedLastSession_ = static_cast<float>(combo_);
    // Bests are stored before OnIncrease, so its listeners read the updated values.
    if (!Tutorial::Running()) storeBest(false);
    if (star) {
        comboStar_ += 1;
        if (!Tutorial::Running()) storeBest(true);
    }
    OnIncrease.Invoke();

    const float inc = star ? s->ProgressIncStar() : s->ProgressIncBase();
    // The inner max keeps the bounds in order, since std::clamp is undefined when the upper one is
    // lower. With a limit of 20, a combo of 30 adds the bonus of 20.
    const int c = std::clamp(combo_, 0, std::max(0, s->ComboLimit()));
    const float tutorialCoef = Tutorial::TrainingCoef();
    progress_ += (inc + s->ComboProgressCoef() * static_cast<float>(c)) *
                 s->getSpecificProgressCoef(MainTraining::Current()) * tutorialCoef;
    checkComplete();
}

void ProgressManager::storeBest(bool star) {
    const MainStats current = MainTraining::Current();
    if (current == MainStats::None) return;  // no drill: no best to keep
    const std::string& key = TrainingMedalData::Key(current, star ? MedalId::ComboStar : MedalId::Combo);
    const int value = star ? ComboStarLimited() : ComboLimited();
    if (!RUzevivur::GameStats::StoreMax(key, static_cast<float>(value))) return;
    bool& fired = star ? bestStarFired_ : bestFired_;
    if (fired) return;
    // The flag is set before the rank test, so the first stored best uses it up even when the rank
    // is too low for the event; Reset clears it.
    fired = true;
    if (StatsRankHelper::Rank(current) >= TrainingData::HighscoreFromRank) OnNewBest.Invoke(star);
}

void ProgressManager::Reset() {
    bestFired_ = false;
    bestStarFired_ = false;
    combo_ = 0;
    comboStar_ = 0;
    progress_ = 0;
}

int ProgressManager::limited(int value, const char* suffix) const {
    const MainStats current = MainTraining::Current();
    const int rank = StatsRankHelper::Rank(current);
    if (rank >= TrainingData::HighscoreFromRank) return value;
    const std::string key = std::string(engine::Str(current)) + suffix;
    if (!TrainingMedalData::RequirementCombo(key)) return value;  // no drill current: nothing to cap by
    // At rank 2 the cap is the requirement of grade 3: if that is 50, a combo of 63 is stored as
    // 50. Ranks from HighscoreFromRank return earlier, uncapped.
    return std::min(value, TrainingMedalData::GetRequirementCombos(key, rank + 1));
}

int ProgressManager::ComboLimited() const { return limited(combo_, "Combo"); }
int ProgressManager::ComboStarLimited() const { return limited(comboStar_, "ComboStar"); }

float ProgressManager::InitDelayByComboReached() const {
    if (MainTraining::Current() == MainStats::Defense) return 2.3f;
    // Combos above HardestPeak count as 1, and before the first hit the ratio is 0.
    const float ratio = std::clamp(comboReachedLastSession_ / static_cast<float>(TrainingData::HardestPeak), 0.f, 1.f);
    return TrainingData::WaveResetDelay.ByRatio(ratio, true);
}

void ProgressManager::DebugComplete() {
    progress_ = ProgressMax;
    checkComplete();
}

void ProgressManager::checkComplete() {
    if (progress_ < ProgressMax) return;
    // Subtracting keeps the surplus: 97 plus 8 leaves 5 in the bar. One call completes one bar,
    // and the bar and the calendar are updated before OnComplete listeners run.
    progress_ -= ProgressMax;
    if (days_) days_->Increase(TrainingData::DayPerStatsUp);
    OnComplete.Invoke();
}

}  // namespace Training
