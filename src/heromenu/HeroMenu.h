#pragma once
// HeroMenu: the hero menu overlay of the persistent hero-menu scene, kept loaded across scenes and
// shown over the current one: a header of three tabs (statistics, inventory, skills) over a
// blurred backdrop. Opening hides the current scene's "UI" object, the pause button and the purse
// (which would draw over the panel); closing
// (back button, the area outside, the "Inventory" binding, Escape) saves the game and restores
// them. While the menu is active the UI input gate is closed. Its first frame closes it and goes
// on with the boot of the persistent scenes.

#include "scenes/IHeroMenu.h"
#include "scenes/MainBase.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "heromenu/Tabs.h"

class HeroStats;
class HeroMenuAlert;
class TabAnimation;
class TabInventory;
class Tutorial;
namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine
namespace RUzevivur {
class ZBBlur;
namespace UI {
class TabSystem;
class ZBButton;
}  // namespace UI
}  // namespace RUzevivur

/// The one caller of HeroMenu::HandleShortcut: a run-long object of its own, awake while the menu
/// is hidden, so that the binding reaches the menu whether it is shown or not.
class HeroMenuShortcut : public engine::Component {
    ENGINE_TYPE(HeroMenuShortcut, engine::Component)
protected:
    void Update() override;
};

class HeroMenu : public MainBase, public IHeroMenu {
    ENGINE_TYPE(HeroMenu, MainBase)
public:
    /// The one hero menu, the persistent scene's registered controller (nullptr when none exists).
    static HeroMenu* Instance() { return dynamic_cast<HeroMenu*>(persistent(ScenesId::HeroMenu)); }
    /// Whether the menu is active and enabled.
    bool IsOpen() const override { return IsActiveAndEnabled(); }

    /// The injection method: registers this menu as the persistent scene's controller ("Already
    /// one instance of hero menu" for a second one, which is not registered). It takes the hero's statistics hub so
    /// that the hub exists from the boot on: it grants the stat points of every level-up.
    void Init(HeroStats& heroStats, Tutorial& tutorial);

    void SetTab(int mainIndex, int inventoryIndex, int inventoryPageIndex) override;
    void Open() override;
    void Close(RUzevivur::UI::ZBButton* sender = nullptr) override;
    /// Hides the menu at once, with none of the closing steps.
    void HardClose();
    /// Outside the tutorial the "Inventory" binding opens or closes the menu, Escape closes it.
    /// The menu's shortcut listener calls it once a frame while the menu is shown or a hero
    /// avatar's portrait button is active and enabled.
    void HandleShortcut();

    /// The tab the header shows.
    Tabs CurrTab() const;
    RUzevivur::UI::TabSystem* MainTabs() const { return mainTabs_.Get(); }
    RUzevivur::UI::ZBButton* ButtonBack() const { return buttonBack_.Get(); }
    RUzevivur::UI::ZBButton* ButtonOut() const { return btnOut.Get(); }
    HeroMenuAlert* Alerts() const { return alerts_.Get(); }
    TabAnimation* Animation() const { return tabAnimation.Get(); }
    RUzevivur::ZBBlur* Blur() const { return blur.Get(); }
    TabInventory* Inventory() const { return tabInventory.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool canSwitchTab() const;
    void onSwitchTab();
    void onTabOpened();
    void onClickClose(RUzevivur::UI::ZBButton* b) { Close(b); }

    engine::Ref<TabInventory> tabInventory;
    engine::Ref<engine::SceneObject> uiToHide;
    bool purseHidden_ = false;  // the purse showed when the menu opened: it shows again at the close
    engine::Ref<TabAnimation> tabAnimation;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<RUzevivur::UI::ZBButton> btnOut;
    engine::Ref<RUzevivur::ZBBlur> blur;
    engine::ServiceRef<Tutorial> tutorial;
    engine::Ref<HeroMenuAlert> alerts_;
    engine::Ref<RUzevivur::UI::TabSystem> mainTabs_;
    engine::Ref<RUzevivur::UI::ZBButton> buttonBack_;
    bool subscribed_ = false;
    engine::Ref<engine::SceneObject> shortcutListener_;
};
