/*
 * Keeps the hero portrait and its three alert buttons in step with the game state. Init receives
 * the services, Awake finds the child components, and Start sets up the skeleton and subscribes to
 * the state events. Handlers that pop an alert do so before calling updateAlert, which alone
 * decides which alerts are active. Clicks go the other way and open the hero menu through
 * MainBase. All instances share shown_, which follows the avatar enabled last.
 */
#include "scenes/HeroAvatar.h"

#include "state/XpHero.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "engine/tween/Tweens.h"
#include "state/EquipmentState.h"
#include "state/ItemState.h"
#include "state/SkillState.h"
#include "state/AlertHeroState.h"
#include "scenes/IHeroMenu.h"
#include "scenes/MainBase.h"
#include "library/ZBExtWorldObject.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "state/Tutorial.h"
#include "ui/Bar.h"
#include "ui/UIAnimation.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Hero::HeroAvatar)
ENGINE_INJECT(Hero::HeroAvatar)

namespace Hero {

using RUzevivur::UI::ZBButton;

void HeroAvatar::Init(engine::Id<"SkinHero", AnimationArmature::VizeSkin&> skin_, EquipmentState& equipmentState_,
                      ItemState& itemState_, resources::XpHero& xpHero_, AlertHeroState& alertState_,
                      SkillState& skillState_) {
    skin = &skin_.Get();
    equipmentState = &equipmentState_;
    itemState = &itemState_;
    xpHero = &xpHero_;
    alertState = &alertState_;
    skillState = &skillState_;
}

void HeroAvatar::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    hideAlert = false;
    xpBar = GetComponentInChildren<RUzevivur::UI::Bar>(true);
    anim = GetComponentInChildren<RUzevivur::ZBAnimation>(true);
    skeletonGraphic = GetComponentInChildren<engine::ScreenSkeleton>(true);
    button = RUzevivur::ZBExtWorldObject::GetComponentNamed<ZBButton>(Owner(), "ButtonHeroMenu", true);
}

void HeroAvatar::Start() {
    ZBUIElement::Start();
    RUzevivur::ZBAnimation* a = anim.Get();
    if (engine::ScreenSkeleton* g = skeletonGraphic.Get(); g && a) {
        g->Owner().SetActive(true);
        a->SetFromComponent("HeroAvatar", "UI top", &g->Owner(), &g->GetTransform());
        // The skin goes on after SetFromComponent has been given the skeleton's object; OnEnable
        // applies it again each time the avatar comes back.
        if (skin) skin->Apply(a, false);
    }
    subscribe(true);
}

void HeroAvatar::OnEnable() {
    ZBUIElement::OnEnable();
    shown_ = this;
    if (skin && anim) skin->Apply(anim.Get(), false);
    updateAlert();
}

void HeroAvatar::subscribe(bool add) {
    // Init sets all the services together, so a set xpHero stands for the others used below. The
    // flag makes repeated calls harmless: a second subscribe(true) returns here, and so does
    // subscribe(false) without an earlier subscription.
    if (!xpHero || add == subscribed_) return;
    subscribed_ = add;
    auto hook = [&](ZBButton* b, void (HeroAvatar::*m)(ZBButton*)) {
        if (!b) return;
        if (add) b->Clicked.Add(this, m);
        else b->Clicked.Remove(this, m);
    };
    hook(alertStats.Get(), &HeroAvatar::onClickStats);
    hook(alertInventory.Get(), &HeroAvatar::onClickInventory);
    hook(alertSkill.Get(), &HeroAvatar::onClickSkill);
    if (add) {
        xpHero->LevelUp.Add(this, &HeroAvatar::onLevelUp);
        hook(button.Get(), &HeroAvatar::onClickPortrait);
        itemState->Acquired.Add(this, &HeroAvatar::onAcquired);
        equipmentState->Unlocked.Add(this, &HeroAvatar::onUnlocked);
        skillState->EarnedPoints.Add(this, &HeroAvatar::onEarnedPoints);
        alertState->Changed.Add(this, &HeroAvatar::updateAlert);
    } else {
        xpHero->LevelUp.Remove(this, &HeroAvatar::onLevelUp);
        hook(button.Get(), &HeroAvatar::onClickPortrait);
        itemState->Acquired.Remove(this, &HeroAvatar::onAcquired);
        equipmentState->Unlocked.Remove(this, &HeroAvatar::onUnlocked);
        skillState->EarnedPoints.Remove(this, &HeroAvatar::onEarnedPoints);
        alertState->Changed.Remove(this, &HeroAvatar::updateAlert);
    }
}

void HeroAvatar::OnDestroy() {
    ZBUIElement::OnDestroy();
    subscribe(false);
}

void HeroAvatar::SetInteraction(bool enableButtons, bool hide) {
    hideAlert = hide;
    for (ZBButton* b : {alertSkill.Get(), alertInventory.Get(), alertStats.Get(), button.Get()})
        if (b) b->SetEnabled(enableButtons);
    updateAlert();
}

bool HeroAvatar::PortraitOpensMenu() {
    return !Tutorial::Running() || Tutorial::IsInSteps(Tutorial::StepClickHeroMenu, false);
}

// Recomputes all three alerts from the current state, so it can run after any change. hideAlert
// wins: with an unspent stat point and hideAlert set, the stats alert stays inactive.
void HeroAvatar::updateAlert() {
    if (!alertState) return;
    const EquipmentNews news = alertState->GetEquipmentNews();
    if (ZBButton* b = alertStats.Get()) b->Owner().SetActive(!hideAlert && alertState->HasStatsPoint());
    if (ZBButton* b = alertInventory.Get()) b->Owner().SetActive(!hideAlert && news.Any());
    if (ZBButton* b = alertSkill.Get()) b->Owner().SetActive(!hideAlert && alertState->HasSkillPoint());
}

// Must run before updateAlert: it animates only an alert that is still inactive, and updateAlert
// then activates it if there is something to show. In the reverse order the alert would already be
// active and nothing would play.
void HeroAvatar::popAlert(ZBButton* alert) {
    if (!alert) return;
    // An alert that has never been active may not have been awakened yet, and Display() is used
    // below.
    alert->ForceAwake();
    if (alert->Owner().ActiveInHierarchy()) return;
    engine::Transform& t = alert->GetTransform();
    // Running tweens stop before the reset, so the new From tweens end at the resting pose and not
    // at one caught halfway.
    engine::Tweens::KillTarget(t);
    alert->Display().Reset();
    engine::Tweens::LocalRotate(t, {0, 0, -30}, 1).From().SetEase(RUzevivur::UI::UIAnimation::EaseStrong());
    engine::Tweens::LocalMoveY(t, -40, 1).From(true).SetEase(RUzevivur::UI::UIAnimation::EaseSmooth());
}

void HeroAvatar::OnDisable() {
    // Clears the shared reference only if it is still this avatar: when B is enabled before A is
    // disabled, B stays the shown one.
    if (shown_.Get() == this) shown_ = nullptr;
    ZBUIElement::OnDisable();
}

void HeroAvatar::onClickPortrait(ZBButton*) {
    if (!PortraitOpensMenu()) return;
    if (IHeroMenu* menu = MainBase::heroMenu()) menu->Open();
}

void HeroAvatar::onClickStats(ZBButton*) {
    if (IHeroMenu* menu = MainBase::heroMenu()) {
        menu->Open();
        menu->SetTab(0, -1, -1);
    }
}

void HeroAvatar::onClickInventory(ZBButton*) {
    IHeroMenu* menu = MainBase::heroMenu();
    if (!menu || !alertState) return;
    menu->Open();
    // With news for both armour and range, InventoryTabFor gives 1; with range alone, 2.
    menu->SetTab(1, InventoryTabFor(alertState->GetEquipmentNews()), -1);
}

void HeroAvatar::onClickSkill(ZBButton*) {
    if (IHeroMenu* menu = MainBase::heroMenu()) {
        menu->Open();
        menu->SetTab(2, -1, -1);
    }
}

void HeroAvatar::onLevelUp() {
    popAlert(alertStats.Get());
    // The skill alert is prepared too, but updateAlert shows it only if there is a skill point to
    // spend.
    popAlert(alertSkill.Get());
    updateAlert();
}

void HeroAvatar::onAcquired() {
    if (RUzevivur::UI::Bar* bar = xpBar.Get()) RUzevivur::UI::UIAnimation::ResourceIncrease(*bar, 1.05f);
}

void HeroAvatar::onUnlocked() {
    popAlert(alertInventory.Get());
    // New equipment also pulses the experience bar, through the handler that acquired items use.
    onAcquired();
    updateAlert();
}

void HeroAvatar::onEarnedPoints() {
    popAlert(alertSkill.Get());
    updateAlert();
}

}  // namespace Hero

void Hero::HeroAvatar::Reflect(engine::TypeBuilder<Hero::HeroAvatar>& t) {
    // Awake does not look these three up, unlike button; exposing them by name here lets them be
    // filled from outside.
    t.Field("alertStats", &HeroAvatar::alertStats)
        .Field("alertInventory", &HeroAvatar::alertInventory)
        .Field("alertSkill", &HeroAvatar::alertSkill);
}
