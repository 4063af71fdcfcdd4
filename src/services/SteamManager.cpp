/*
 * Keeps one Steam manager at a time in a reference that lasts for the run. CreateInstance makes
 * one only on a Steam build with none present; Awake claims the reference or removes a duplicate,
 * and OnDestroy frees it so that a later CreateInstance can make another.
 */
#include "services/SteamManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "library/BuildSettings.h"

ENGINE_REGISTER(SteamManager)

bool SteamManager::IsOnSteam() { return BuildSettings::GameStore() == GameStore::Steam; }

void SteamManager::CreateInstance() {
    if (!IsOnSteam() || instance_.Value().Get()) return;
    engine::SceneObject* object = engine::SceneObject::Create("SteamManager");
    instance_.Value() = engine::Ref<SteamManager>(object->AddComponent<SteamManager>());
}

SteamManager* SteamManager::Instance() {
    CreateInstance();
    return instance_.Value().Get();
}

bool SteamManager::Initialized() {
    if (!IsOnSteam()) return false;
    SteamManager* m = instance_.Value().Get();
    return m && m->m_bInitialized;
}

void SteamManager::SteamAPIDebugTextHook(int, const char* text) { engine::Log::Warning(text ? text : ""); }

void SteamManager::Awake() {
    SteamManager* current = instance_.Value().Get();
    if (current && current != this) {
        // A duplicate takes its whole object with it, and returns before it can replace the
        // reference or be marked persistent.
        engine::World::Current().Destroy(&Owner());
        return;
    }
    instance_.Value() = engine::Ref<SteamManager>(this);
    engine::World::Current().MarkPersistent(Owner());
    s_EverInitialized = true;
}

void SteamManager::OnEnable() {
    if (!instance_.Value().Get()) instance_.Value() = engine::Ref<SteamManager>(this);
}

void SteamManager::OnDestroy() {
    // Only the holder clears the reference; a duplicate being destroyed must leave the first
    // manager registered.
    if (instance_.Value().Get() == this) instance_.Value() = engine::Ref<SteamManager>();
}
