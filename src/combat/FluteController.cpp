#include "combat/FluteController.h"

#include "combat/FighterAction.h"
#include "combat/FighterHero.h"
#include "combat/HeroUI.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"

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

void FluteController::PlayNote(int index) {
    FighterHero* hero = hero_.Get();
    if (!hero) return;
    Sfx::Play(Sfx::Combat::Flute, 1, std::nullopt, 0, "Flute" + std::to_string(index));
    if (RUzevivur::ZBAnimation* a = hero->Anim()) RUzevivur::Particles::Play(ParticleId::MusicNote, a->BonePointPos());
}

void FluteController::CompleteMelody() {
    stop();  // which also ends the hero's action when it is still the acting one
}

}  // namespace Combat
