#pragma once
// MainTavern: the tavern's scene: the Barman behind his counter and the way back to the town; the mercenaries' cards build on it.

#include "scenes/MainRoom.h"

namespace Town {

class MainTavern : public MainRoom {
    ENGINE_TYPE(MainTavern, MainRoom)
};

}  // namespace Town
