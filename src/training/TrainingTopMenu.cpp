/*
 * Drives the camp upgrade menu: opening it puts the lobby and the hero avatar aside, closing it
 * brings them back, and each purchase raises the camp level, refreshes the price and schedules the
 * building of the next part. The camp level in TrainingState is shared by the price, the
 * alert-free sold-out check and the purchase. Init must run before Start, which reads the services
 * to fill in the price and the gain.
 */
#include "training/TrainingTopMenu.h"

#include "state/AlertTownState.h"
#include "state/MoneySettings.h"
#include "engine/core/Reflect.h"
#include "engine/di/Injection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "scenes/HeroAvatar.h"
#include "state/StatsGain.h"
#include "library/ZBExtCameraOrtho.h"
#include "state/Tutorial.h"
#include "training/TrainingCampView.h"
#include "state/TrainingData.h"
#include "state/TrainingState.h"
#include "training/TrainingUI.h"

ENGINE_REGISTER(Training::TrainingTopMenu)
ENGINE_INJECT(Training::TrainingTopMenu)

namespace Training {

void TrainingTopMenu::Reflect(engine::TypeBuilder<TrainingTopMenu>& t) {
    t.Field("ui", &TrainingTopMenu::ui).Field("camp", &TrainingTopMenu::camp).Field("alert", &TrainingTopMenu::alert);
}

void TrainingTopMenu::Init(TrainingState& state_, StatsGain& statsGain_, engine::Ref<resources::MoneySettings> prices_,
                           Tutorial& tutorial_, Town::AlertTownState& alertState_) {
    state = &state_;
    statsGain = &statsGain_;
    prices = prices_;
    tutorial = &tutorial_;
    alertState = &alertState_;
}

void TrainingTopMenu::Start() {
    updatePrice();
    updateValue();
}

void TrainingTopMenu::updatePrice() {
    RUzevivur::ButtonBuy* b = ButtonUpgrade();
    resources::MoneySettings* p = prices.Get();
    // The price is looked up by how much of the camp is built, so it has to be read again after
    // each change of level.
    if (b && p && state) b->SetPrice(p->TrainingUpgrade().Get(state->CampBuiltCompletion()));
}

void TrainingTopMenu::open(RUzevivur::UI::ZBButton* b) {
    TopMenu::open(b);
    if (TrainingUI* u = ui.Get()) {
        if (RUzevivur::UI::ZBUIElement* lobby = u->Lobby()) lobby->Disable();
        if (Hero::HeroAvatar* a = u->AvatarHero()) a->Disable();
    }
    ZBExtCameraOrtho::Focus(engine::Camera::Main(), {0, 0}, 8.8f, 0.6f, -1, engine::Ease::OutCirc);
    if (Tutorial* t = tutorial.Get()) t->CheckProgress(Tutorial::StepUpgradeCamp);
}

void TrainingTopMenu::buy(RUzevivur::ButtonBuy* b) {
    TopMenu::buy(b);
    // Raised before updatePrice, so that the button shows the cost of the following upgrade and
    // not of the one just bought.
    if (state) state->SetCampLevel(state->CampLevel() + 1);
    if (Tutorial* t = tutorial.Get()) t->CheckProgress(Tutorial::StepUpgradeCamp, "Step upgrade camp");
    updatePrice();
    // A purchase within 0.75 s of the last one cancels the pending build and restarts the wait, so
    // only one BuildNext call is outstanding at a time.
    engine::Tweens::Kill(TweenBuildNext);
    engine::Tweens::DelayedCall(
        this, 0.75f,
        [self = engine::Ref<TrainingTopMenu>(this)] {
            // The captured reference is tested because the menu may be destroyed during the delay.
            if (self)
                if (TrainingCampView* c = self->camp.Get()) c->BuildNext();
        },
        true)
        .SetId(TweenBuildNext);
}

void TrainingTopMenu::Close() {
    TopMenu::Close();
    if (TrainingUI* u = ui.Get()) {
        if (Hero::HeroAvatar* a = u->AvatarHero()) a->Enable();
        u->OpenLobby(false);
    }
    if (Tutorial* t = tutorial.Get()) t->CheckProgress(Tutorial::StepUpgradeCampBack);
}

void TrainingTopMenu::updateValue() {
    if (engine::Text* t = UpgradeValue(); t && statsGain) t->SetText("+" + std::to_string(statsGain->FromProgressBar()));
}

void TrainingTopMenu::Update() {
    TopMenu::Update();
    // The alert and the sold-out state are polled, so changes made elsewhere also show; each
    // setter is called only when the value differs.
    if (engine::SceneObject* a = alert.Get()) {
        const bool show = alertState && alertState->TrainingUpgradeCamp();
        if (a->ActiveSelf() != show) a->SetActive(show);
    }
    if (RUzevivur::ButtonBuy* b = ButtonUpgrade(); b && state)
        if (b->SoldOut() != (state->CampLevel() >= TrainingData::CampLevelMax())) b->SetSoldOut(state->CampLevel() >= TrainingData::CampLevelMax());
}

}  // namespace Training
