#include "town/MainTown.h"

#include "app/EscapeMenu.h"
#include "data/Money.h"
#include "data/XpHero.h"
#include "engine/core/NumberFormat.h"
#include "engine/di/Injection.h"
#include "hero/HeroState.h"
#include "library/TextFormat.h"
#include "presentation/Ambient.h"
#include "presentation/Music.h"
#include "ui/ButtonShowHide.h"

ENGINE_REGISTER(MainTown)
ENGINE_INJECT(MainTown)

void MainTown::Init(resources::XpHero& pXpHero, resources::Money& pMoney) {
    xpHero = &pXpHero;
    money = &pMoney;
}

void MainTown::Start() {
    MainBase::Start();
    if (EscapeMenu* menu = escapeMenu.Get())
        if (RUzevivur::ButtonShowHide* b = menu->BtnEscapeMenu()) b->Enable();
    if (auto* t = heroName.Get()) t->SetText(HeroState::Name());
    if (auto* t = heroLevel.Get())
        t->SetText(Loc::Get("Interface/Placeholder/Level") + " " + std::to_string(xpHero ? xpHero->Level() : 1));
    if (auto* t = purse.Get())
        t->SetText(Loc::Get("Interface/Placeholder/Purse") + " " +
                   engine::format::Grouped(money ? static_cast<long long>(money->Value()) : 0));
    // While the boot chain runs the scene is left at once: the sound starts when it comes back.
    if (bootedFrom() != ScenesId::None) return;
    Music::Play(Music::Town, false);
    Music::Fade(1, 2);
    Ambient::Play(AmbientId::Town);
}
