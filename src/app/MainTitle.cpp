/*
 * Runs the title screen and hands over to the game through its save slots. Awake collects the
 * slots and subscribes to their clicks, Start fills the screen and previews each slot, and a click
 * goes through loadFile to the next scene. Previews and loading share one save manager, and the
 * previews also borrow the hero's experience service. OnDestroy takes the subscriptions back.
 */
#include "app/MainTitle.h"

#include "library/BuildSettings.h"
#include "scenes/EscapeMenu.h"
#include "engine/core/Reflect.h"
#include "ui/ButtonShowHide.h"
#include "scenes/ScenesManager.h"
#include "state/XpHero.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/render/Camera.h"
#include "heromenu/HeroMenu.h"
#include "library/GameStats.h"
#include "library/Maths.h"
#include "library/TextFormat.h"
#include "library/ZBDebug.h"
#include "library/ZBExtCameraOrtho.h"
#include "persistence/SaveId.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "library/UserSettings.h"
#include "state/HeroSkinDefault.h"
#include "presentation/Music.h"
#include "state/VizeSkin.h"
#include "state/Tutorial.h"
#include "ui/SaveSlot.h"
#include "ui/UIAnimation.h"
#include "ui/ZBButtonGroup.h"

ENGINE_REGISTER(System::MainTitle)
ENGINE_INJECT(System::MainTitle)

namespace System {

using RUzevivur::SaveSlot;
using RUzevivur::SaveSystem;

void MainTitle::Reflect(engine::TypeBuilder<MainTitle>& t) {
    t.Field("ui", &MainTitle::ui)
        .Field("buildinfo", &MainTitle::buildinfo)
        .Field("debugShortcut", &MainTitle::debugShortcut)
        .Field("btnGroupLanguage", &MainTitle::btnGroupLanguage)
        .Field("background", &MainTitle::background);
}

void MainTitle::Init(resources::XpHero& pXpHero, Tutorial& pTutorial) {
    xpHero = &pXpHero;
    tutorial = &pTutorial;
    if (ScenesManager* nav = sceneManager()) nav->SetCurrSceneId(ScenesId::MainTitle);
}

void MainTitle::Awake() {
    // Past this point the slots are collected and subscribed, which must happen once: a second
    // pass would list each slot twice.
    if (Awaken()) return;
    MainBase::Awake();
    if (tutorial) tutorial->Stop();
    if (engine::SceneObject* root = ui.Get())
        for (SaveSlot* slot : root->GetComponentsInChildren<SaveSlot>(true)) {
            saveSlots.emplace_back(slot);
            slot->Clicked.Add(this, &MainTitle::loadFile);
        }
}

void MainTitle::Start() {
    MainBase::Start();
    if (engine::Text* t = buildinfo.Get()) t->SetText("Version " + engine::format::Shortest(BuildSettings::Version()) + "\n");
    if (engine::Text* t = debugShortcut.Get()) t->Owner().SetActive(RUzevivur::ZBDebug::DebugOn());
    if (auto* group = btnGroupLanguage.Get()) group->SelectByName(RUzevivur::UserSettings::Language());
    if (engine::Camera* camera = engine::Camera::Main()) {
        // The size is set first so that the drift opens from 4.75 and widens to 5.4 over 20
        // seconds.
        camera->SetOrthographicSize(CameraSizeFrom);
        ZBExtCameraOrtho::Focus(camera, {0, 0}, CameraSizeTo, CameraDriftDuration, -1, engine::Ease::InOutSine);
    }
    if (RUzevivur::ParalaxManager* b = background.Get())
        b->ScrollAllToOrigin(RUzevivur::Maths::RandDirection(), BackgroundScrollDuration,
                             RUzevivur::UI::UIAnimation::EaseSmooth());
    for (const auto& ref : saveSlots)
        if (SaveSlot* slot = ref.Get()) preview(*slot);
    // On a cold start the boot chain is leaving for the audio scene: the lullaby starts when it
    // comes back here.
    if (bootedFrom() == ScenesId::None) Music::Play(Music::Lullaby, true);
    if (EscapeMenu* menu = escapeMenu.Get())
        if (RUzevivur::ButtonShowHide* b = menu->BtnEscapeMenu()) b->Enable();
}

void MainTitle::preview(SaveSlot& slot) {
    const int i = slot.SlotIndex();
    // An empty slot is cleared here and does not reach the save manager.
    if (!SaveSystem::SlotExists(i)) {
        slot.ClearInfo();
        return;
    }
    // The slot is read and checked as its load will read it (its backup where the load would take
    // it): every value shown has been through the load's checks.
    if (saveManager) saveManager->Preview(i);
    // The fallback's type chooses the type asked for: 0.f reads a float. The value comes back as a
    // copy, and the fallback stands in when there is no save manager or nothing staged under the
    // key.
    auto staged = [this](const char* key, auto fallback) {
        using T = decltype(fallback);
        const T* v = saveManager ? saveManager->Staged<T>(key) : nullptr;
        return v ? *v : fallback;
    };
    std::string name = staged(SaveId::heroName, std::string());
    if (name.empty()) name = "Player";
    // The shared XpHero serves as the converter: it takes this slot's experience here so that
    // Level() below answers for it. The next preview overwrites the value, so the level must be
    // read before then.
    if (xpHero) xpHero->SetValue(staged(SaveId::xpValue, 0.f));
    const auto stats = staged(SaveId::gameStats, RUzevivur::GameStats::Store());
    const std::string played(engine::Str(GameStatsId::TotalGameTime));
    // Saved stats without a play time count as 0 seconds.
    const float seconds = stats.ContainsKey(played) ? stats.At(played) : 0.f;
    AnimationArmature::VizeSkin skin;
    auto saved = staged(SaveId::heroSkin, RUzevivur::Animation::SlotStateTable());
    // A slot with no saved skin entries gets the default skin rather than an empty one.
    skin.SetSlotState(saved.Count() > 0 ? std::move(saved) : Hero::HeroSkinDefault::Default());
    slot.SetInfo(name, xpHero ? xpHero->Level() : 1, TimeHelper::HMFromSec(seconds), skin);
}

void MainTitle::loadFile(RUzevivur::UI::ZBButton* b) {
    // The event passes the base button type; anything but a save slot is ignored.
    auto* slot = dynamic_cast<SaveSlot*>(b);
    if (!slot) return;
    if (HeroMenu* menu = HeroMenu::Instance()) menu->SetTab(0, 0, 0);
    // Set before Load(), which is given no slot number.
    SaveSystem::SetCurrentSlot(slot->SlotIndex());
    Music::Fade(0, 1);
    if (ScenesManager* nav = sceneManager())
        nav->NavigateTo(SaveSystem::SlotExists(slot->SlotIndex()) ? ScenesId::Town : ScenesId::HeroCreation, true,
                        ScenesManager::Unset, ScenesManager::Unset);
    if (saveManager) saveManager->Load();
}

void MainTitle::OnDestroy() {
    // The references are checked because a slot may be gone before this controller is.
    for (const auto& ref : saveSlots)
        if (SaveSlot* slot = ref.Get()) slot->Clicked.Remove(this, &MainTitle::loadFile);
    MainBase::OnDestroy();
}

}  // namespace System
