/*
 * Drives the home's upgrade panel: its texts, its camera move and the look of its pay button.
 * Price and multiplier are recomputed from the injected state and settings, not stored here.
 * Opening and closing both make MainHome refresh its parts, because their build buttons depend on
 * this menu being open. Update then keeps the pay button and the alert mark in step with the
 * state, frame by frame.
 */
#include "town/HomeTopMenu.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "library/CameraShake.h"
#include "library/Maths.h"
#include "library/ZBExtCameraOrtho.h"
#include "state/AlertTownState.h"
#include "state/HomeState.h"
#include "state/MoneySettings.h"
#include "state/XPSettings.h"
#include "town/MainHome.h"

ENGINE_REGISTER(Home::HomeTopMenu)
ENGINE_INJECT(Home::HomeTopMenu)

namespace Home {

void HomeTopMenu::Reflect(engine::TypeBuilder<HomeTopMenu>& t) {
    t.Field("mainHome", &HomeTopMenu::mainHome).Field("alert", &HomeTopMenu::alert);
}

void HomeTopMenu::Init(HomeState& state, engine::Ref<resources::MoneySettings> prices, resources::XpCoef& xpCoef,
                       Town::AlertTownState& alertState) {
    state_ = &state;
    prices_ = prices;
    xpCoef_ = &xpCoef;
    alertState_ = &alertState;
}

// The price depends on how much of the home is complete and not on which part is chosen, so it has
// to be read again after each part built.
float HomeTopMenu::PriceOf(const resources::MoneySettings& prices, const HomeState& state) {
    return prices.HomeUpgrade().Get(state.Completion());
}

// A coefficient of 0.5 gives 0.5 + 1 = 1.5 and reads "x1.5".
std::string HomeTopMenu::ValueText(const resources::XpCoef& xpCoef) {
    // The label reads one more than the multiplier that experience receives.
    return "x" + engine::format::Shortest(RUzevivur::Maths::RoundDecimals(1, xpCoef.GlobalCoef() + 1));
}

void HomeTopMenu::Start() {
    upgradingDuration = UpgradeDuration;
    updatePrice();
    updateValue();
}

void HomeTopMenu::updatePrice() {
    RUzevivur::ButtonBuy* b = ButtonUpgrade();
    resources::MoneySettings* p = prices_.Get();
    // Nothing is written until button, price settings and state are all present, so an early call
    // does no harm.
    if (b && p && state_) b->SetPrice(PriceOf(*p, *state_));
}

void HomeTopMenu::updateValue() {
    if (engine::Text* t = UpgradeValue(); t && xpCoef_) t->SetText(ValueText(*xpCoef_));
    updatePrice();
}

void HomeTopMenu::open(RUzevivur::UI::ZBButton* b) {
    // The base goes first because UpdateHome asks this menu whether it is open; in the other order
    // the parts would be refreshed for the previous state.
    TopMenu::open(b);
    if (MainHome* home = mainHome.Get()) home->UpdateHome();
    ZBExtCameraOrtho::Focus(engine::Camera::Main(), {0, -0.4f}, 5.25f, 0.6f, -1, engine::Ease::OutCirc);
}

void HomeTopMenu::Close() {
    TopMenu::Close();
    if (MainHome* home = mainHome.Get()) home->UpdateHome();
    ZBExtCameraOrtho::Focus(engine::Camera::Main(),
                            {RUzevivur::CameraSetup::Default.x, RUzevivur::CameraSetup::Default.y}, 6, 0.3f, -1,
                            engine::Ease::OutCirc);
}

void HomeTopMenu::Update() {
    TopMenu::Update();
    if (RUzevivur::ButtonBuy* b = ButtonUpgrade()) {
        // Paid only through the parts' build buttons.
        if (b->Enabled()) b->SetEnabled(false);
        // Completion at a ratio of 1 or more means that no part is left to sell. A missing state
        // counts as incomplete.
        const bool complete = state_ && state_->Completion().Ratio() >= 1;
        if (b->SoldOut() != complete) b->SetSoldOut(complete);
    }
    if (engine::SceneObject* a = alert.Get()) {
        const bool shown = alertState_ && alertState_->HomeVizeon();
        // Compared first, so SetActive is called only on a change and not each frame.
        if (a->ActiveSelf() != shown) a->SetActive(shown);
    }
}

}  // namespace Home
