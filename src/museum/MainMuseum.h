#pragma once
// MainMuseum: the museum's hall: the Historian who greets the visitor, the purse and the share
// menu, Mushy, the doors of the rooms and the way back to the town. The town's music plays on,
// quieter inside.

#include "scenes/MainRoom.h"

namespace Museum {

class MainMuseum : public Town::MainRoom {
    ENGINE_TYPE(MainMuseum, Town::MainRoom)
public:
    static constexpr const char* Greet = "greet";
    static constexpr float MusicVolumeInside = 0.4f;

    /// The Historian.
    Town::NpcTown* npc() const { return Npc(0); }

protected:
    void Start() override;
};

}  // namespace Museum
