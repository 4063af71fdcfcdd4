#pragma once
// ButtonTraining: a discipline's card in the training lobby, named after its stat: the stat card
// (value, rank bar, rank title), the three medals with their tooltips, and while the discipline
// is locked its child "ButtonUnlock" with the price. A click on an unlocked card starts the drill;
// a discipline whose drill is not in the game yet says it is coming.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ids/MainStats.h"
#include "ids/MedalId.h"
#include "ui/ZBButton.h"

class MedalStateView;
class StatsMainView;
namespace engine {
class Text;
}
namespace RUzevivur {
class ButtonBuy;
namespace UI {
class TitlePopup;
}
}  // namespace RUzevivur

namespace Training {

class MedalView;

class ButtonTraining : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonTraining, RUzevivur::UI::ZBButton)
public:
    /// The medals' tooltip label, set in the scene.
    engine::Ref<RUzevivur::UI::TitlePopup> medalInfo;
    static void Reflect(engine::TypeBuilder<ButtonTraining>& t);

    MainStats Stats() const { return stats_; }
    RUzevivur::ButtonBuy* GetButtonBuy() const { return buttonBuy_.Get(); }
    ::StatsMainView* GetStatsMainView() const { return statsMainView_.Get(); }
    ::MedalStateView* GetMedalStateView() const { return medalStateView_.Get(); }
    /// True exactly when the buy button's object is not active.
    bool Unlocked() const;
    void SetUnlocked(bool unlocked);
    /// An unlocked discipline whose drill is not in the game shows the "coming" label.
    void SetComing(bool coming);
    bool Coming() const { return coming_; }

    void Appear(int i, bool duringResult);
    void UnlockAnimation();
    /// While the tutorial runs, only at its unlock steps; otherwise always.
    bool canInteract() const;
    bool canEnter() const { return Unlocked() && canInteract() && !coming_; }

    /// The medal tooltip's text: empty above grade 5, else the next requirement or "completed".
    static std::string MedalInfoText(MedalId id, MainStats stats);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void showMedalInfo(MedalView& medal);
    void hideMedalInfo();
    void refreshComing();

    MainStats stats_ = MainStats::None;
    engine::Ref<RUzevivur::ButtonBuy> buttonBuy_;
    engine::Ref<::StatsMainView> statsMainView_;
    engine::Ref<::MedalStateView> medalStateView_;
    engine::Ref<engine::SceneObject> comingLabel_;
    bool initialMedalStateUpdated = false;
    bool coming_ = false;
    struct MedalButton {
        engine::Ref<RUzevivur::UI::ZBButton> button;
        engine::EventToken entered, exited;
    };
    std::vector<MedalButton> medalButtons_;
};

}  // namespace Training
