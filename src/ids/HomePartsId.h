/*
 * Gives each part of the home a number and a matching name.
 */
#pragma once
// The parts of the hero's home, in enum order.

#include "engine/core/Enum.h"

namespace Home {

// Values count up from Alley = 0 to Window6 = 37. The order is alphabetical ignoring case, which
// puts Floor2Bridge (16) between Floor2b and Floor2c. Adding a part in its alphabetical place
// renumbers all that follow, and the name list below needs the same entry.
enum class PartsId : int {
    Alley = 0,
    Barn,
    BowWindow,
    Cellar,
    CellarFloor,
    CellarPillar1,
    CellarPillar2,
    Chimney,
    Door1,
    Flag,
    Flags,
    Floor1a,
    Floor1b,
    Floor1c,
    Floor2a,
    Floor2b,
    Floor2Bridge,
    Floor2c,
    Floor3,
    Logs,
    Roof1,
    Roof2,
    RoofBridge,
    Stair,
    Tower1,
    Tower2,
    Tower3,
    TowerRoof,
    TowerWindmill,
    TowerWindow1,
    TowerWindow2,
    Weathercock,
    Window1,
    Window2,
    Window3,
    Window4,
    Window5,
    Window6,
};
ENGINE_ENUM_NAMES(PartsId, Alley, Barn, BowWindow, Cellar, CellarFloor, CellarPillar1, CellarPillar2, Chimney,
                  Door1, Flag, Flags, Floor1a, Floor1b, Floor1c, Floor2a, Floor2b, Floor2Bridge, Floor2c,
                  Floor3, Logs, Roof1, Roof2, RoofBridge, Stair, Tower1, Tower2, Tower3, TowerRoof,
                  TowerWindmill, TowerWindow1, TowerWindow2, Weathercock, Window1, Window2, Window3, Window4,
                  Window5, Window6)

}  // namespace Home
