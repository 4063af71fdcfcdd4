#pragma once
// HeroMenu: the hero menu overlay of the persistent hero-menu scene, kept loaded across scenes and
// shown over the current one. Its object is active exactly while the menu is open, and while it is
// the UI input gate is closed. Its first frame closes it and goes on with the boot of the
// persistent scenes. So far the tabs and the menu's content are not built: SetTab does nothing.

#include "app/MainBase.h"
#include "engine/core/Ref.h"

class HeroStats;
namespace RUzevivur::UI {
class ZBButton;
}

class HeroMenu : public MainBase {
    ENGINE_TYPE(HeroMenu, MainBase)
public:
    /// The one hero menu (nullptr when none exists).
    static HeroMenu* Instance() { return instance_.Get(); }
    /// Whether the menu exists and is active and enabled.
    static bool IsOpen();

    /// The injection method: registers this menu as the instance ("Already one instance of hero
    /// menu" for a second one, which is not registered). It takes the hero's statistics hub so
    /// that the hub exists from the boot on: it grants the stat points of every level-up.
    void Init(HeroStats& heroStats);

    /// Selects the main tab, the inventory tab and its page (-1 keeps one).
    void SetTab(int mainIndex, int inventoryIndex, int inventoryPageIndex);
    /// Opens the menu; nothing until the menu's tabs are built.
    void Open() {}
    /// The menu's keyboard shortcut; nothing until the menu's tabs are built.
    void HandleShortcut() {}
    /// Closes the menu when it is open.
    void Close(RUzevivur::UI::ZBButton* button = nullptr);

protected:
    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<HeroMenu> instance_;
};
