#pragma once
// HomeTopMenu: the home's upgrade menu. It shows the experience multiplier that the home gives
// and the price of the next part; the parts' build buttons pay through its upgrade button, which
// never takes a click itself. Opening it brings the camera closer to the house and shows the
// build buttons; closing it takes both back.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ui/TopMenu.h"

namespace resources {
class MoneySettings;
class XpCoef;
}  // namespace resources
namespace Town {
class AlertTownState;
}

namespace Home {

class HomeState;
class MainHome;

class HomeTopMenu : public RUzevivur::UI::TopMenu {
    ENGINE_TYPE(HomeTopMenu, RUzevivur::UI::TopMenu)
public:
    static constexpr float UpgradeDuration = 0.75f;

    engine::Ref<MainHome> mainHome;
    engine::Ref<engine::SceneObject> alert;

    static void Reflect(engine::TypeBuilder<HomeTopMenu>& t);

    void Init(HomeState& state, engine::Ref<resources::MoneySettings> prices, resources::XpCoef& xpCoef,
              Town::AlertTownState& alertState);

    /// The next part's price: the home curve at the parts built.
    static float PriceOf(const resources::MoneySettings& prices, const HomeState& state);
    /// "x" and the multiplier plus one, to one decimal.
    static std::string ValueText(const resources::XpCoef& xpCoef);

    void Close() override;
    void updatePrice();

protected:
    void Start() override;
    void Update() override;
    void open(RUzevivur::UI::ZBButton* b) override;
    void updateValue() override;

private:
    engine::ServiceRef<HomeState> state_;
    engine::Ref<resources::MoneySettings> prices_;
    engine::ServiceRef<resources::XpCoef> xpCoef_;
    engine::ServiceRef<Town::AlertTownState> alertState_;
};

}  // namespace Home
