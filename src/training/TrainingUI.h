#pragma once
// TrainingUI: the training screen: the lobby of five discipline cards, the in-game layer shown
// while a drill runs (progress bar, combo display, stat-gain popups) and the common layer that is
// always there (back button, camp menu, the hero's portrait), with the trainer standing in the
// lobby. While a drill runs it shows the missions and objectives panels.

#include <optional>
#include <vector>

#include "engine/core/Event.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/ZBUIElement.h"

namespace Hero {
class HeroAvatar;
}
namespace RUzevivur {
class ZBBlur;
namespace UI {
class ZBButton;
class Bar;
class StatsGainPopUp;
}  // namespace UI
}  // namespace RUzevivur

namespace Town {
class NpcTown;
}

namespace Training {

class ButtonTraining;
class MissionUI;
class ObjectiveUI;
class ComboUI;
class ProgressManager;
class TrainingTopMenu;

class TrainingUI : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(TrainingUI, RUzevivur::UI::ZBUIElement)
public:
    engine::Ref<Town::NpcTown> trainer;
    engine::Ref<ComboUI> comboUI;
    engine::Ref<ObjectiveUI> objectiveUI;
    engine::Ref<MissionUI> missionUI;
    engine::Ref<RUzevivur::UI::ZBUIElement> game;
    engine::Ref<RUzevivur::UI::StatsGainPopUp> statsGainPopUpProgress;
    engine::Ref<RUzevivur::UI::StatsGainPopUp> statsGainPopUpMission;
    engine::Ref<RUzevivur::UI::Bar> progressBar;
    static void Reflect(engine::TypeBuilder<TrainingUI>& t);

    void Init(ProgressManager& progress);

    void OpenLobby(bool duringResult);
    void StartTraining();
    void StopTraining();
    void Score(bool star, engine::Vector3 starPos, float starScale);

    /// The progress bar's little pop, for scene events (no code calls it).
    void StatUp();

    Town::NpcTown* Npc() const { return trainer.Get(); }
    ComboUI* GetComboUI() const { return comboUI.Get(); }
    ObjectiveUI* GetObjectiveUI() const { return objectiveUI.Get(); }
    MissionUI* GetMissionUI() const { return missionUI.Get(); }
    RUzevivur::UI::ZBUIElement* Game() const { return game.Get(); }
    RUzevivur::UI::StatsGainPopUp* StatsGainPopUpProgress() const { return statsGainPopUpProgress.Get(); }
    RUzevivur::UI::StatsGainPopUp* StatsGainPopUpMission() const { return statsGainPopUpMission.Get(); }
    RUzevivur::UI::ZBUIElement* Lobby() const { return lobby_.Get(); }
    RUzevivur::UI::ZBUIElement* Common() const { return common_.Get(); }
    RUzevivur::UI::ZBButton* ButtonBack() const { return buttonBack_.Get(); }
    TrainingTopMenu* TopMenu() const { return topMenu_.Get(); }
    Hero::HeroAvatar* AvatarHero() const { return avatarHero_.Get(); }
    RUzevivur::ZBBlur* Blur() const { return blur_.Get(); }
    std::vector<ButtonTraining*> ButtonsTraining() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void showTrainer(bool shown);

    engine::ServiceRef<ProgressManager> progress;
    engine::Ref<RUzevivur::UI::ZBUIElement> lobby_;
    engine::Ref<RUzevivur::UI::ZBUIElement> common_;
    engine::Ref<RUzevivur::UI::ZBButton> buttonBack_;
    engine::Ref<TrainingTopMenu> topMenu_;
    engine::Ref<Hero::HeroAvatar> avatarHero_;
    engine::Ref<RUzevivur::ZBBlur> blur_;
    std::vector<engine::Ref<ButtonTraining>> buttonsTraining_;
    std::optional<engine::EventToken> menuToken_;
};

}  // namespace Training
