/*
 * Controls a visit to the training camp, from the lobby through a drill and back. Init stores the
 * services, collects the drills and publishes the screen; Start then wires the cards and the back
 * button to it. A card click sets the static running flag and current stat, and the drill begins
 * at once or when an instruction or dialog has closed. Leaving the drill uploads scores, then
 * leads to the result sequence or straight to the lobby. Update derives the visibility of menu and
 * back button from this state each frame, and OnDestroy undoes subscriptions and statics.
 */
#include "training/MainTraining.h"

#include "state/MoneySettings.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "state/EquipmentIds.h"
#include "state/EquipmentState.h"
#include "scenes/HeroAvatar.h"
#include "library/ZBExtCameraOrtho.h"
#include "presentation/Music.h"
#include "presentation/ParalaxManager.h"
#include "state/VizeSkin.h"
#include "scenes/Dialog.h"
#include "state/Tutorial.h"
#include "scenes/MercHelper.h"
#include "state/MercState.h"
#include "scenes/NpcTown.h"
#include "training/ButtonTraining.h"
#include "training/HeroMelee.h"
#include "training/ProgressManager.h"
#include "state/TrainingData.h"
#include "training/TrainingManager.h"
#include "training/TrainingMelee.h"
#include "scenes/TutorialExtra.h"
#include "persistence/SaveManager.h"
#include "services/GalaxyAPI.h"
#include "services/SteamAPI.h"
#include "engine/core/Reflect.h"
#include "engine/di/Contexts.h"
#include "training/TrainingResult.h"
#include "state/TrainingState.h"
#include "training/TrainingTopMenu.h"
#include "training/TrainingUI.h"
#include "ui/ButtonBuy.h"
#include "ui/PopupInstruction.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Training::MainTraining)
ENGINE_INJECT(Training::MainTraining)

namespace Training {

namespace {
// One reference shared by the static UI() and SetUI(), so the screen can be asked for without an
// instance of the controller. It can be null, and callers test for that.
engine::Ref<TrainingUI>& uiRef() {
    static engine::Ref<TrainingUI> ui;
    return ui;
}
// The clicked button may be the card itself or a button somewhere below it, so the cast is tried
// first and the parents are searched after. Null gives null.
ButtonTraining* cardOf(RUzevivur::UI::ZBButton* b) {
    if (!b) return nullptr;
    if (auto* card = dynamic_cast<ButtonTraining*>(b)) return card;
    return b->Owner().GetComponentInParent<ButtonTraining>();
}
}  // namespace

TrainingUI* MainTraining::UI() { return uiRef().Get(); }
void MainTraining::SetUI(TrainingUI* ui) { uiRef() = ui; }

void MainTraining::ResetStatics() {
    running_ = false;
    current_ = MainStats::None;
    uiRef() = nullptr;
}

void MainTraining::Reflect(engine::TypeBuilder<MainTraining>& t) { t.Field("result", &MainTraining::result); }

void MainTraining::Init(Tutorial& tutorial_, EquipmentState& equipmentState_,
                        engine::Ref<resources::MoneySettings> prices_,
                        engine::Id<"SkinHero", AnimationArmature::VizeSkin&> heroSkin_, ProgressManager& progress_,
                        TrainingState& trainingState_, engine::Ref<RUzevivur::UI::PopupInstruction> instructions_,
                        RUzevivur::IScenesManager<ScenesId>& scenes_, Merc::MercState& mercState_,
                        engine::Ref<Dialog> dialog_, TutorialExtra& tutorialExtra_) {
    mercState = &mercState_;
    dialog = dialog_;
    tutorial = &tutorial_;
    equipmentState = &equipmentState_;
    prices = prices_;
    heroSkin = &heroSkin_.Get();
    progress = &progress_;
    trainingState = &trainingState_;
    instructions = instructions_;
    scenes = &scenes_;
    tutorialExtra = &tutorialExtra_;
    collectDrills();
    if (engine::SceneObject* ui = Owner().FindChild("UI", true)) {
        // The screen is published before it is activated, so code that runs on its activation
        // already finds it through UI().
        SetUI(ui->GetComponent<TrainingUI>());
        ui->SetActive(true);
    }
    if (engine::SceneObject* p = Owner().FindChild("Paralax", true)) p->SetActive(true);
}

// Looks up each drill in the scene's container by the name of its stat. A stat without a binding
// gets no map entry, which Start shows on the card and start() answers by refusing the click.
void MainTraining::collectDrills() {
    managers.clear();
    engine::SceneContext* context = Owner().GetComponent<engine::SceneContext>();
    engine::DiContainer* c = context ? context->Container() : nullptr;
    if (!c) return;
    for (MainStats stat : DrillOrder)
        if (auto drill = c->TryResolve<engine::Ref<TrainingManager>>(engine::Str(stat))) managers[stat] = drill;
}

// Null means either that no drill was bound for the stat or that its object no longer exists;
// callers treat both alike.
TrainingManager* MainTraining::Manager(MainStats stat) const {
    auto it = managers.find(stat);
    return it != managers.end() ? it->second.Get() : nullptr;
}

void MainTraining::TweenCamera(MainStats type, float duration) {
    const RUzevivur::CameraSetup setup = TrainingData::CamSetup(type);
    ZBExtCameraOrtho::Focus(engine::Camera::Main(), {setup.Position.x, setup.Position.y}, setup.Size, duration, -1,
                            engine::Ease::OutCirc);
}

// Brings the scene to its resting state before anything is wired: lobby framing without a tween,
// training screen stopped, progress reset and each drill stopped. The drills are handled even when
// there is no screen; the buttons need one.
void MainTraining::Start() {
    MainBase::Start();
    TweenCamera(MainStats::None, 0);
    // While the boot chain runs the scene is left at once: the music starts when it comes back.
    if (bootedFrom() == ScenesId::None) Music::FadeInside(0.4f);
    TrainingUI* ui = UI();
    if (ui && !ui->Npc()) ui->trainer = Owner().GetComponentInChildren<Town::NpcTown>(true);
    if (ui) ui->StopTraining();
    goBackToLobby();
    for (auto& [stat, m] : managers)
        if (TrainingManager* d = m.Get()) {
            d->stop();
            d->Owner().SetParent(&Owner(), true);
        }
    if (!ui) return;
    if (RUzevivur::UI::ZBButton* back = ui->ButtonBack()) back->Clicked.Add(this, &MainTraining::onClickBack);
    for (ButtonTraining* card : ui->ButtonsTraining()) {
        card->SetUnlocked(trainingState && trainingState->IsUnlocked(card->Stats()));
        card->SetComing(!Manager(card->Stats()));
        if (RUzevivur::ButtonBuy* buy = card->GetButtonBuy()) buy->Bought.Add(this, &MainTraining::onBuyTraining);
        card->Clicked.Add(this, &MainTraining::start);
    }
    updatePrices();
    if (mercState) Merc::MercHelper::CheckMercEnd(*mercState, dialog.Get());
}

// Takes a card click through one of three paths: an instruction popup, a dialog about a new
// feature, or the drill at once. The popup is asked first, so the dialog is only considered when
// the popup has nothing to show.
void MainTraining::start(RUzevivur::UI::ZBButton* b) {
    ButtonTraining* card = cardOf(b);
    if (!card) return;
    if (!Manager(card->Stats())) {
        // A discipline bought before its drill is in the game: its card opens nothing.
        if (refusedLogged_.insert(card->Stats()).second)
            engine::Log::Info("Training: the " + std::string(engine::Str(card->Stats())) + " drill is not in the game yet");
        return;
    }
    // Both are set before the popup or dialog opens, because their callbacks test running_ and
    // startDrill() looks the drill up by current_. Pressing back in the meantime clears running_,
    // and the later close then starts nothing.
    running_ = true;
    current_ = card->Stats();
    if (Tutorial* t = tutorial.Get()) t->HidePointer();
    RUzevivur::UI::PopupInstruction* popup = instructions.Get();
    if (popup && popup->Check(current_)) {
        // A token can remain from a start that was left with the back button before the popup
        // closed. Without the removal one close would call the handler twice and start the drill
        // twice.
        if (closedToken_) popup->Closed.Remove(*closedToken_);
        closedToken_ = popup->Closed.Add(this, [this] { onInstructionClosed(); });
    } else if (tutorialExtra && tutorialExtra->CheckNewTrainingFeature(current_)) {
        // The same care as for the popup. Completed is a static event of Dialog, so the
        // subscription has to be dropped by its token and not through one dialog object.
        if (dialogToken_) Dialog::Completed.Remove(*dialogToken_);
        dialogToken_ = Dialog::Completed.Add(this, [this] { onDialogComplete(); });
    } else {
        startDrill();
    }
    // The screen and the camera switch to the drill even while a popup or dialog still holds back
    // its start.
    if (TrainingUI* ui = UI()) ui->StartTraining();
    TweenCamera(current_, 0.6f);
}

// Listens for one close only: the token is removed before the drill starts, so a later close of
// the same popup can't start it again.
void MainTraining::onInstructionClosed() {
    if (closedToken_)
        if (RUzevivur::UI::PopupInstruction* popup = instructions.Get()) popup->Closed.Remove(*closedToken_);
    closedToken_.reset();
    if (running_) startDrill();
}

void MainTraining::onDialogComplete() {
    if (dialogToken_) Dialog::Completed.Remove(*dialogToken_);
    dialogToken_.reset();
    if (running_) startDrill();
}

void MainTraining::startDrill() {
    if (TrainingManager* m = Manager(current_)) m->start();
}

// Ends the run in a fixed order. The uploads and the lookup of the drill need current_, so it is
// cleared last, while running_ falls before the drill is told to stop.
void MainTraining::stop() {
    SteamAPI::UploadTrainingScore(current_);
    GalaxyAPI::UploadTrainingScore(current_);
    SteamAPI::SubmitMedal();
    running_ = false;
    TrainingManager* m = Manager(current_);
    if (m) m->stop();
    if (TrainingUI* ui = UI()) ui->StopTraining();
    TweenCamera(MainStats::None, 0.3f);
    TrainingUI* ui = UI();
    TrainingResult* sequence = result.Get();
    // Asked after m->stop(), so a drill's stop() has to leave the gains of the run readable.
    // Without a gain, a drill, a screen or a result sequence the player goes directly to the
    // lobby.
    if (m && m->HasAchievedSomething() && ui && sequence) {
        ui->OpenLobby(true);
        sequence->Begin(current_, *m);
        if (Hero::HeroAvatar* a = ui->AvatarHero()) a->SetInteraction(false, false);
    } else {
        goBackToLobby();
    }
    current_ = MainStats::None;
}

// Progress is reset even when there is no screen. Reached from Start and from a run without
// results; the result branch of stop() opens the lobby itself and leaves the progress as it is.
void MainTraining::goBackToLobby() {
    if (progress) progress->Reset();
    TrainingUI* ui = UI();
    if (!ui) return;
    ui->OpenLobby(false);
    if (Hero::HeroAvatar* a = ui->AvatarHero()) a->SetInteraction(true, false);
}

void MainTraining::onClickBack(RUzevivur::UI::ZBButton*) {
    if (Tutorial* t = tutorial.Get()) t->HidePointer();
    TrainingUI* ui = UI();
    TrainingTopMenu* menu = ui ? ui->TopMenu() : nullptr;
    // The first matching case wins: a running drill is stopped, a closed or absent menu leads to
    // the town, and an open menu is closed. While an upgrade is under way the open menu stays and
    // the click does nothing to it. The touch pad is hidden in each case.
    if (running_) {
        stop();
    } else if (!menu || !menu->IsOpen()) {
        if (scenes) scenes->NavigateTo(ScenesId::Town, true, scenes->TransitionDelayDefault(), scenes->TransitionDurationDefault());
    } else if (!RUzevivur::UI::TopMenu::Upgrading()) {
        TweenCamera(MainStats::None, 0.3f);
        menu->Close();
    }
    if (UIMeleeCtrl* pad = UIMeleeCtrl::Instance()) pad->OnActiveCtrl(false);
}

void MainTraining::updatePrices() {
    TrainingUI* ui = UI();
    resources::MoneySettings* p = prices.Get();
    if (!ui || !p || !trainingState) return;
    // The price depends on how many disciplines are unlocked, not on which one is bought: with two
    // unlocked, each buy button shows TrainingUnlock[2]. A count above 4 leaves the prices alone,
    // which also keeps the index from passing 4.
    const int n = trainingState->GetNbUnlocked();
    if (n > 4) return;
    for (ButtonTraining* card : ui->ButtonsTraining())
        if (RUzevivur::ButtonBuy* buy = card->GetButtonBuy()) buy->SetPrice(p->TrainingUnlock[static_cast<size_t>(n)]);
}

void MainTraining::onBuyTraining(RUzevivur::ButtonBuy* b) {
    ButtonTraining* card = b ? b->Owner().GetComponentInParent<ButtonTraining>() : nullptr;
    if (!card || !trainingState) return;
    card->UnlockAnimation();
    // The unlock is recorded before updatePrices() runs, since the remaining cards are priced by
    // the number of unlocked disciplines.
    trainingState->Unlocked().Set(engine::Str(card->Stats()), true);
    card->SetUnlocked(true);
    // Defense also brings its basic shield: the equipment state takes the full id, the hero's skin
    // the attachment name.
    if (card->Stats() == MainStats::Defense) {
        const EquipmentIds shield("Shield", SetId::Basic);
        if (equipmentState) equipmentState->Unlock(shield.Full, false);
        if (heroSkin) heroSkin->SetAttachment("Shield", shield.Attachment);
    }
    updatePrices();
    // The discipline is kept at once, as the money it cost.
    if (saveManager) saveManager->Save();
}

void MainTraining::Reward(int lv) {
    // Outside a run current_ is None, and collectDrills stores nothing under None, so the lookup
    // gives null and the reward is dropped with a warning.
    TrainingManager* m = Manager(current_);
    if (!m) {
        engine::Log::Warning("Training: an ad reward arrived in the lobby; there is no drill to credit");
        return;
    }
    m->StatsGained += lv;
}

void MainTraining::Update() {
    TrainingUI* ui = UI();
    if (!ui) return;
    // The locals result and tutorial hide the members of the same names in this method; here they
    // are plain flags for this frame.
    const bool result = TrainingResult::Running();
    if (Town::NpcTown* npc = ui->Npc(); npc && Tutorial::Running() && npc->Owner().ActiveSelf()) npc->Owner().SetActive(false);
    const bool tutorial = Tutorial::Running();
    if (TrainingTopMenu* menu = ui->TopMenu()) {
        // The tutorial shows the camp's menu from its first upgrade step on.
        const bool show = !result && !running_ && (!tutorial || Tutorial::IsInSteps(Tutorial::StepUpgradeCamp, true));
        // SetActive is called only on a change, although the wanted state is worked out each
        // frame. The back button below is handled the same way.
        if (menu->Owner().ActiveSelf() != show) menu->Owner().SetActive(show);
    }
    if (RUzevivur::UI::ZBButton* back = ui->ButtonBack()) {
        // Unlike the menu, the back button stays visible during a drill, where it is the way out.
        // In the tutorial it appears only in the steps that ask for it.
        const bool show = !result && (!tutorial || Tutorial::IsInSteps(Tutorial::StepTrainingBack, false));
        if (back->Owner().ActiveSelf() != show) back->Owner().SetActive(show);
    }
    checkTutorialGain();
}

void MainTraining::checkTutorialGain() {
    if (!running_ || !Tutorial::Running() || !Tutorial::IsInSteps(Tutorial::StepUnlockTraining, false)) return;
    TrainingManager* m = Manager(current_);
    if (!m) return;
    // Reaching the requirement is enough: if it were 10, a gain of 10 would pass and 9 would not.
    // Only Melee and Defense can complete these steps.
    const bool done = (current_ == MainStats::Melee && m->StatsGained > Tutorial::MeleeStatsRequired - 1) ||
                      (current_ == MainStats::Defense && m->StatsGained > Tutorial::DefenseStatsRequired - 1);
    if (!done) return;
    if (UIMeleeCtrl* pad = UIMeleeCtrl::Instance()) pad->OnActiveCtrl(false);
    // The drill is paused, not stopped, so running_ and current_ keep their values. The check
    // repeats each frame until NextStep() has moved the tutorial out of these steps.
    m->pauseForTuto();
    if (Tutorial* t = tutorial.Get()) t->NextStep();
}

// The handlers are removed while UI() still answers, because the buttons are reached through it;
// the reference is cleared afterwards.
void MainTraining::OnDestroy() {
    if (TrainingUI* ui = UI()) {
        if (RUzevivur::UI::ZBButton* back = ui->ButtonBack()) back->Clicked.Remove(this, &MainTraining::onClickBack);
        for (ButtonTraining* card : ui->ButtonsTraining()) {
            if (RUzevivur::ButtonBuy* buy = card->GetButtonBuy()) buy->Bought.Remove(this, &MainTraining::onBuyTraining);
            card->Clicked.Remove(this, &MainTraining::start);
        }
    }
    if (closedToken_)
        if (RUzevivur::UI::PopupInstruction* popup = instructions.Get()) popup->Closed.Remove(*closedToken_);
    if (dialogToken_) Dialog::Completed.Remove(*dialogToken_);
    // Clears the shared reference only if it points to this scene's own screen, so a screen
    // published by another scene is left in place.
    if (UI() && &UI()->Owner() == Owner().FindChild("UI", true)) SetUI(nullptr);
    // The statics outlive this object, so they are put back here for the next visit.
    running_ = false;
    current_ = MainStats::None;
    MainBase::OnDestroy();
}

}  // namespace Training
