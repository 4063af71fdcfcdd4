/*
 * Registers the settings fields for loading and copies their values into statics on Awake.
 */
#include "library/BuildSettings.h"

#include "engine/core/Reflect.h"
#include "library/ZBDebug.h"

ENGINE_REGISTER(BuildSettings)

void BuildSettings::Reflect(engine::TypeBuilder<BuildSettings>& t) {
    t.Field("gameStore", &BuildSettings::gameStore)
        .Field("debugOn", &BuildSettings::debugOn)
        .Field("version", &BuildSettings::version)
        .Field("oldestCompatibleVersion", &BuildSettings::oldestCompatibleVersion);
}

// The statics are copies: a field changed after this does not reach them, and a later SetVersion
// or SetGameStore does not alter the field.
void BuildSettings::Awake() {
    engine::Component::Awake();
    gameStore_ = gameStore;
    RUzevivur::ZBDebug::SetDebugMode(debugOn);
    version_ = version;
    oldestCompatibleVersion_ = oldestCompatibleVersion;
}

void BuildSettings::ResetForTests() {
    gameStore_ = ::GameStore::Standalone;
    version_ = 0;
    oldestCompatibleVersion_ = 0;
}
