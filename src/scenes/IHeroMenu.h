#pragma once
// What the scenes ask of the hero menu, the overlay of the persistent hero-menu scene, without
// knowing the menu itself: reached through MainBase::heroMenu().

#include "engine/core/Event.h"

namespace RUzevivur::UI {
class ZBButton;
}

class IHeroMenu {
public:
    /// Refused while the menu is shown or opening, or while the UI gate is closed or the game paused.
    virtual void Open() = 0;
    /// Refused during a rank-up or a skill unlock and until the menu is fully open. Saves the game.
    virtual void Close(RUzevivur::UI::ZBButton* sender = nullptr) = 0;
    /// Whether the menu is active and enabled.
    virtual bool IsOpen() const = 0;
    /// Selects the main tab without its event, then the inventory's category without its event
    /// and both of its page rows with theirs (-1 leaves them).
    virtual void SetTab(int mainIndex, int inventoryIndex, int inventoryPageIndex) = 0;

    /// Raised at the end of every close that went through.
    engine::Event<> Closed;

protected:
    ~IHeroMenu() = default;
};
