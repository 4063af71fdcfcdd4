/*
 * Switches the training screen between the lobby and a running drill by enabling and disabling its
 * layers. Awake looks up the layers and their parts once and keeps references; Start then shows
 * the lobby and listens for the hero menu closing. After that the callers drive it: StartTraining
 * hides the lobby, Score refreshes the display during the drill, StopTraining takes the game layer
 * away, and OpenLobby brings the lobby back. Scene parts are tested before use, so a scene lacking
 * one skips that step.
 */
#include "training/TrainingUI.h"

#include "engine/core/Reflect.h"
#include "engine/di/Injection.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "scenes/HeroAvatar.h"
#include "scenes/IHeroMenu.h"
#include "scenes/MainBase.h"
#include "ids/ParticleId.h"
#include "presentation/Particles.h"
#include "presentation/ZBBlur.h"
#include "state/Tutorial.h"
#include "training/ButtonTraining.h"
#include "scenes/NpcTown.h"
#include "training/ComboUI.h"
#include "training/MissionUI.h"
#include "training/ObjectiveUI.h"
#include "training/ProgressManager.h"
#include "training/TrainingTopMenu.h"
#include "ui/Bar.h"
#include "ui/MoneyView.h"
#include "ui/StatsGainPopUp.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Training::TrainingUI)
ENGINE_INJECT(Training::TrainingUI)

namespace Training {

void TrainingUI::Reflect(engine::TypeBuilder<TrainingUI>& t) {
    t.Field("comboUI", &TrainingUI::comboUI)
        .Field("game", &TrainingUI::game)
        .Field("statsGainPopUpProgress", &TrainingUI::statsGainPopUpProgress)
        .Field("statsGainPopUpMission", &TrainingUI::statsGainPopUpMission)
        .Field("progressBar", &TrainingUI::progressBar)
        .Field("trainer", &TrainingUI::trainer)
        .Field("objectiveUI", &TrainingUI::objectiveUI)
        .Field("missionUI", &TrainingUI::missionUI);
}

// Until this has run, StartTraining and Score leave the progress bar untouched, since both test
// `progress` first.
void TrainingUI::Init(ProgressManager& progress_) { progress = &progress_; }

void TrainingUI::Awake() {
    ZBUIElement::Awake();
    if (engine::SceneObject* o = Owner().FindChild("Lobby", true)) {
        lobby_ = o->GetComponent<RUzevivur::UI::ZBUIElement>();
        for (ButtonTraining* b : o->GetComponentsInChildren<ButtonTraining>(true)) buttonsTraining_.emplace_back(b);
        o->SetActive(true);
    }
    if (engine::SceneObject* o = Owner().FindChild("Common", true)) {
        common_ = o->GetComponent<RUzevivur::UI::ZBUIElement>();
        if (engine::SceneObject* back = o->FindChild("ButtonBack", true))
            buttonBack_ = back->GetComponent<RUzevivur::UI::ZBButton>();
        topMenu_ = o->GetComponentInChildren<TrainingTopMenu>(true);
        avatarHero_ = o->GetComponentInChildren<Hero::HeroAvatar>(true);
        o->SetActive(true);
    }
    // Searched from the screen's own object, so unlike the menu and portrait it need not sit under
    // "Common".
    blur_ = Owner().GetComponentInChildren<RUzevivur::ZBBlur>(true);
    if (RUzevivur::UI::ZBUIElement* g = game.Get()) g->Owner().SetActive(true);
}

void TrainingUI::Start() {
    if (RUzevivur::UI::ZBUIElement* l = lobby_.Get()) l->Enable();
    // The lobby comes back whenever the hero menu closes over the training.
    if (IHeroMenu* menu = MainBase::heroMenu())
        menuToken_ = menu->Closed.Add(this, [this] { OpenLobby(false); });
}

// The callback captures `this`, so it has to leave the menu's event before the screen goes. The
// token is empty when Start found no menu, and the menu is asked for again because it may be gone
// by now.
void TrainingUI::OnDestroy() {
    if (menuToken_)
        if (IHeroMenu* menu = MainBase::heroMenu()) menu->Closed.Remove(*menuToken_);
    ZBUIElement::OnDestroy();
}

// Cards whose reference has become empty are left out, so the result can be shorter than the list
// Awake filled; the order stays.
std::vector<ButtonTraining*> TrainingUI::ButtonsTraining() const {
    std::vector<ButtonTraining*> out;
    for (const auto& b : buttonsTraining_)
        if (b) out.push_back(b.Get());
    return out;
}

void TrainingUI::showTrainer(bool shown) {
    Town::NpcTown* npc = trainer.Get();
    if (!npc) return;
    npc->Owner().SetActive(shown);
    if (shown) npc->UpdateAlert();
}

// With `duringResult` the trainer is left as he is, and the flag is passed on to the cards. They
// are numbered from 0 in list order, without gaps even if a card is gone.
void TrainingUI::OpenLobby(bool duringResult) {
    if (RUzevivur::UI::ZBUIElement* l = lobby_.Get()) l->Enable();
    if (!duringResult) showTrainer(true);
    if (resources::MoneyView* money = resources::MoneyView::Instance()) money->Show();
    int i = 0;
    for (ButtonTraining* b : ButtonsTraining()) b->Appear(i++, duringResult);
}

void TrainingUI::StartTraining() {
    // Shows the progress already held, so a drill begun at 40 starts with the bar at 40, not
    // empty.
    if (RUzevivur::UI::Bar* bar = progressBar.Get(); bar && progress) bar->Set(progress->Progress(), ProgressManager::ProgressMax, false);
    if (ObjectiveUI* o = objectiveUI.Get()) o->Init();
    if (ComboUI* c = comboUI.Get()) c->UpdateCombo(true);
    if (RUzevivur::UI::ZBUIElement* l = lobby_.Get()) l->Disable();
    if (RUzevivur::UI::ZBUIElement* g = game.Get()) g->Enable();
    showTrainer(false);
    if (Hero::HeroAvatar* a = avatarHero_.Get()) a->Disable();
    if (resources::MoneyView* money = resources::MoneyView::Instance()) money->Hide();
    if (RUzevivur::ZBBlur* b = blur_.Get()) b->FadeOut(0.3f);
    // The missions panel stays off while the tutorial runs.
    if (MissionUI* m = missionUI.Get()) m->SetEnable(!Tutorial::Running());
}

// Undoes only part of StartTraining: the lobby, the trainer and the money display stay hidden
// until OpenLobby.
void TrainingUI::StopTraining() {
    if (RUzevivur::UI::ZBUIElement* g = game.Get()) g->Disable();
    if (Hero::HeroAvatar* a = avatarHero_.Get()) a->Enable();
    if (RUzevivur::ZBBlur* b = blur_.Get()) b->FadeIn(0.3f);
}

void TrainingUI::StatUp() {
    RUzevivur::UI::Bar* bar = progressBar.Get();
    if (!bar) return;
    engine::Transform& t = bar->GetTransform();
    // A pop still running is killed and the scale put back to 1, so quick repeats do not fight
    // over the same transform.
    engine::Tweens::KillTarget(&t);
    t.SetLocalScale(1);
    engine::Tweens::Scale(t, 1.f, 0.35f).From(1.12f).SetEase(engine::Ease::OutBack);
}

// Reads the progress keeper's current value, so the keeper must be updated before this call.
// Without a star the position and scale are ignored.
void TrainingUI::Score(bool star, engine::Vector3 starPos, float starScale) {
    if (RUzevivur::UI::Bar* bar = progressBar.Get(); bar && progress) bar->Set(progress->Progress(), ProgressManager::ProgressMax, false);
    if (ComboUI* c = comboUI.Get()) c->UpdateCombo(star);
    if (!star) return;
    if (engine::ParticleSystem* ps = RUzevivur::Particles::Play(ParticleId::PickupStar, starPos)) {
        engine::Transform& t = ps->GetTransform();
        t.SetLocalScale(starScale);
        // The rise grows with the star: at scale 1.5 the effect climbs 3 units.
        engine::Tweens::MoveY(t, starPos.y + 2 * starScale, 0.3f).SetEase(engine::Ease::OutBack);
    }
}

}  // namespace Training
