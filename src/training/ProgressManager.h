#pragma once
// ProgressManager: the combo, the star combo and the progress bar (out of 100) of the drill that
// runs, shared by the drills, the training screen and the wave systems. A hit raises the combo,
// records new bests (except in the tutorial) and pours progress into the bar; a full bar advances
// the calendar and raises OnComplete.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

class TrainingSettings;
class Days;

namespace Training {

class ProgressManager : public engine::Service {
public:
    static constexpr float ProgressMax = 100;

    void Init(engine::Ref<TrainingSettings> settings, Days& days);

    /// Counts one hit.
    void Increase(bool star);
    /// Both announcement flags off, Combo, ComboStar and Progress 0 (the last reached combo stays).
    void Reset();

    int Combo() const { return combo_; }
    void SetCombo(int v) { combo_ = v; }
    int ComboStar() const { return comboStar_; }
    void SetComboStar(int v) { comboStar_ = v; }
    float Progress() const { return progress_; }
    void SetProgress(float v) { progress_ = v; }
    bool BestFired() const { return bestFired_; }
    void SetBestFired(bool v) { bestFired_ = v; }
    bool BestStarFired() const { return bestStarFired_; }
    void SetBestStarFired(bool v) { bestStarFired_ = v; }
    float ComboReachedLastSession() const { return comboReachedLastSession_; }

    /// The value that may be stored as a best: the combo itself from rank 4, else capped at the
    /// requirement of the next medal grade of the rank.
    int ComboLimited() const;
    int ComboStarLimited() const;
    /// The pause before the waves start again after a miss.
    float InitDelayByComboReached() const;
    /// Fills the bar and tests it (developer key).
    void DebugComplete();

    engine::Event<> OnComplete;
    engine::Event<> OnIncrease;
    /// A new best combo (false) or star combo (true) while the stat's rank is 4 or more.
    engine::Event<bool> OnNewBest;

private:
    void checkComplete();
    int limited(int value, const char* suffix) const;
    void storeBest(bool star);

    int combo_ = 0;
    int comboStar_ = 0;
    float progress_ = 0;
    float comboReachedLastSession_ = 0;
    bool bestFired_ = false;
    bool bestStarFired_ = false;
    engine::Ref<TrainingSettings> settings_;
    engine::ServiceRef<Days> days_;
};

}  // namespace Training
