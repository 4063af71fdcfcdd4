/*
 * Stores one NPC kind's combat values and offers builders that edit the record in place and return
 * it for chaining.
 */
#include "state/NpcFighterDataStru.h"

#include "engine/core/Log.h"

namespace Combat {

// The members Race and SfxAtk share their types' names, so the global types are written with a
// leading :: here.
NpcFighterDataStru::NpcFighterDataStru(::Race race, int health, int power, ::SfxAtk sfxAtk)
    : Health(health), Race(race), Power(power), SfxAtk(sfxAtk) {
    if (health < 1 || health > 3) engine::Log::Error("Invalid EnemyDataStru Health value");
    if (power < 1 || power > 3) engine::Log::Error("Invalid EnemyDataStru Power value");
}

NpcFighterDataStru& NpcFighterDataStru::Action(std::initializer_list<ActionId> ids) {
    // Appends, so a second call extends the pattern instead of replacing it.
    Pattern.insert(Pattern.end(), ids.begin(), ids.end());
    return *this;
}

NpcFighterDataStru& NpcFighterDataStru::Resist(std::initializer_list<Element> elements) {
    Resistance.Add(elements);
    return *this;
}

NpcFighterDataStru& NpcFighterDataStru::Resist(std::initializer_list<StatusId> statuses) {
    Resistance.Add(statuses);
    return *this;
}

NpcFighterDataStru& NpcFighterDataStru::Unscaled() {
    Scaled = false;
    return *this;
}

}  // namespace Combat
