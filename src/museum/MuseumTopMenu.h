#pragma once
// MuseumTopMenu: the hall's share menu. Each purchase buys 5 % more of the museum's daily income,
// up to 100 %, where the button shows sold out. The price follows the share bought.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ui/TopMenu.h"

namespace resources {
class MoneySettings;
}

namespace Museum {

class BookOpen;
class MuseumIncome;
class MuseumStashState;

class MuseumTopMenu : public RUzevivur::UI::TopMenu {
    ENGINE_TYPE(MuseumTopMenu, RUzevivur::UI::TopMenu)
public:
    static constexpr float UpgradingDuration = 0.5f;
    static constexpr float OtherValueDelay = 0.5f;

    engine::Ref<MuseumIncome> museumIncome;
    /// The museum register opens beside the menu.
    engine::Ref<BookOpen> bookOpen;
    /// Slides the menu back up.
    engine::Ref<RUzevivur::UI::ZBButton> buttonClose;

    static void Reflect(engine::TypeBuilder<MuseumTopMenu>& t);

    void Init(engine::Ref<resources::MoneySettings> prices, MuseumStashState& stash);

    void Close() override;
    void updatePrice();

protected:
    void Start() override;
    void Update() override;
    void buy(RUzevivur::ButtonBuy* b) override;
    void open(RUzevivur::UI::ZBButton* b) override;
    void updateValue() override;
    void OnDestroy() override;

private:
    void onClose(RUzevivur::UI::ZBButton*) { Close(); }
    void updateOtherValue();

    engine::Ref<resources::MoneySettings> prices_;
    engine::ServiceRef<MuseumStashState> stash_;
};

}  // namespace Museum
