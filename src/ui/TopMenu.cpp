/*
 * Slides an upgrade panel between its open and closed heights and times the pause after a
 * purchase. Button events reach the virtual open and buy through onOpen and onBought, so a
 * subclass can replace either step. isOpen_ drives the panel's height and which of the two buttons
 * is enabled. upgrading_ is static and so shared by all menus: buy raises it, a delayed call
 * lowers it, and Update passes it on to the buy button.
 */
#include "ui/TopMenu.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtWorldObject.h"
#include "ui/UIAnimation.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(RUzevivur::UI::TopMenu)

void RUzevivur::UI::TopMenu::Reflect(engine::TypeBuilder<RUzevivur::UI::TopMenu>& t) {
    t.Field("upgradingDuration", &TopMenu::upgradingDuration).Field("blur", &TopMenu::blur);
}

namespace {
// The flag closes the UI input gate.
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::TopMenuUpgrading,
                                         [] { return RUzevivur::UI::TopMenu::Upgrading(); }),
     true);
}  // namespace

namespace RUzevivur::UI {

using engine::Tweens;

void TopMenu::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    buttonOpen_ = ZBExtWorldObject::GetComponentNamed<ZBButton>(Owner(), "ButtonOpen", true);
    buttonUpgrade_ = ZBExtWorldObject::GetComponentNamed<ButtonBuy>(Owner(), "ButtonUpgrade", true);
    upgradeValue_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "UpgradeValue", true);
    if (ZBButton* b = buttonOpen_.Get()) {
        b->Enable();
        b->Clicked.Add(this, &TopMenu::onOpen);
    }
    if (ButtonBuy* b = buttonUpgrade_.Get()) {
        // The panel starts closed, so the buy button starts off and the open button on.
        b->Disable();
        // The price reads under the button's label, inside the button, where "sold out" shows.
        if (resources::MoneyBox* box = b->GetMoneyBox()) {
            engine::SceneObject* content = b->Owner().FindChild("Content");
            box->Display().Set(content ? &content->GetTransform() : &b->GetTransform(), {0, -20, 0}, {},
                               ZBDisplay::KeepAngle, true);
        }
        b->Bought.Add(this, &TopMenu::onBought);
    }
}

void TopMenu::open(ZBButton*) {
    isOpen_ = true;
    updateButton();
    if (ZBBlur* b = blur.Get()) b->FadeOut(0.3f);
}

void TopMenu::Close() {
    isOpen_ = false;
    updateButton();
    if (ZBBlur* b = blur.Get()) b->FadeIn(0.3f);
}

// Brings the panel and buttons in line with isOpen_, which callers set first. Killing the old move
// lets a quick close after an open turn the panel round from where it is.
void TopMenu::updateButton() {
    if (engine::RectTransform* r = Rect()) {
        Tweens::KillTarget(r);
        const float y = isOpen_ ? 0.f : Display().AnchoredPosOrigin().y;
        Tweens::AnchorMoveY(*r, y, 0.45f).SetEase(UIAnimation::EaseSmooth());
    }
    if (ZBButton* b = buttonOpen_.Get()) b->SetEnable(!isOpen_);
    if (ButtonBuy* b = buttonUpgrade_.Get()) b->SetEnable(isOpen_);
}

void TopMenu::buy(ButtonBuy*) {
    upgrading_ = true;
    if (engine::Text* value = upgradeValue_.Get()) {
        // UpgradeValue resets the scale but not the position, so a shake cut short by another
        // purchase would leave the text off its place.
        value->GetRectTransform().SetAnchoredPosition({0, 0});
        UIAnimation::UpgradeValue(*value, [this] { updateValue(); });
    }
    // A new purchase restarts the full wait; the earlier call would end it too soon.
    Tweens::Kill(UpgradingId());
    Tweens::DelayedCall(
        this, upgradingDuration, [] { upgrading_ = false; }, true)
        .SetId(UpgradingId());
}

void TopMenu::Update() {
    // The two flags should be opposites, so equal values mean the button is out of step. It is
    // written just when that happens, not on every frame.
    if (ButtonBuy* b = buttonUpgrade_.Get())
        if (b->Prerequisit() == upgrading_) b->SetPrerequisit(!upgrading_);
}

void TopMenu::OnDestroy() {
    isOpen_ = false;
    // The flag outlives the menu because it is static. Left raised, it could keep the input gate
    // closed after the menu is gone.
    upgrading_ = false;
    if (ZBButton* b = buttonOpen_.Get()) b->Clicked.Remove(this, &TopMenu::onOpen);
    if (ButtonBuy* b = buttonUpgrade_.Get()) b->Bought.Remove(this, &TopMenu::onBought);
    ZBUIElement::OnDestroy();
}

}  // namespace RUzevivur::UI
