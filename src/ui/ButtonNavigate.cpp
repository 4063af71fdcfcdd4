/*
 * Takes the player to a configured scene when pressed. Start fills in the transition times left
 * open, Click applies the gate and the base button's handling, and Navigate hands the request to
 * the game manager.
 */
#include "ui/ButtonNavigate.h"
#include "engine/di/DiContainer.h"

#include "engine/core/Reflect.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(RUzevivur::UI::ButtonNavigate)

void RUzevivur::UI::ButtonNavigate::Reflect(engine::TypeBuilder<RUzevivur::UI::ButtonNavigate>& t) {
    t.Field("targetScene", &ButtonNavigate::targetScene)
        .Field("transition", &ButtonNavigate::transition)
        .Field("transitionDelay", &ButtonNavigate::transitionDelay)
        .Field("transitionDuration", &ButtonNavigate::transitionDuration);
}
ENGINE_INJECT(RUzevivur::UI::ButtonNavigate)

namespace RUzevivur::UI {

namespace {
// The navigator's own defaults, when none is bound.
constexpr float kDefaultDelay = 0;
constexpr float kDefaultDuration = 0.35f;
}  // namespace

void ButtonNavigate::Start() {
    ZBButton::Start();
    // -1 marks a time as not set, so 0 remains a real choice. Both are settled once, here, so
    // Navigate should not be called before Start.
    if (transitionDelay == -1)
        transitionDelay = gameManager_ ? gameManager_->TransitionDelayDefault() : kDefaultDelay;
    if (transitionDuration == -1)
        transitionDuration = gameManager_ ? gameManager_->TransitionDurationDefault() : kDefaultDuration;
}

void ButtonNavigate::Click() {
    // The map's camera travelling to the chapter's objective holds navigation.
    if (UIGateFlags::Read(UIGateFlag::ChapterManagerObjectiveTraveling)) return;
    // Runs after the gate, so a held press skips the base button's click handling too.
    ZBButton::Click();
    Navigate();
}

void ButtonNavigate::Navigate() {
    // With no target scene or no manager the press still counts as a click but leads nowhere.
    if (targetScene == ScenesId::None || !gameManager_) return;
    gameManager_->NavigateTo(targetScene, transition, transitionDelay, transitionDuration);
}

}  // namespace RUzevivur::UI
