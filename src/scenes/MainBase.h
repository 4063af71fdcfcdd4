#pragma once
// MainBase: the base of every scene controller. Its injection takes the long-lived services, so
// that the container makes them in the first scene that runs; its creation prepares the scene
// (camera tweens, user settings, ambient loops) and makes sure the four persistent scenes (the
// audio scene, the hero menu, the leaderboard and the map, whose objects fill the stage table)
// have been loaded once, whatever scene the game started in: the boot chain loads the missing
// ones one after the other, then returns to the scene it started from. The controllers of the
// persistent scenes register themselves here, so that the scenes below reach them by scene id.

#include <set>

#include "ids/ScenesId.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/core/Service.h"
#include "library/ZBBehaviour.h"

class BuildSettings;
class DebugCheat;
class DebugHelper;
class TimeSpentCounter;
class EscapeMenu;
class IHeroMenu;
class ScenesManager;
namespace System {
class SaveManager;
}
namespace Map {
class StageData;
}
namespace RUzevivur {
class ZBDebug;
class Particles;
namespace UI {
class UISettings;
class PopupSkill;
}  // namespace UI
}  // namespace RUzevivur
namespace resources {
class MoneyView;
}

class MuseumNotif;

class MainBase : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(MainBase, RUzevivur::ZBBehaviour)
public:
    /// Injection: the services that every scene needs to exist. Outside the title it also loads
    /// the current save slot when nothing has been loaded yet, so any scene can be started.
    void Init(engine::Ref<BuildSettings> buildSettings, engine::Ref<DebugCheat> debugCheat,
              System::SaveManager& saveManager, engine::Ref<EscapeMenu> escapeMenu, ScenesManager& scenesManager,
              engine::Ref<RUzevivur::ZBDebug> zbDebug, engine::Ref<DebugHelper> debugHelper, Map::StageData& stageData,
              engine::Ref<RUzevivur::Particles> particles, engine::Ref<resources::MoneyView> moneyView,
              engine::Ref<RUzevivur::UI::UISettings> uiSettings, engine::Ref<TimeSpentCounter> timeSpentCounter,
              engine::Ref<RUzevivur::UI::PopupSkill> popupSkill, engine::Ref<MuseumNotif> museumNotif);

    /// The navigator, for code that is not injected (nullptr before the first controller).
    static ScenesManager* sceneManager() { return sceneManager_.Value().Get(); }
    /// The scene the running boot chain started in; None while no chain runs.
    static ScenesId bootedFrom() { return bootedFrom_; }
    static void SetBootedFrom(ScenesId scene) { bootedFrom_ = scene; }
    /// The active scene is one of the persistent ones.
    static bool isBootScene();

    /// The controller registered for a persistent scene in the current world; nullptr when none
    /// was, or once it is destroyed.
    static MainBase* persistent(ScenesId scene);
    /// The hero menu, for code that may not know it (nullptr when none exists).
    static IHeroMenu* heroMenu();

    /// Loads the first missing persistent scene, or, when everything exists, ends the chain.
    void checkBoot();

    /// Back to a fresh run (tests).
    static void ResetForTests();

protected:
    void Awake() override;
    /// Registers this controller as the one of its persistent scene. False, and nothing changes,
    /// while another live controller holds that place.
    bool registerPersistent(ScenesId scene);

    engine::ServiceRef<System::SaveManager> saveManager;
    engine::Ref<EscapeMenu> escapeMenu;
    engine::ServiceRef<Map::StageData> stagesData;

private:
    void boot(ScenesId scene);
    void endChain();

    static inline engine::RunVar<engine::ServiceRef<ScenesManager>> sceneManager_;
    static inline engine::RunVar<ScenesId> bootedFrom_{ScenesId::None};
    /// The persistent scenes booted in this run: each is loaded at most once, so a scene that does
    /// not bring its piece ends the chain instead of being loaded for ever.
    static inline engine::RunVar<std::set<ScenesId>> booted_;
    static inline engine::RunVar<std::set<ScenesId>> reported_;
};

/// The audio scene's controller: once the scene is up (its audio manager exists), the chain goes on.
class BootAudio : public MainBase {
    ENGINE_TYPE(BootAudio, MainBase)
protected:
    void Awake() override;
};
