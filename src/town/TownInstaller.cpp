#include "town/TownInstaller.h"

ENGINE_REGISTER(TownInstaller)

void TownInstaller::InstallBindings(engine::DiContainer&) {}
