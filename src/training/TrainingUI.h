#pragma once
// TrainingUI: the training screen: the lobby of five discipline cards, the in-game layer shown
// while a drill runs (progress bar, combo display, stat-gain popups) and the common layer that is
// always there (back button, camp menu, the hero's portrait). The missions and medals panels come
// with the missions and medals.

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

namespace Training {

class ButtonTraining;
class ComboUI;
class ProgressManager;
class TrainingTopMenu;

class TrainingUI : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(TrainingUI, RUzevivur::UI::ZBUIElement)
public:
    engine::Ref<ComboUI> comboUI;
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

    ComboUI* GetComboUI() const { return comboUI.Get(); }
    RUzevivur::UI::ZBUIElement* Game() const { return game.Get(); }
    RUzevivur::UI::StatsGainPopUp* StatsGainPopUpProgress() const { return statsGainPopUpProgress.Get(); }
    RUzevivur::UI::StatsGainPopUp* StatsGainPopUpMission() const { return statsGainPopUpMission.Get(); }
    RUzevivur::UI::ZBUIElement* Lobby() const { return lobby_.Get(); }
    RUzevivur::UI::ZBUIElement* Common() const { return common_.Get(); }
    RUzevivur::UI::ZBButton* ButtonBack() const { return buttonBack_.Get(); }
    TrainingTopMenu* TopMenu() const { return topMenu_.Get(); }
    Hero::HeroAvatar* AvatarHero() const { return avatarHero_.Get(); }
    std::vector<ButtonTraining*> ButtonsTraining() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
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
