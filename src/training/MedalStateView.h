#pragma once
// MedalStateView: the three medals of a discipline on its lobby card. In the result sequence it
// shows each grade won in the run one after the other (fly in, flash, shake) and tells when the
// medal it was asked to check has reached its grade.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/MainStats.h"
#include "ids/MedalId.h"
#include "ui/ZBUIElement.h"

namespace Training {
class ButtonTraining;
class MedalView;
class MissionState;
class TrainingManager;
}  // namespace Training

class MedalStateView : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(MedalStateView, RUzevivur::UI::ZBUIElement)
public:
    /// The medal animation's tween id (followed by the row's instance number).
    static constexpr const char* TweenId = "MedalStateView";

    void Init(Training::MissionState& missionState);

    /// Every medal at the grade held now.
    void UpdateView();
    /// Shows each grade of the medal won since the run began, then raises CheckMedalComplete.
    void CheckMedal(MainStats type, Training::TrainingManager& manager, MedalId id);
    engine::Event<> CheckMedalComplete;

    Training::ButtonTraining* Card() const { return card_.Get(); }
    void SetCard(Training::ButtonTraining* card) { card_ = card; }
    MainStats Stats() const { return stats_; }
    void SetStats(MainStats stats) { stats_ = stats; }
    std::vector<Training::MedalView*> Medals() const;
    Training::MedalView* Medal(MedalId id) const;
    /// The grade the animation shows now.
    int RankCurr() const { return rankCurr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void find();
    void checkNextMedal();
    void unlockMedal();
    std::string tweenId() const;

    engine::Ref<Training::MedalView> combo, comboStar, mission;
    std::vector<engine::Ref<Training::MedalView>> medals_;
    engine::Ref<Training::ButtonTraining> card_;
    MainStats stats_ = MainStats::None;
    engine::ServiceRef<Training::MissionState> missionState;
    engine::Ref<Training::MedalView> medalChecked;
    MedalId medalId = MedalId::Combo;
    int rankCurr = 0;
    int rankTarget = 0;
    bool found_ = false;
};
