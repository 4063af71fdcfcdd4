#pragma once
// SteamManager: the Steam client connection of a Steam build, a component on an object of its own
// that survives scene loads. This build has no Steam client, so a manager never initialises and
// Initialized stays false; on other stores no manager is made at all.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

class SteamManager : public engine::Component {
    ENGINE_TYPE(SteamManager, engine::Component)
public:
    /// Whether the build's store is Steam (the build settings' store).
    static bool IsOnSteam();
    /// On a Steam build without a manager: makes the object "SteamManager" with one. Every scene
    /// controller calls it when it is created.
    static void CreateInstance();
    /// CreateInstance, then the manager (nullptr unless on Steam).
    static SteamManager* Instance();
    /// IsOnSteam and the manager's connection: false in this build.
    static bool Initialized();
    /// Whether a manager ever came up in this run.
    static bool EverInitialized() { return s_EverInitialized; }
    /// The client's debug text hook: the text as a warning. Nothing registers it in this build.
    static void SteamAPIDebugTextHook(int severity, const char* text);

    bool m_bInitialized = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline engine::RunVar<engine::Ref<SteamManager>> instance_;
    static inline engine::RunVar<bool> s_EverInitialized{false};
};
