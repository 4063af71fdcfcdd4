#pragma once
// A headless game for the scene benchmarks: the project's installers, the mock-up slot loaded,
// and scene loads that wait for the boot of the persistent scenes to return.

#include <string>

#include "app/GlobalInstaller.h"
#include "scenes/MainBase.h"
#include "engine/di/Contexts.h"
#include "engine/testing/Harness.h"
#include "library/ZBGlobalInstaller.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"

namespace bench {

struct GameWorld {
    GameWorld() {
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
        project.Container().Resolve<System::SaveManager*>()->CheckMockUpLoad();
    }
    ~GameWorld() {
        MainBase::ResetForTests();
        RUzevivur::SaveSystem::ResetForTests();
    }
    template <typename T>
    T* Resolve() {
        return engine::ProjectContext::Get().Container().Resolve<T*>();
    }
    /// Loads the scene and runs until it is the active scene with no boot chain running.
    bool Load(const std::string& scene) {
        if (!h.GetWorld().LoadSceneNow(scene)) return false;
        return h.RunUntil(
            [&] { return MainBase::bootedFrom() == ScenesId::None && h.GetWorld().ActiveSceneName() == scene; }, 600);
    }
    engine::testing::Harness h;
};

}  // namespace bench
