#pragma once
// TrainingTopMenu: the camp menu. Each purchase raises the camp level by one, which makes every
// full progress bar give one stat point more, and builds the next part of the camp behind the
// lobby.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ui/TopMenu.h"

class StatsGain;
class Tutorial;
namespace resources {
class MoneySettings;
}

namespace Town {
class AlertTownState;
}

namespace Training {

class TrainingCampView;
class TrainingState;
class TrainingUI;

class TrainingTopMenu : public RUzevivur::UI::TopMenu {
    ENGINE_TYPE(TrainingTopMenu, RUzevivur::UI::TopMenu)
public:
    static constexpr const char* TweenBuildNext = "TrainingTopMenuBuildNext";

    engine::Ref<TrainingUI> ui;
    engine::Ref<TrainingCampView> camp;
    engine::Ref<engine::SceneObject> alert;
    static void Reflect(engine::TypeBuilder<TrainingTopMenu>& t);

    void Init(TrainingState& state, StatsGain& statsGain, engine::Ref<resources::MoneySettings> prices, Tutorial& tutorial,
              Town::AlertTownState& alertState);

    void Close() override;
    void updatePrice();

protected:
    void Start() override;
    void Update() override;
    void buy(RUzevivur::ButtonBuy* b) override;
    void open(RUzevivur::UI::ZBButton* b) override;
    void updateValue() override;

private:
    engine::ServiceRef<TrainingState> state;
    engine::ServiceRef<StatsGain> statsGain;
    engine::Ref<resources::MoneySettings> prices;
    engine::ServiceRef<Tutorial> tutorial;
    engine::ServiceRef<Town::AlertTownState> alertState;
};

}  // namespace Training
