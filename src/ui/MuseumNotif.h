#pragma once
// MuseumNotif: the museum's banner (a first kill shown in the gallery, a medal). The banner comes
// with the museum; until then a call shows nothing (the statistics behind it are kept by the
// callers).

#include <string>

enum class MuseumNotifType { Gallery = 0 };

class MuseumNotif {
public:
    MuseumNotif() = delete;
    /// Shows the banner of that type for the id (an NpcId name for the gallery); nothing yet.
    static void Pop(MuseumNotifType type, const std::string& id) {}
};
