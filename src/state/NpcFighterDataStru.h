#pragma once
// The combat data of one NPC kind: race, health and power modifiers (1 to 3), resistances, the
// cyclic action pattern, the attack sound and whether its boss figure is drawn larger. The
// builders return the same record so that table rows chain.

#include <initializer_list>
#include <vector>

#include "ids/ActionId.h"
#include "state/Resistance.h"
#include "ids/Race.h"
#include "ids/SfxAtk.h"

namespace Combat {

class NpcFighterDataStru {
public:
    /// A modifier outside 1 to 3 is logged and kept.
    NpcFighterDataStru(::Race race, int health, int power, ::SfxAtk sfxAtk);

    NpcFighterDataStru& Action(std::initializer_list<ActionId> ids);
    NpcFighterDataStru& Resist(std::initializer_list<Element> elements);
    NpcFighterDataStru& Resist(std::initializer_list<StatusId> statuses);
    NpcFighterDataStru& Unscaled();

    int Health = 1;
    ::Race Race = ::Race::Vize;
    int Power = 1;
    Combat::Resistance Resistance;
    std::vector<ActionId> Pattern;
    ::SfxAtk SfxAtk = ::SfxAtk::Fist;
    bool Scaled = true;
};

}  // namespace Combat
