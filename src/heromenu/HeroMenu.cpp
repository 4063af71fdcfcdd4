#include "heromenu/HeroMenu.h"

#include "engine/core/Log.h"
#include "engine/di/Injection.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(HeroMenu)
ENGINE_INJECT(HeroMenu)

namespace {
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::HeroMenuOpen,
                                                            [] { return HeroMenu::IsOpen(); }),
                        true);
}

bool HeroMenu::IsOpen() {
    HeroMenu* m = instance_.Get();
    return m && m->IsActiveAndEnabled();
}

void HeroMenu::Init() {
    if (instance_ && instance_.Get() != this) {
        engine::Log::Warning("Already one instance of hero menu", this);
        return;
    }
    instance_ = this;
}
