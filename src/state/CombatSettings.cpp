/*
 * Holds the battlefield layout as constant tables and answers position lookups from them. Only the
 * enemy side is stored; ally lookups fetch the same entry and flip its x. Each lookup goes through
 * findPlace, which does the range check, and then through one of two wrappers: the plain functions
 * throw on a missing place, the Find ones log it and return an empty optional. The tunable values
 * declared in the header are published separately through Reflect.
 */
#include "state/CombatSettings.h"

#include <stdexcept>
#include <string>
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

ENGINE_REGISTER(Combat::CombatSettings)

namespace Combat {
namespace {

using engine::Vector3;

// Keyed by side size - 1, the enemy side's places; an ally uses the same entry mirrored in x.
const std::array<std::vector<Vector3>, CombatSettings::MaxSideSize> fighterPos{{
    {{3.4f, -1.6f, 0}},
    {{2.5f, -0.8f, 0}, {3.4f, -2.4f, 0}},
    {{2.5f, -0.7f, 0}, {3.5f, -1.6f, 0}, {4, -2.9f, 0}},
}};

// Same indexing as fighterPos, on the much larger screen scale, so both tables can go through the
// same lookup helpers.
const std::array<std::vector<Vector3>, CombatSettings::MaxSideSize> npcPos{{
    {{340, -217, 0}},
    {{530, -90, 0}, {550, -200, 0}},
    {{570, -40, 0}, {590, -140, 0}, {610, -240, 0}},
}};

// Keyed by Direction: Front, Down, Up, Back, None.
const std::array<Vector3, 5> impactSpot{{{0.2f, 1.2f, 0}, {0, 0.1f, 0}, {0, 2, 0}, {-0.2f, 1.2f, 0}, {0, 1.2f, 0}}};

using Places = std::array<std::vector<Vector3>, CombatSettings::MaxSideSize>;

std::string noPlace(int nb, int num) {
    return "CombatSettings: no place " + std::to_string(num) + " on a side of " + std::to_string(nb);
}

/// The place, or nullptr when a side of nb has no place num.
const Vector3* findPlace(const Places& table, int nb, int num) {
    // Testing num against nb is enough because entry nb - 1 holds exactly nb places. A side of 2
    // with num 1 reads table[1][1]; num 2 is refused before the table is touched.
    if (nb < 1 || nb > CombatSettings::MaxSideSize || num < 0 || num >= nb) return nullptr;
    return &table[nb - 1][num];
}

const Vector3& place(const Places& table, int nb, int num) {
    if (const Vector3* p = findPlace(table, nb, num)) return *p;
    throw std::out_of_range(noPlace(nb, num));
}

// Returns a copy, so callers can mirror the place without changing the shared table.
std::optional<Vector3> loggedPlace(const Places& table, int nb, int num) {
    if (const Vector3* p = findPlace(table, nb, num)) return *p;
    engine::Log::Error(noPlace(nb, num));
    return std::nullopt;
}

// Takes its argument by value for that reason: for a side of 2, place 0 at (2.5, -0.8) becomes
// (-2.5, -0.8) for the ally.
Vector3 mirrored(Vector3 v) {
    v.x = -v.x;
    return v;
}

}  // namespace

Vector3 CombatSettings::AllyPos(int nb, int num) { return mirrored(place(fighterPos, nb, num)); }
Vector3 CombatSettings::EnemyPos(int nb, int num) { return place(fighterPos, nb, num); }
Vector3 CombatSettings::AllyUIPos(int nb, int npcNum) { return mirrored(place(npcPos, nb, npcNum)); }
Vector3 CombatSettings::EnemyUIpose(int nb, int num) { return place(npcPos, nb, num); }

// Nothing is mirrored when the lookup fails; the error is already logged by then.
std::optional<Vector3> CombatSettings::FindAllyPos(int nb, int num) {
    auto p = loggedPlace(fighterPos, nb, num);
    return p ? std::optional(mirrored(*p)) : std::nullopt;
}
std::optional<Vector3> CombatSettings::FindEnemyPos(int nb, int num) { return loggedPlace(fighterPos, nb, num); }
std::optional<Vector3> CombatSettings::FindAllyUIPos(int nb, int num) {
    auto p = loggedPlace(npcPos, nb, num);
    return p ? std::optional(mirrored(*p)) : std::nullopt;
}
std::optional<Vector3> CombatSettings::FindEnemyUIPos(int nb, int num) { return loggedPlace(npcPos, nb, num); }
// Index 2 is the side of three and index 1 its middle place, (3.5, -1.6). The value is not
// mirrored, so it lies on the enemy side.
Vector3 CombatSettings::MeleeHitAllPos() { return fighterPos[2][1]; }

Vector3 CombatSettings::ImpactSpot(Direction direction) {
    // The enum's numeric value is the table index, so reordering Direction means reordering
    // impactSpot too.
    int i = static_cast<int>(direction);
    if (i < 0 || i >= static_cast<int>(impactSpot.size()))
        throw std::out_of_range("CombatSettings: no impact spot for direction " + std::to_string(i));
    return impactSpot[i];
}

}  // namespace Combat

// Only instance fields are listed; the position tables and the constexpr timings stay fixed in
// code.
void Combat::CombatSettings::Reflect(engine::TypeBuilder<Combat::CombatSettings>& t) {
    t.Field("atkDistance", &CombatSettings::atkDistance)
        .Field("atkReachSpeed", &CombatSettings::atkReachSpeed)
        .Field("preAttackDuration", &CombatSettings::preAttackDuration)
        .Field("combatStartDelay", &CombatSettings::combatStartDelay)
        .Field("firstWaveTurnDelay", &CombatSettings::firstWaveTurnDelay)
        .Field("turnIntervalDelay", &CombatSettings::turnIntervalDelay)
        .Field("disappearDuration", &CombatSettings::disappearDuration)
        .Field("spawnDelay", &CombatSettings::spawnDelay)
        .Field("spawnDuration", &CombatSettings::spawnDuration)
        .Field("actions", &CombatSettings::actions)
        .Field("counterColor", &CombatSettings::counterColor)
        .Field("skillColor", &CombatSettings::skillColor)
        .Field("malusColor", &CombatSettings::malusColor)
        .Field("bonusColor", &CombatSettings::bonusColor)
        .Field("ringColor", &CombatSettings::ringColor);
}
