#pragma once
// TopMenu: the base of the upgrade panels (training camp, museum, home). The panel slides down
// from the top when its open button is pressed and offers one upgrade through its buy button;
// a purchase plays the upgrade on its value text and holds the whole interface for
// `upgradingDuration` seconds of real time (TopMenu::Upgrading, read by the input gate).

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "presentation/ZBBlur.h"
#include "ui/ButtonBuy.h"
#include "ui/ZBButton.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class TopMenu : public ZBUIElement {
    ENGINE_TYPE(TopMenu, ZBUIElement)
public:
    float upgradingDuration = 1.65f;
    engine::Ref<ZBBlur> blur;

    static void Reflect(engine::TypeBuilder<TopMenu>& t);

    bool IsOpen() const { return isOpen_; }
    void SetIsOpen(bool v) { isOpen_ = v; }
    static bool Upgrading() { return upgrading_; }
    static void SetUpgrading(bool v) { upgrading_ = v; }

    ZBButton* ButtonOpen() const { return buttonOpen_.Get(); }
    ButtonBuy* ButtonUpgrade() const { return buttonUpgrade_.Get(); }
    engine::Text* UpgradeValue() const { return upgradeValue_.Get(); }
    void SetUpgradeValue(engine::Text* text) { upgradeValue_ = text; }

    /// Slides the panel up and shows the open button again.
    virtual void Close();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    virtual void buy(ButtonBuy* b);
    virtual void open(ZBButton* b);
    /// Writes the upgraded value into UpgradeValue (the subclasses' work).
    virtual void updateValue() {}
    void updateButton();

private:
    void onBought(ButtonBuy* b) { buy(b); }
    void onOpen(ZBButton* b) { open(b); }
    std::string UpgradingId() const { return "TopMenuUpgrading" + std::to_string(InstanceId()); }

    bool isOpen_ = false;
    engine::Ref<ZBButton> buttonOpen_;
    engine::Ref<ButtonBuy> buttonUpgrade_;
    engine::Ref<engine::Text> upgradeValue_;

    static inline engine::RunVar<bool> upgrading_{false};
};

}  // namespace RUzevivur::UI
