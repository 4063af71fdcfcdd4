/*
 * Keeps the statistics in one shared store that SetState puts in place. The operations reach it
 * through Require, which gives null until then, so reads return 0 or false and writes do nothing.
 * Once a store exists, an unknown key throws GameStatsKeyNotFound in those that go through Read.
 */
#include "library/GameStats.h"

#include "engine/core/Log.h"
#include "library/ZBExtCollection.h"

namespace RUzevivur {

void GameStats::SetState(Store state) {
    state_ = std::make_unique<Store>(std::move(state));
    missingLogged_ = false;
}

void GameStats::ClearState() {
    state_.Value().reset();
    missingLogged_ = false;
}

// Warns once per missing state, not on every call; SetState and ClearState arm the warning again.
GameStats::Store* GameStats::Require(std::string_view operation) {
    if (!state_.Value() && !missingLogged_) {
        missingLogged_ = true;
        engine::Log::Warning("GameStats::" + std::string(operation) +
                             " before any save slot was loaded: the statistics are not available yet");
    }
    return state_.Value().get();
}

// Returns a reference into the store, so callers change the statistic by assigning to it.
float& GameStats::Read(Store& store, std::string_view key) {
    float* v = store.Find(key);  // read on every kill and blow: no text is made for the key
    if (!v) throw GameStatsKeyNotFound(std::string(key));
    return *v;
}

float GameStats::Get(std::string_view key) {
    Store* s = Require("Get");
    return s ? Read(*s, key) : 0.f;
}

// Does not go through Read, so an unknown key is handed to the store instead of throwing here.
void GameStats::Set(std::string_view key, float value) {
    if (Store* s = Require("Set")) s->Set(std::string(key), value);
}

void GameStats::Increase(std::string_view key, float value) {
    if (Store* s = Require("Increase")) {
        float& v = Read(*s, key);
        v = v + value;
    }
}

bool GameStats::Has(std::string_view key) {
    Store* s = Require("Has");
    return s && Read(*s, key) >= 1;
}

bool GameStats::StoreMax(std::string_view id, float value) {
    Store* s = Require("StoreMax");
    if (!s) return false;
    float& v = Read(*s, id);
    if (value > v) {
        v = value;
        return true;
    }
    return false;
}

bool GameStats::StoreMin(std::string_view id, float value) {
    Store* s = Require("StoreMin");
    if (!s) return false;
    float& v = Read(*s, id);
    // A stored -1 counts as no record yet: 12 replaces it, then 15 is refused and 9 accepted. An
    // equal value returns false.
    if (value < v || v == -1.f) {
        v = value;
        return true;
    }
    return false;
}

bool GameStats::TryFlag(std::string_view key) {
    Store* s = Require("TryFlag");
    if (!s) return false;
    float& v = Read(*s, key);
    // Only an exact 0 is claimed, so the first call returns true and later ones false until the
    // value is 0 again.
    if (v == 0.f) {
        v = 1;
        return true;
    }
    return false;
}

void GameStats::Log() {
    // Checked before Require, so a call with debugging off does not use up the one warning.
    if (!ZBDebug::DebugOn()) return;
    Store* s = Require("Log");
    if (!s) return;
    ZBExtCollection::Log(*s, "==== GAME STATS ====", true, true);
}

}  // namespace RUzevivur
