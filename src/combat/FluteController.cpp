#include "combat/FluteController.h"

#include "combat/FighterAction.h"
#include "combat/FighterHero.h"
#include "combat/HeroUI.h"
#include "presentation/VizeSkin.h"
#include "presentation/ZBAnimation.h"

namespace Combat {

FluteController::FluteController(FighterHero& hero) : hero_(&hero) {}

void FluteController::PlayStart() {
    FighterHero* hero = hero_.Get();
    if (!hero) return;
    if (HeroUI* ui = hero->GetHeroUI()) ui->SwitchFlutePanel();
    hero->State().PlayingFlute = true;
    RUzevivur::ZBAnimation* a = hero->Anim();
    if (auto* skin = dynamic_cast<AnimationArmature::VizeSkin*>(hero->Skin())) {
        skin->HideMany({"Shield", "ShieldFront"});
        skin->Show("Instrument");
        skin->HideMeleeWeapon(a);
    }
    if (!a) return;
    engine::Ref<FighterHero> self(hero);
    FluteController* flute = this;
    a->Play("playFlute", false, [self, flute] {
        if (self.Get()) flute->stop();
    }, 1, true);
}

void FluteController::stop() {
    FighterHero* hero = hero_.Get();
    if (!hero) return;
    // Back to the skill panel only when the notes are the panel shown (a second stop keeps it).
    if (HeroUI* ui = hero->GetHeroUI(); ui && ui->FlutePanelShown()) ui->SwitchFlutePanel();
    hero->State().PlayingFlute = false;
    hero->Idle();
    hero->ActionManager().EndActionIfActing();
}

}  // namespace Combat
