#pragma once
// TownInstaller: the installer of the town's scenes (the town, the tavern and the museum's hall).
// It binds Mushy's chance tables and the target marker the pet garden rings its equipped pet with
// (a new one for each user).

#include "engine/di/Contexts.h"

class TownInstaller : public engine::Installer {
    ENGINE_TYPE(TownInstaller, engine::Installer)
public:
    void InstallBindings(engine::DiContainer& container) override;
};
