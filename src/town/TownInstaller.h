#pragma once
// TownInstaller: the installer of the town's scenes (the town, the tavern and the museum's hall).
// It binds Mushy's chance tables; the pet displayer and the target marker join it with the pet
// garden and the combat marker's template.

#include "engine/di/Contexts.h"

class TownInstaller : public engine::Installer {
    ENGINE_TYPE(TownInstaller, engine::Installer)
public:
    void InstallBindings(engine::DiContainer& container) override;
};
