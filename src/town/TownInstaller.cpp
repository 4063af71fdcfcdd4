/*
 * Binds the chance tables as a single shared instance and the marker as a transient built from its
 * own template path.
 */
#include "town/TownInstaller.h"

#include "state/HeroState.h"
#include "presentation/TargetSelect.h"
#include "state/MushyData.h"

ENGINE_REGISTER(TownInstaller)

void TownInstaller::InstallBindings(engine::DiContainer& container) {
    container.Bind<Museum::MushyData>().AsSingle();
    container.Bind<Combat::TargetSelect>().FromTemplate(Combat::TargetSelect::TemplatePath).AsTransient();
}
