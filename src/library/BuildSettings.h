#pragma once
// BuildSettings: the build's one settings object (the template "BuildSettings"): its storefront,
// its developer switch and its version. When it comes up it publishes them as statics, so that
// code anywhere can read them without injection; they hold their defaults (no store, version 0)
// until then.

#include "ids/GameStore.h"
#include "engine/core/Component.h"
#include "engine/core/RunState.h"

class BuildSettings : public engine::Component {
    ENGINE_TYPE(BuildSettings, engine::Component)
public:
    /// The template of this build: the debug preset's turns the developer tools on.
#ifdef VIZE_DEBUG_BUILD
    static constexpr const char* TemplatePath = "BuildSettingsDebug";
#else
    static constexpr const char* TemplatePath = "BuildSettings";
#endif

    ::GameStore gameStore = ::GameStore::Standalone;
    bool debugOn = false;
    float version = 0.882f;
    float oldestCompatibleVersion = 0.8382f;

    static void Reflect(engine::TypeBuilder<BuildSettings>& t);

    static ::GameStore GameStore() { return gameStore_; }
    static void SetGameStore(::GameStore store) { gameStore_ = store; }
    static float Version() { return version_; }
    static void SetVersion(float version) { version_ = version; }
    static float OldestCompatibleVersion() { return oldestCompatibleVersion_; }
    static void SetOldestCompatibleVersion(float version) { oldestCompatibleVersion_ = version; }

    /// Back to the statics of a fresh run (tests).
    static void ResetForTests();

protected:
    void Awake() override;

private:
    static inline engine::RunVar<::GameStore> gameStore_{::GameStore::Standalone};
    static inline engine::RunVar<float> version_{0};
    static inline engine::RunVar<float> oldestCompatibleVersion_{0};
};
