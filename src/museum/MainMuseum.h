#pragma once
// MainMuseum: the museum's hall: the Historian who guides the visitor and the way back to the
// town; the rooms, the purse and the shelf build on it.

#include "scenes/MainRoom.h"

namespace Museum {

class MainMuseum : public Town::MainRoom {
    ENGINE_TYPE(MainMuseum, Town::MainRoom)
public:
    /// The Historian.
    Town::NpcTown* npc() const { return Npc(0); }
};

}  // namespace Museum
