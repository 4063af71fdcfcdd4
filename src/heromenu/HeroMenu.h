#pragma once
// HeroMenu: the hero menu overlay, kept loaded across scenes and shown over the current one. So
// far only its instance: while it is active and enabled (the menu is open) the UI input gate is
// closed.

#include "engine/core/Ref.h"
#include "library/ZBBehaviour.h"

class HeroMenu : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(HeroMenu, RUzevivur::ZBBehaviour)
public:
    /// The one hero menu (nullptr when none exists).
    static HeroMenu* Instance() { return instance_.Get(); }
    /// Whether the menu exists and is active and enabled.
    static bool IsOpen();

    /// The injection method: registers this menu as the instance ("Already one instance of hero
    /// menu" for a second one, which is not registered).
    void Init();

private:
    static inline engine::Ref<HeroMenu> instance_;
};
