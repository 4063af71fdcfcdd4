/*
 * Awake copies the object's settings into statics and sets the debug mode; ResetForTests gives
 * those statics fixed values again.
 */
#include "app/BuildSettings.h"

#include "library/ZBDebug.h"

ENGINE_REGISTER(BuildSettings)

void BuildSettings::Awake() {
    engine::Component::Awake();
    gameStore_ = gameStore;
    RUzevivur::ZBDebug::SetDebugMode(debugOn);
    version_ = version;
    oldestCompatibleVersion_ = oldestCompatibleVersion;
}

void BuildSettings::ResetForTests() {
    gameStore_ = ::GameStore::Steam;
    version_ = 0;
    oldestCompatibleVersion_ = 0;
}
