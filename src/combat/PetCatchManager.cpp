/*
 * Turns flute notes into taming progress on the enemy that TargetController currently selects.
 * Button clicks and polled keys both end in PlayNote, which sounds the note and checks it against
 * the target's melody, with melodyIndex_ holding the place reached. Update clears that place
 * whenever the hero is not playing, and also drives the flute bar and the progress display. The
 * screen has to be given through SetUI before Start, because Start hooks the note buttons.
 */
#include "combat/PetCatchManager.h"

#include "combat/ButtonNote.h"
#include "combat/CombatUI.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterHero.h"
#include "combat/FighterTaming.h"
#include "combat/FluteController.h"
#include "combat/HeartSlot.h"
#include "combat/HeroUI.h"
#include "combat/TargetController.h"
#include "state/NpcHelper.h"
#include "state/XpPet.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "engine/loc/Localization.h"
#include "library/ZBExtString.h"
#include "library/ZBInput.h"
#include "presentation/Sfx.h"
#include "library/ZBAnimation.h"
#include "state/PetState.h"
#include "ui/Bar.h"
#include "ui/TextPopAlert.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Combat::PetCatchManager)
ENGINE_INJECT(Combat::PetCatchManager)

namespace Combat {

using RUzevivur::UI::ZBButton;

PetCatchManager::PetCatchManager() = default;
PetCatchManager::~PetCatchManager() = default;

void PetCatchManager::Init(engine::Ref<FighterHero> hero, engine::Ref<TargetController> targetControler,
                           std::shared_ptr<Pet::PetState> petState, std::shared_ptr<resources::XpPet> petXp) {
    hero_ = hero;
    targetControler_ = targetControler;
    petState_ = std::move(petState);
    petXp_ = std::move(petXp);
}

void PetCatchManager::SetUI(CombatUI* ui) { ui_ = ui; }
CombatUI* PetCatchManager::UI() const { return ui_.Get(); }

// Hooks the note buttons of whatever screen is known at this moment; a screen set later gets no
// click handlers from here.
void PetCatchManager::Start() {
    ZBBehaviour::Start();
    if (CombatUI* ui = ui_.Get())
        if (HeroUI* panel = ui->HeroUI())
            for (auto& note : panel->BtnNotes)
                if (ButtonNote* b = note.Get()) b->Clicked.Add(this, &PetCatchManager::onClickNote);
    subscribed_ = true;
    if (TargetController* t = targetControler_.Get())
        switchToken_ = t->OnSwitchTarget.Add(this, [this] { onSwitchTarget(); });
}

// Can run more than once: the token is dropped after the first pass and subscribed_ stops a second
// removal. A target controller or screen that no longer exists is skipped.
void PetCatchManager::unsubscribe() {
    if (TargetController* t = targetControler_.Get())
        if (switchToken_) t->OnSwitchTarget.Remove(*switchToken_);
    switchToken_.reset();
    if (!subscribed_) return;
    subscribed_ = false;
    if (CombatUI* ui = ui_.Get())
        if (HeroUI* panel = ui->HeroUI())
            for (auto& note : panel->BtnNotes)
                if (ButtonNote* b = note.Get()) b->Clicked.Remove(this, &PetCatchManager::onClickNote);
}

void PetCatchManager::OnDestroy() {
    unsubscribe();
    ZBBehaviour::OnDestroy();
}

// The note is the last character of the button object's name, so a name ending in "2" gives '2' -
// '0' = 2. Names that do not end in a digit are ignored.
void PetCatchManager::onClickNote(ZBButton* button) {
    if (!button) return;
    const std::string& name = button->Owner().Name();
    if (name.empty() || name.back() < '0' || name.back() > '9') return;
    PlayNote(name.back() - '0');
}

// Having no target is passed on as null, so the hearts are also updated when the fight stops
// targeting.
void PetCatchManager::onSwitchTarget() {
    if (CombatUI* ui = ui_.Get()) ui->HeartsUpdate(targetControler_ ? targetControler_->CurrTarget() : nullptr);
}

void PetCatchManager::Update() {
    FighterHero* hero = hero_.Get();
    CombatUI* ui = ui_.Get();
    HeroUI* panel = ui ? ui->HeroUI() : nullptr;
    const bool playing = hero && hero->State().PlayingFlute;
    if (playing) {
        for (int note = 1; note <= 3; ++note)
            if (RUzevivur::ZBInput::GetDown("Skill" + std::to_string(note), true)) PlayNote(note);
    } else {
        // A half-played melody does not carry over into the next flute turn.
        melodyIndex_ = 0;
    }
    if (panel)
        if (RUzevivur::UI::Bar* bar = panel->FluteBar.Get()) {
            // The active state is changed only when it differs, not on every frame.
            if (bar->Owner().ActiveSelf() != playing) bar->Owner().SetActive(playing);
            RUzevivur::ZBAnimation* anim = hero ? hero->Anim() : nullptr;
            if (playing && anim) bar->Set(anim->CurrTime(), anim->CurrDuration(), true);
        }
    FighterEnemy* target = targetControler_ ? targetControler_->CurrTarget() : nullptr;
    // Step stays 0 until a first melody has been completed, so before that there is no progress to
    // place over the target.
    if (ui && target)
        if (FighterTaming* taming = target->Taming(); taming && taming->Step() > 0)
            if (engine::SceneObject* progress = ui->CatchProgress())
                progress->GetTransform().SetPosition(target->AbovePosOffset(1));
}

void PetCatchManager::PlayNote(int note) {
    FighterHero* hero = hero_.Get();
    if (!hero || hero->State().Dead) {
        SetEnabled(false);  // the hero is gone: no more taming in this fight
        return;
    }
    CombatUI* ui = ui_.Get();
    HeroUI* panel = ui ? ui->HeroUI() : nullptr;
    // Buttons are stored from 0 and notes count from 1. A note outside the range skips only the
    // animation.
    if (panel && note >= 1 && note <= static_cast<int>(panel->BtnNotes.size()))
        if (ButtonNote* b = panel->BtnNotes[note - 1].Get()) {
            RUzevivur::UI::UIAnimation::ActionUse(*b);
            // The running punch is stopped and the button put back before a new one starts;
            // otherwise quick presses would each start from a shifted position.
            engine::Tweens::KillTarget(b->GetTransform());
            b->Display().Reset();
            engine::Tweens::PunchPosition(b->GetTransform(), engine::Vector3{0, -5, 0}, 0.15f, 5, 1);
        }
    // The note sounds before any target check, so the flute can be heard even when nothing can be
    // tamed.
    hero->Flute().PlayNote(note);

    FighterEnemy* target = targetControler_ ? targetControler_->CurrTarget() : nullptr;
    if (!target || !CheckTammable()) return;
    FighterTaming* taming = target->Taming();
    if (!taming) return;
    const std::vector<int>& melody = taming->Melody();
    // The size test must come first: the index can outlive a target switch and the new melody may
    // be shorter, and an empty melody never completes. With melody 1, 2, 3, playing 1, 1, 2, 3
    // fails: the second 1 resets the index, then 2 and 3 are each compared with 1.
    if (melodyIndex_ >= static_cast<int>(melody.size()) || note != melody[melodyIndex_]) {
        melodyIndex_ = 0;  // a wrong note restarts the melody and is not its first note
        return;
    }
    if (++melodyIndex_ < static_cast<int>(melody.size())) return;

    melodyIndex_ = 0;
    // Only the first completed melody starts the taming and sets up the hearts, which must exist
    // before one can pop in below.
    if (taming->Step() == 0) {
        taming->Start();
        if (ui) ui->HeartsInit();
    }
    hero->Flute().CompleteMelody();
    Sfx::Play(Sfx::Combat::Rewards1, 2);
    taming->Progress();
    if (ui) {
        // Step is read after Progress: 2 fills slot 0, 3 fills slot 1 and 4 fills slot 2.
        const int heart = taming->Step() - 2;
        const auto& hearts = ui->HeartSlots();
        if (heart >= 0 && heart < static_cast<int>(hearts.size()))
            if (HeartSlot* h = hearts[heart].Get()) h->PopIn();
    }
    if (taming->Captured()) {
        Sfx::Play(Sfx::Combat::Rewards3, 2);
        if (ui) ui->HeartsFade();
        // The pet is caught with the total experience belonging to the target's level, or 0
        // without the experience table.
        if (petState_) petState_->Catch(taming->Id(), petXp_ ? petXp_->GetTotalXpFromLevel(target->Level()) : 0);
    }
}

// With no target it fails silently, as there is nothing to explain. A boss gets the same alert as
// a species that is no pet, and ownership is checked last.
bool PetCatchManager::CheckTammable() {
    FighterEnemy* target = targetControler_ ? targetControler_->CurrTarget() : nullptr;
    if (!target) return false;
    if (!NpcHelper::IsPet(target->Id()) || target->IsBoss) {
        displayAlert("Combat/Pet/NotPet");
        return false;
    }
    if (petState_ && petState_->Get(target->Id()).Owned()) {
        displayAlert("Combat/Pet/AlreadyTammed");
        return false;
    }
    return true;
}

void PetCatchManager::displayAlert(const std::string& term) {
    CombatUI* ui = ui_.Get();
    RUzevivur::UI::TextPopAlert* alert = ui ? ui->TextPopAlert() : nullptr;
    if (!alert) return;
    alert->Pop(RUzevivur::ZBExtString::ToUpper(engine::Localization::Get(term)), true);
    if (FighterEnemy* target = targetControler_ ? targetControler_->CurrTarget() : nullptr)
        alert->GetTransform().SetPosition(target->AbovePosOffset(0.7f));
}

}  // namespace Combat
