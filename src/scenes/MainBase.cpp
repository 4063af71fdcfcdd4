#include "scenes/MainBase.h"

#include <map>

#include "scenes/EscapeMenu.h"
#include "scenes/IHeroMenu.h"
#include "scenes/ScenesManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtCameraOrtho.h"
#include "state/StageData.h"
#include "persistence/SaveManager.h"
#include "library/UserSettings.h"
#include "presentation/Ambient.h"
#include "presentation/Particles.h"
#include "services/GalaxyManager.h"
#include "services/KartridgeAPI.h"
#include "services/SteamManager.h"
#include "library/ZBDebug.h"
#include "ui/MoneyView.h"
#include "ui/MuseumNotif.h"
#include "ui/PopupSkill.h"
#include "ui/UISettings.h"

ENGINE_REGISTER(MainBase)
// Its injection is registered by the shell (app/GlobalInstaller.cpp), which knows every service it
// asks for.
ENGINE_REGISTER(BootAudio)

void MainBase::Init(engine::Ref<BuildSettings>, engine::Ref<DebugCheat>, System::SaveManager& pSaveManager,
                    engine::Ref<EscapeMenu> pEscapeMenu, ScenesManager& scenesManager, engine::Ref<RUzevivur::ZBDebug>,
                    engine::Ref<DebugHelper>, Map::StageData& stageData, engine::Ref<RUzevivur::Particles>,
                    engine::Ref<resources::MoneyView>, engine::Ref<RUzevivur::UI::UISettings>,
                    engine::Ref<TimeSpentCounter>, engine::Ref<RUzevivur::UI::PopupSkill>, engine::Ref<MuseumNotif>) {
    sceneManager_ = &scenesManager;
    saveManager = &pSaveManager;
    escapeMenu = pEscapeMenu;
    stagesData = &stageData;
    if (ScenesManager::ActiveScene() != ScenesId::MainTitle) saveManager->CheckMockUpLoad();
}

bool MainBase::isBootScene() {
    switch (ScenesManager::ActiveScene()) {
        case ScenesId::HeroMenu:
        case ScenesId::BootAudio:
        case ScenesId::Map:
        case ScenesId::Leaderboard:
            return true;
        default:
            return false;
    }
}

namespace {
// The persistent scenes' controllers of a world, by scene.
struct PersistentControllers {
    std::map<ScenesId, engine::Ref<MainBase>> byScene;
};
}  // namespace

MainBase* MainBase::persistent(ScenesId scene) {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return nullptr;
    const auto& byScene = world->Local<PersistentControllers>().byScene;
    const auto it = byScene.find(scene);
    return it == byScene.end() ? nullptr : it->second.Get();
}

IHeroMenu* MainBase::heroMenu() { return dynamic_cast<IHeroMenu*>(persistent(ScenesId::HeroMenu)); }

bool MainBase::registerPersistent(ScenesId scene) {
    engine::Ref<MainBase>& held = engine::World::Current().Local<PersistentControllers>().byScene[scene];
    if (held && held.Get() != this) return false;
    held = this;
    return true;
}

void MainBase::Awake() {
    if (Awaken()) return;
    RUzevivur::ZBBehaviour::Awake();
    engine::Tweens::Kill(ZBExtCameraOrtho::TweenCameraMove);
    engine::Tweens::Kill(ZBExtCameraOrtho::TweenCameraZoom);
    RUzevivur::UserSettings::Init();
    if (!isBootScene()) checkBoot();
    Ambient::StopAll();
    // The storefront facades of the run: the GOG Galaxy manager and the Kartridge facade are made
    // with the first scene controller; the Steam manager only on a Steam build.
    if (engine::ProjectContext* project = engine::World::Current().FindSystem<engine::ProjectContext>()) {
        project->Container().TryResolve<engine::Ref<GalaxyManager>>();
        project->Container().TryResolve<engine::Ref<KartridgeAPI>>();
    }
    SteamManager::CreateInstance();
    engine::Input::SetCursorConfined(true);
}

void MainBase::checkBoot() {
    const std::pair<bool, ScenesId> pieces[] = {
        {!engine::AudioManager::Exists(), ScenesId::BootAudio},
        {!persistent(ScenesId::HeroMenu), ScenesId::HeroMenu},
        {!persistent(ScenesId::Leaderboard), ScenesId::Leaderboard},
        {!stagesData || !stagesData->Data() || stagesData->Data()->empty(), ScenesId::Map},
    };
    for (const auto& [missing, scene] : pieces) {
        if (!missing) continue;
        if (!booted_->count(scene)) {
            boot(scene);
            return;
        }
        // Its scene ran and did not bring it: loading it again would never end.
        if (reported_->insert(scene).second)
            engine::Log::Error("Boot: the scene " + std::string(engine::Str(scene)) +
                                   " was loaded but its piece is still missing",
                               this);
    }
    endChain();
}

void MainBase::boot(ScenesId scene) {
    if (!sceneManager_) return;  // no navigator yet: a controller made outside the container
    if (bootedFrom_ == ScenesId::None) bootedFrom_ = ScenesManager::ActiveScene();
    booted_->insert(scene);
    // Read for what it holds (the map's stages), not shown: its pictures wait until it is visited.
    engine::RenderSystem::Get().LoadUnseen(engine::Str(scene));
    sceneManager_->LoadScene(scene);
    // The chain's scenes are not for the player: covered until it returns to where it started.
    sceneManager_->Cover();
}

void MainBase::endChain() {
    if (bootedFrom_ == ScenesId::BootAudio || bootedFrom_ == ScenesId::Leaderboard ||
        bootedFrom_ == ScenesId::HeroMenu)
        bootedFrom_ = ScenesId::Town;
    if (bootedFrom_ == ScenesId::None) return;
    if (sceneManager_) sceneManager_->LoadScene(bootedFrom_);
    bootedFrom_ = ScenesId::None;
}

void MainBase::ResetForTests() {
    sceneManager_ = nullptr;
    bootedFrom_ = ScenesId::None;
    booted_->clear();
    reported_->clear();
}

void BootAudio::Awake() {
    if (Awaken()) return;
    MainBase::Awake();
    checkBoot();
}
