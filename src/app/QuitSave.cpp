#include "app/QuitSave.h"

#include "engine/core/Log.h"
#include "library/ActiveScene.h"
#include "persistence/SaveManager.h"

bool SaveOnQuit(System::SaveManager& saveManager) {
    if (!saveManager.Loaded()) return false;  // the splash, the title: no slot is being played
    if (TryActiveSceneId() == ScenesId::Combat) {
        engine::Log::Info("Quit during a fight: the slot keeps the save made before it");
        return false;
    }
    return saveManager.Save();
}
