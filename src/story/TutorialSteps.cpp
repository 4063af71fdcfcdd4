/*
 * Supplies the script behind Tutorial: Build appends the steps as closures, and each one opens a
 * dialog, points at a control, navigates, or waits. A step ends when its dialog completes, when a
 * scene loads, or when other code calls NextStep, so the handlers set up by Subscribe drive most
 * of the flow. Delayed work shares the id Tutorial::TweenDelayed, which lets Stopped cancel it
 * together. Init must come before the steps run, since it stores the services they use and
 * registers the script.
 */
#include "story/TutorialSteps.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ids/MainStats.h"
#include "library/UserSettings.h"
#include "library/ZBAnimation.h"
#include "presentation/Music.h"
#include "presentation/ParalaxManager.h"
#include "presentation/Sfx.h"
#include "scenes/HeroAvatar.h"
#include "scenes/IHeroMenu.h"
#include "scenes/MainBase.h"
#include "services/Analytics.h"
#include "state/EquipmentData.h"
#include "state/EquipmentIds.h"
#include "state/EquipmentState.h"
#include "state/TownState.h"
#include "ui/LootFactory.h"
#include "ui/ScreenWhite.h"
#include "ui/TabSystem.h"
#include "ui/TopMenu.h"
#include "ui/ZBButton.h"

namespace {

using engine::Tweens;
using RUzevivur::UI::ForceClick;

engine::SceneObject* childOf(engine::SceneObject* root, const std::string& path) {
    // Accepts a null root so that lookups can be chained: a scene object that is absent simply
    // gives null at the end.
    return root ? root->FindPath(path) : nullptr;
}

/// The training card at an index of the lobby (0 melee .. 3 defense).
engine::SceneObject* trainingCard(int index) {
    engine::SceneObject* lobby = childOf(engine::World::Current().Find("MainTraining"), "UI/Lobby");
    if (!lobby) return nullptr;
    int n = 0;
    for (size_t i = 0; i < lobby->ChildCount(); ++i)
        if (engine::SceneObject* child = lobby->Child(i); child->GetComponent<RUzevivur::UI::ZBButton>() && n++ == index)
            return child;
    return nullptr;
}

engine::SceneObject* trainingBack() {
    return childOf(engine::World::Current().Find("MainTraining"), "UI/Common/ButtonBack");
}

RUzevivur::UI::TopMenu* campMenu() {
    engine::SceneObject* o = childOf(engine::World::Current().Find("MainTraining"), "UI/Common/CampMenu");
    return o ? o->GetComponent<RUzevivur::UI::TopMenu>() : nullptr;
}

engine::SceneObject* heroMenuPart(const std::string& path) {
    return childOf(engine::World::Current().Find("HeroMenu"), path);
}

}  // namespace

void TutorialSteps::Init(Tutorial& tutorial, engine::Ref<::Dialog> dialog, engine::Ref<ForceClick> forceClick,
                         RUzevivur::IScenesManager<ScenesId>& scenes, resources::LootFactory& lootFactory,
                         Town::TownState& townState, engine::Ref<RUzevivur::UI::PopupSkill> popupSkill,
                         EquipmentState& equipmentState) {
    tutorial_ = &tutorial;
    dialog_ = dialog;
    forceClick_ = forceClick;
    scenes_ = &scenes;
    lootFactory_ = &lootFactory;
    townState_ = &townState;
    popupSkill_ = popupSkill;
    equipmentState_ = &equipmentState;
    // Comes last, so every service is in place before the tutorial can call into the script.
    tutorial.SetScript(this);
}

// Looks up a step's target by name in three passes: active objects of the loaded scene, then the
// whole world, then the loaded scene with its inactive objects. The order decides which of several
// objects with the same name wins. Null means none of the passes found it, and forceClickAt then
// falls back to the screen centre.
engine::SceneObject* TutorialSteps::Target(const std::string& name) {
    engine::World* w = engine::World::TryCurrent();
    if (!w) return nullptr;
    // The loaded scene first: the persistent ones (the map, the hero menu) hold names of their own.
    engine::Scene& scene = w->ActiveScene();
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        engine::SceneObject* root = scene.Root(i);
        // An inactive root is skipped with all its children here; the last pass comes back to it.
        if (!root->ActiveInHierarchy()) continue;
        if (root->Name() == name) return root;
        if (engine::SceneObject* o = root->FindChild(name, false)) return o;
    }
    if (engine::SceneObject* o = w->Find(name)) return o;
    // Then the loaded scene's objects still switched off: a step begins at the scene's load or at
    // a dialog's end, before the blacksmith's counter shows or the fight's chest falls, and the
    // window follows its target once it shows.
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        engine::SceneObject* root = scene.Root(i);
        if (root->Name() == name) return root;
        if (engine::SceneObject* o = root->FindChild(name, true)) return o;
    }
    return nullptr;
}

engine::Vector3 TutorialSteps::screenCentre() const {
    engine::Camera* cam = engine::Camera::Main();
    const engine::Vector3 p = cam ? cam->GetTransform().Position() : engine::Vector3{};
    // Drops the camera's depth: only x and y say where the centre is, and the window belongs at z
    // 0. Without a camera this is the origin.
    return {p.x, p.y, 0};
}

engine::SceneObject* TutorialSteps::boughtWeapon() const {
    // The hero's kind of weapon in the set the blacksmith has just forged: its button in the hero
    // menu's melee list is named after the piece.
    const std::string part = tutorial_ ? tutorial_->HeroWeaponType() : "";
    const int set = equipmentState_ ? equipmentState_->GetLastBought(EquipmentCategory::Melee) : -1;
    // A negative set means that nothing was bought or that the equipment state is absent. It has
    // to be caught here, before the value is used as an index into the set list.
    if (part.empty() || set < 0) return nullptr;
    engine::SceneObject* list = heroMenuPart("Panel/TabInventory/Grids/Melee");
    const EquipmentIds piece(part, EquipmentData::SetList()[static_cast<size_t>(set)]);
    // Searches inactive children too, so a list on a tab not yet open still yields its button.
    return list ? list->FindChild(piece.Full, true) : nullptr;
}

void TutorialSteps::delayed(float delay, std::function<void()> f) {
    // The shared id is what makes a pending call cancellable. The callbacks capture this script,
    // and one left running after the tutorial stopped would act on a later state.
    Tweens::DelayedCall(delay, std::move(f)).SetId(Tutorial::TweenDelayed);
}

void TutorialSteps::write(float delay, const std::string& n) {
    // The "Tutorial" prefix is what onDialogCompleted looks for; a dialog named otherwise would
    // close without ending its step. An n of "2" opens "Tutorial2".
    if (Dialog* d = dialog_.Get()) d->Begin("Trainer", "Tutorial" + n, delay, nullptr, 0.5f, true, true);
}

// Opens the click window either on an object, which it then follows, or at a fixed position. A
// null target is logged under the name given in what and sends the window to the screen centre.
void TutorialSteps::forceClickAt(engine::SceneObject* target, const std::string& what, engine::Vector3 offset,
                                 engine::Vector2 scale, float delay) {
    ForceClick* fc = forceClick_.Get();
    if (!fc) return;
    if (target) {
        // The window stays on its target: a widget still laid out or sliding in, a building on
        // a scrolling layer.
        fc->Show(*target, scale, delay, offset);
        return;
    }
    engine::Vector3 pos;
    {
        // Never a stuck screen: the window opens at the centre, where the player can go on.
        engine::Log::Error("Tutorial: step " + std::to_string(Tutorial::Step()) + " points at " + what +
                           ", which is not in the scene");
        pos = screenCentre();
    }
    fc->Show(pos, scale, delay, true);
}

void TutorialSteps::forceClickFollow(engine::SceneObject* target, const std::string& what, engine::Vector2 scale,
                                     float delay) {
    ForceClick* fc = forceClick_.Get();
    if (!fc) return;
    // For targets that need no offset. A null one goes through forceClickAt, which logs it and
    // opens the window at the centre.
    if (target) fc->Show(*target, scale, delay);
    else forceClickAt(nullptr, what, {}, scale, delay);
}

void TutorialSteps::unlockAndForceClickBuilding(ScenesId building, float delayPointer, float delayUnlock) {
    // Only the unlock waits; the target is looked up at once. The callers unlock after 0.3 and
    // open the window after 0.5, so the building is open to the player before the pointer asks for
    // a click.
    delayed(delayUnlock, [this, building] {
        if (townState_) townState_->Unlock(building);
    });
    const std::string name(engine::Str(building));
    forceClickAt(Target(name), "\"" + name + "\"", {}, {1, 1}, delayPointer);
}

void TutorialSteps::forceClickStage(const std::string& stage, bool town) {
    ForceClick* fc = forceClick_.Get();
    if (!fc) return;
    const engine::Vector2 scale = town ? fc->StageTown : fc->StageCombat;
    // A combat stage gets its window 0.3 higher than its own position; the town's stays on it.
    forceClickAt(Target(stage), "\"" + stage + "\"", {0, town ? 0.f : 0.3f, 0}, scale, 0.3f);
}

// Lays down the whole script. A step's number is its place in the order of the Append calls,
// counted from 0, and Append returns it for the Step fields that other code compares with.
// Inserting a step shifts all later numbers, including the final 51 that Tutorial::Start sets
// directly. The closures run long after Build has returned, so they copy its local helpers and
// must not hold references to them.
void TutorialSteps::Build(Tutorial& t) {
    t.ClearSteps();
    // Takes a pointer to a member rather than a size, so the value is read from the window when
    // the step runs. Without a window it gives 1 by 1.
    auto size = [this](engine::Vector2 ForceClick::*field) {
        ForceClick* f = forceClick_.Get();
        return f ? f->*field : engine::Vector2{1, 1};
    };
    auto trainingBackClick = [this, size](engine::Vector2 ForceClick::*window, float delay) {
        return [this, size, window, delay] { forceClickAt(trainingBack(), "the training back button", {}, size(window), delay); };
    };
    auto heroAvatarClick = [this, size](float delay) {
        return [this, size, delay] {
            // The portrait's own button: the avatar's rectangle also holds its level bar.
            engine::SceneObject* avatar = Target("HeroAvatar");
            auto* view = avatar ? avatar->GetComponent<Hero::HeroAvatar>() : nullptr;
            // Narrows the target only if the view and its button exist; otherwise the whole avatar
            // stays the target, or null if it was not found.
            if (view && view->Button()) avatar = &view->Button()->Owner();
            forceClickAt(avatar, "\"HeroAvatar\"", {}, size(&ForceClick::HeroAvatar), delay);
        };
    };
    auto heroMenuBack = [this, size](float delay) {
        return [this, size, delay] {
            forceClickAt(heroMenuPart("Panel/ButtonBack"), "the hero menu's back button", {}, size(&ForceClick::Back), delay);
        };
    };
    auto upgradeClick = [this, size](float delay) {
        return [this, size, delay] {
            // Looked up on each run, because the camp menu belongs to the training scene, which is
            // not loaded when Build runs.
            RUzevivur::UI::TopMenu* menu = campMenu();
            RUzevivur::ButtonBuy* buy = menu ? menu->ButtonUpgrade() : nullptr;
            forceClickFollow(buy ? &buy->Owner() : nullptr, "the camp's upgrade button", size(&ForceClick::ButtonRed), delay);
        };
    };

    // 0: the Sailor tells of the storm while the camera draws back; the fourth line wrecks the ship.
    t.Append([this] {
        // Waits 2, as long as the camera takes to draw back.
        delayed(2, [this] {
            if (Dialog* d = dialog_.Get()) d->Begin("Sailor", "Intro", 0, nullptr, 0.5f, true, false);
        });
        if (engine::Camera* cam = engine::Camera::Main())
            Tweens::OrthoSize(*cam, 6.f, 2).SetEase(engine::Ease::OutCirc).SetId(Tutorial::TweenDelayed);
    });
    // 1: the hero wakes in the town.
    t.Append([this] {
        // No pointer and no dialog: the load of the town itself moves the script to step 2.
        if (scenes_) scenes_->NavigateTo(ScenesId::Town, false, -1, -1);
    });
    // 2: the wreck seen from the shore.
    // The town's own camera is the main one from its first frame on.
    t.Append([this] { delayed(0, [this] { shipwreckArrival(); }); });
    // 3: to the map.
    Tutorial::StepClickMap.push_back(t.Append([this] { unlockAndForceClickBuilding(ScenesId::Map, 0.5f, 0.3f); }));
    // 4: the first fight.
    t.Append([this] { forceClickStage("Combat0", false); });
    t.Append([this] { write(3, "2"); });
    // An empty step shows nothing and waits for a NextStep from elsewhere, here from the end of
    // the fight.
    Tutorial::StepLoseFight = t.Append({});
    t.Append([this] { write(1, "3"); });
    t.Append([this] {
        // Loading the map ends this step, so the next one finds the map's stages in the scene.
        if (scenes_) scenes_->NavigateTo(ScenesId::Map, true, scenes_->TransitionDelayDefault(), scenes_->TransitionDurationDefault());
    });
    t.Append([this] { forceClickStage("Town", true); });
    // 10: the training camp.
    Tutorial::StepClickTraining.push_back(t.Append([this] { unlockAndForceClickBuilding(ScenesId::Training, 0.5f, 0.3f); }));
    Tutorial::StepMoneyTraining = t.Append([this] { write(1, "4"); });
    Tutorial::StepUnlockTraining.push_back(t.Append(
        [this, size] { forceClickAt(trainingCard(0), "training card 0", {}, size(&ForceClick::TrainingCard), 0); }));
    t.Append([this] { write(1, "5"); });
    Tutorial::StepTrainingBack.push_back(t.Append(trainingBackClick(&ForceClick::Back, 0.2f)));
    // 15: the new melee skill.
    t.Append([this] {
        RUzevivur::UI::PopupSkill* popup = popupSkill_.Get();
        // No skill to show would leave the step without a way on.
        if (!popup || !popup->Check(MainStats::Melee, 0)) tutorial_->NextStep();
    });
    t.Append([this] { write(0.2f, "6"); });
    // 17-21: the camp's upgrades.
    Tutorial::StepUpgradeCamp.push_back(t.Append([this, size] {
        RUzevivur::UI::TopMenu* menu = campMenu();
        RUzevivur::UI::ZBButton* open = menu ? menu->ButtonOpen() : nullptr;
        forceClickFollow(open ? &open->Owner() : nullptr, "the camp's open button", size(&ForceClick::ButtonRed), 0);
    }));
    Tutorial::StepUpgradeCamp.push_back(t.Append(upgradeClick(0.5f)));
    Tutorial::StepUpgradeCamp.push_back(t.Append(upgradeClick(1.6f)));
    Tutorial::StepUpgradeCamp.push_back(t.Append(upgradeClick(1.6f)));
    // Step 21 is kept twice: under its own name, and in StepTrainingBack next to 14, 25 and 31, so
    // code that checks for any way back to the lobby's exit also accepts it.
    Tutorial::StepUpgradeCampBack = t.Append(trainingBackClick(&ForceClick::ButtonRed, 1));
    Tutorial::StepTrainingBack.push_back(Tutorial::StepUpgradeCampBack);
    t.Append([this] { write(0.5f, "7"); });
    Tutorial::StepUnlockTraining.push_back(t.Append(
        [this, size] { forceClickAt(trainingCard(3), "training card 3", {}, size(&ForceClick::TrainingCard), 0); }));
    t.Append([this] { write(1, "8"); });
    Tutorial::StepTrainingBack.push_back(t.Append(trainingBackClick(&ForceClick::Back, 0.2f)));
    // 26-30: the hero menu and its stat points.
    Tutorial::StepClickHeroMenu.push_back(t.Append(heroAvatarClick(0)));
    t.Append([this] { write(0.2f, "9"); });
    Tutorial::StepSpendStats = t.Append([this, size] {
        forceClickAt(heroMenuPart("Panel/TabStats/StatsMain/Melee"), "the \"Melee\" stat card", {},
                     size(&ForceClick::StatsCard), 0);
    });
    t.Append([this] { write(0, "10"); });
    Tutorial::StepCloseHeroMenu.push_back(t.Append(heroMenuBack(0.2f)));
    Tutorial::StepTrainingBack.push_back(t.Append(trainingBackClick(&ForceClick::Back, 0.2f)));
    // 32-40: the blacksmith's first weapon.
    Tutorial::StepClickBlacksmith.push_back(t.Append([this] { unlockAndForceClickBuilding(ScenesId::Blacksmith, 0.5f, 0.3f); }));
    t.Append([this, size] {
        forceClickAt(Target("ButtonBuyMelee"), "\"ButtonBuyMelee\"", {}, size(&ForceClick::WeaponCard), 0.25f);
    });
    t.Append([this] { write(0.2f, "11"); });
    Tutorial::StepClickHeroMenu.push_back(t.Append(heroAvatarClick(0.2f)));
    Tutorial::StepClicInventory = t.Append([this, size] {
        engine::SceneObject* header = heroMenuPart("Panel");
        engine::SceneObject* tab = nullptr;
        // Goes down one link at a time: panel, header, tab system, second button. If any is
        // absent, tab stays null and the window opens at the centre. The size check guards the
        // index 1.
        if (engine::SceneObject* h = header ? header->FindChild("HEADER", true) : nullptr)
            if (auto* tabs = h->GetComponent<RUzevivur::UI::TabSystem>(); tabs && tabs->Buttons().size() > 1)
                if (RUzevivur::UI::ZBButton* b = tabs->Buttons()[1].Get()) tab = &b->Owner();
        forceClickAt(tab, "the hero menu's inventory tab", {}, size(&ForceClick::HeroMenuTab), 0.2f);
    });
    Tutorial::StepChooseWeapon = t.Append([this, size] {
        forceClickAt(boughtWeapon(), "the new weapon in the hero menu's list", {}, size(&ForceClick::BoxEquipment), 0);
    });
    Tutorial::StepCloseHeroMenu.push_back(t.Append([this, size] {
        forceClickAt(heroMenuPart("Panel/ButtonBack"), "the hero menu's back button", {}, size(&ForceClick::Back), 0);
        // Any of the menu's closing controls may be used: only the hand shows.
        if (ForceClick* f = forceClick_.Get())
            if (engine::SceneObject* b = f->Blockers()) b->SetActive(false);
    }));
    // The weapon type picks the text: a type of "Staff" opens "Tutorial12Staff", so each type
    // needs a dialog of its own.
    t.Append([this] { write(0, "12" + tutorial_->HeroWeaponType()); });
    t.Append([this, size] { forceClickAt(Target("ButtonBack"), "\"ButtonBack\"", {}, size(&ForceClick::Back), 0); });
    // 41-51: the boss fight and its chest.
    t.Append([this] {
        // An open hero menu would cover the trainer's dialog and the step after it.
        if (IHeroMenu* menu = MainBase::heroMenu(); menu && menu->IsOpen()) menu->Close();
        write(0.8f, "13");
    });
    // Only points at the building; step 3 has already unlocked the map.
    Tutorial::StepClickMap.push_back(t.Append([this] { forceClickAt(Target("Map"), "\"Map\"", {}, {1, 1}, 0.3f); }));
    // Step 43 doubles as the point of return after a defeat: onDialogCompleted jumps back here
    // before it reloads the fight.
    Tutorial::StepBossRevive = t.Append([this] { forceClickStage("Combat0", false); });
    // Nothing to show during the fight itself; its end calls NextStep.
    Tutorial::StepBoss = t.Append({});
    t.Append([this] { write(2.5f, "14"); });
    t.Append({});
    t.Append([this] { write(3, "15"); });
    // The chest stands on its point: the window is raised onto its body.
    Tutorial::StepBattleChest =
        t.Append([this] { forceClickAt(Target("Chest"), "the battle chest", {0, ChestRaise, 0}, {1, 1}, 1); });
    t.Append([this, size] {
        // The victory's way on: its buttons sit side by side, so the window follows the one that
        // goes on to the map as it slides in (a fixed spot low in the middle fell between them).
        if (engine::SceneObject* button = Target("ButtonContinue")) {
            forceClickFollow(button, "\"ButtonContinue\"", size(&ForceClick::ButtonRed), 1.5f);
            return;
        }
        engine::Camera* cam = engine::Camera::Main();
        engine::Vector3 pos = screenCentre();
        // Fallback spot one unit above the lower edge of the view: a camera at y 0 with an
        // orthographic size of 5 gives y -4.
        if (cam) pos.y -= cam->OrthographicSize() - 1;
        if (ForceClick* f = forceClick_.Get()) f->Show(pos, size(&ForceClick::ButtonRed), 1.5f, true);
    });
    t.Append([this] { write(1, "16"); });
    // Step 51, the last one: it hands over to the tutorial's own completion instead of waiting for
    // the player.
    t.Append([this] { tutorial_->Complete(); });
}

void TutorialSteps::Starting(Hero::HeroDisplay* hero) {
    hero_ = hero;
    Analytics::Send(Analytics::TutorialStart);
    // Puts the hero menu back on its first tab, because a later step asks the player to click the
    // second one. The header is found even while the menu is closed.
    if (engine::SceneObject* header = heroMenuPart("Panel") ? heroMenuPart("Panel")->FindChild("HEADER", true) : nullptr)
        if (auto* tabs = header->GetComponent<RUzevivur::UI::TabSystem>()) tabs->Switch(0, true);
}

void TutorialSteps::Subscribe() {
    // Drops earlier handlers first. With two sets attached, one finished dialog would advance the
    // script by two steps.
    unsubscribe();
    completed_ = Dialog::Completed.Add([this] { onDialogCompleted(); });
    write_ = Dialog::Write.Add([this](int index) { onDialogWrite(index); });
    sceneLoaded_ = engine::World::Current().SceneLoaded.Add([this](const std::string&) { onSceneLoaded(); });
}

// Can be called at any time and repeatedly: each token is only handed back if held, and is cleared
// afterwards. It also forgets the last tutorial dialog, so a new run cannot be advanced by an old
// one.
void TutorialSteps::unsubscribe() {
    shownTutorial_.clear();
    if (completed_) Dialog::Completed.Remove(*completed_);
    if (write_) Dialog::Write.Remove(*write_);
    if (sceneLoaded_)
        if (engine::World* w = engine::World::TryCurrent()) w->SceneLoaded.Remove(*sceneLoaded_);
    completed_.reset();
    write_.reset();
    sceneLoaded_.reset();
}

void TutorialSteps::Leaving(int from) {
    Analytics::Send(Analytics::TutorialStep, {{Analytics::Value, from}});
    // The window belongs to the step being left and would otherwise go on pointing at its target.
    ClosePointer();
}

void TutorialSteps::ClosePointer() {
    if (ForceClick* f = forceClick_.Get()) f->Close();
}

void TutorialSteps::Stopped() {
    // Pending calls go first, so none of them can reopen a dialog or a window after the close
    // below.
    Tweens::Kill(Tutorial::TweenDelayed);
    if (Dialog* d = dialog_.Get()) d->Close();
    unsubscribe();
}

void TutorialSteps::Completing() { Analytics::Send(Analytics::TutorialComplete); }

void TutorialSteps::HeroDeath() {
    // Shares its dialog id with the branch in onDialogCompleted that restarts the boss fight;
    // changing one without the other would make a defeat advance the script.
    if (Dialog* d = dialog_.Get()) d->Begin("Trainer", "TutorialHeroDeath", 1.5f, nullptr, 0.5f, true, true);
}

void TutorialSteps::Skipping() {
    // Wider than the kill in Stopped: it ends every running tween, not just those under the
    // tutorial's id.
    Tweens::KillAll();
    if (Dialog* d = dialog_.Get()) d->Close();
}

void TutorialSteps::Skipped() {
    // Clears delayed calls that were started after Skipping, so that none fires in the town.
    Tweens::Kill(Tutorial::TweenDelayed);
    if (scenes_) scenes_->NavigateTo(ScenesId::Town, false, -1, -1);
}

void TutorialSteps::onDialogCompleted() {
    if (!Tutorial::Running()) return;
    Dialog* d = dialog_.Get();
    // The box completes once for everything it showed in a row: a tutorial dialog shown with a
    // stage's own dialog before or after it still ends its step.
    const std::string id = !shownTutorial_.empty() ? shownTutorial_ : d ? d->DialogId() : "";
    // Cleared as soon as it is read, so a dialog counts once. If "Tutorial14" was written and a
    // stage's own dialog then closed the row, the id here is still "Tutorial14" and the step ends.
    shownTutorial_.clear();
    if (!id.starts_with("Tutorial")) return;
    // Tested before the general advance, because this id carries the "Tutorial" prefix too.
    if (id.starts_with("TutorialHeroDeath")) {
        // Set to the step before the fight on purpose: the load of the combat scene calls
        // NextStep, which moves 43 on to StepBoss, 44.
        Tutorial::SetStep(Tutorial::StepBossRevive);
        if (scenes_)
            scenes_->NavigateTo(ScenesId::Combat, true, scenes_->TransitionDelayDefault(), scenes_->TransitionDurationDefault());
        return;
    }
    tutorial_->NextStep();
}

void TutorialSteps::onDialogWrite(int index) {
    if (!Tutorial::Running()) return;
    Dialog* d = dialog_.Get();
    if (!d) return;
    const std::string& id = d->DialogId();
    // Noted while the line is being written, since by the time the box completes its current id
    // may belong to another dialog.
    if (id.starts_with("Tutorial")) shownTutorial_ = id;
    // Indices start at 0, so 3 is the fourth line. The delay leaves it on screen for a moment
    // before the wreck.
    if (id.starts_with("Intro") && index == 3) delayed(1.5f, [this] { ShipwreckOpen(); });
    // The second line of the dialog in step 11 hands out the money for the training that step 12
    // asks for. The step check keeps other tutorial dialogs from giving loot on their second line.
    if (id.starts_with("Tutorial") && index == 1 && Tutorial::Step() == Tutorial::StepMoneyTraining && lootFactory_)
        d->Loot(lootFactory_->TutoriallMoney(), 1, RUzevivur::RotationMode::Initial);
}

void TutorialSteps::onSceneLoaded() {
    // Every scene load during the tutorial counts as one step, whether a step or the player caused
    // it. A new step that loads a scene must therefore not call NextStep as well.
    if (Tutorial::Running()) tutorial_->NextStep();
}

void TutorialSteps::ShipwreckOpen() {
    // Closing the box does not advance the script: its id "Intro" lacks the prefix that
    // onDialogCompleted asks for. The step ends further down, after the white fill.
    if (Dialog* d = dialog_.Get()) d->Close();
    if (Hero::HeroDisplay* h = hero_.Get())
        if (RUzevivur::ZBAnimation* anim = h->Anim()) anim->Play("die", false);
    Sfx::Play("SlamBig", 0.75f);
    Sfx::Play("ImpactDebris", 0.5f);
    // Scales the effect down when screen shake is off: 0.6 turns the tilt of 25 degrees into 15
    // and the shake strength of 2 into 1.2.
    const float f = RUzevivur::UserSettings::ScreenShake() ? 1.f : 0.6f;
    if (engine::Camera* cam = engine::Camera::Main()) {
        engine::Transform& t = cam->GetTransform();
        Tweens::OrthoSize(*cam, 5.3f, 0.3f).SetEase(engine::Ease::OutCirc).SetId(Tutorial::TweenDelayed);
        Tweens::ShakePosition(t, 2.4f * f, 2 * f, static_cast<int>(60 * f), 90, false, true).SetId(Tutorial::TweenDelayed);
        // Read before the tilt is applied, because it is the rotation that the tween swings back
        // to.
        const engine::Vector3 rest = t.LocalEulerAngles();
        t.SetLocalEulerAngles({rest.x, rest.y, rest.z + 25 * f});
        Tweens::LocalRotate(t, rest, 2 * f).SetEase(engine::Ease::OutBack).SetId(Tutorial::TweenDelayed);
    }
    if (engine::SceneObject* o = Target("ParticlesImpact")) {
        if (auto* p = o->GetComponent<engine::ParticleSystem>()) p->Play();
    } else {
        engine::Log::Error("Tutorial: the shipwreck has no \"ParticlesImpact\" in the scene");
    }
    RUzevivur::ScreenWhite* white = RUzevivur::ScreenWhite::Instance();
    if (white) white->Flash(engine::Color::White(), 0.15f);
    Music::Fade(0, 1);
    // Lets the impact play before the screen turns white. Both paths below call NextStep exactly
    // once, and that call starts the trip to the town.
    delayed(1, [this] {
        RUzevivur::ScreenWhite* w = RUzevivur::ScreenWhite::Instance();
        // Asked for again rather than captured, as the overlay may have gone in the meantime.
        // Without one there is no fill whose end could advance the script.
        if (!w) {
            tutorial_->NextStep();
            return;
        }
        w->Fill(0, 1, 2, engine::Ease::OutExpo, [this] { tutorial_->NextStep(); }).SetId(Tutorial::TweenDelayed);
    });
}

void TutorialSteps::shipwreckArrival() {
    Sfx::Play("ShipWreck", 1, std::nullopt, 0.25f);
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) {
        // Without a camera there is nothing to animate, but the dialog must still open: its
        // completion is what ends the step.
        write(0, "1");
        return;
    }
    engine::Transform& t = cam->GetTransform();
    // Kept before the close-up replaces it; the sequence below zooms back out to this size.
    const float size = cam->OrthographicSize();
    cam->SetOrthographicSize(2.85f);
    t.SetPosition({-0.2f, -2.25f, t.Position().z});
    if (auto* paralax = engine::World::Current().FindObjectOfType<RUzevivur::ParalaxManager>())
        paralax->ScrollAllToOrigin({0, -3}, 8, engine::Ease::InOutBack);
    const int vibrato = RUzevivur::UserSettings::ScreenShake() ? 50 : 20;
    // Runs in order: the shake, then zoom and move side by side, then the dialog, so the trainer
    // speaks only once the camera is at rest. The id covers the whole sequence, and killing it
    // also drops the dialog call.
    Tweens::NewSequence()
        .Append(Tweens::ShakePosition(t, 2.6f, 0.2f, vibrato, 90, false, true))
        .Append(Tweens::OrthoSize(*cam, size, 5).SetEase(engine::Ease::InOutQuart))
        .Join(Tweens::Move(t, {0, 0, -10}, 5).SetEase(engine::Ease::InOutCubic))
        .AppendCallback([this] { write(0, "1"); })
        .SetId(Tutorial::TweenDelayed);
}
