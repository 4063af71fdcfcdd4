#include "heromenu/HeroMenu.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "hero/HeroStats.h"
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

void HeroMenu::Init(HeroStats&) {
    if (instance_ && instance_.Get() != this) {
        engine::Log::Warning("Already one instance of hero menu", this);
        return;
    }
    instance_ = this;
}

void HeroMenu::Awake() {
    if (Awaken()) return;
    MainBase::Awake();
    // The registered one keeps itself across scene loads.
    if (instance_.Get() == this) engine::World::Current().MarkPersistent(Owner());
}

void HeroMenu::Start() {
    MainBase::Start();
    Owner().SetActive(false);
    checkBoot();
}

void HeroMenu::SetTab(int, int, int) {}

void HeroMenu::Close(RUzevivur::UI::ZBButton*) {
    if (IsOpen()) Owner().SetActive(false);
}
