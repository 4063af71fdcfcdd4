#pragma once
// TrainingInstaller: the training scene's bindings: the progress and mission keepers, the drills
// from their templates, the drills' heroes and trainers, the projectile factory and the pools.

#include "engine/di/Contexts.h"

namespace Training {

class TrainingInstaller : public engine::Installer {
    ENGINE_TYPE(TrainingInstaller, engine::Installer)
public:
    static constexpr const char* ProjectileId = "ProjectileTraining";
    static constexpr const char* MeleePath = "Training/TrainingMelee";
    static constexpr const char* ProjectilePath = "Training/Elements/ProjectileTraining";

    void InstallBindings(engine::DiContainer& c) override;
};

}  // namespace Training
