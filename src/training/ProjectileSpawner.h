#pragma once
// ProjectileSpawner: what the drills' launchers share: the drill whose handlers hear each
// projectile, the pool the projectiles come from and the radius they appear at; hooking a launched
// projectile to the drill, unhooking it, and clearing the pool.

#include "engine/core/Ref.h"
#include "library/Pool.h"
#include "library/Projectile.h"

namespace Training {

class TrainingManager;

class ProjectileSpawner {
public:
    void Set(TrainingManager* trainingManager, RUzevivur::Pool<RUzevivur::Projectile>* projPool, float spawnRadius);
    /// Unhooks the drill from every projectile, then destroys them.
    void Clear();
    void removeAllEvent(RUzevivur::Projectile& proj);

protected:
    /// Hooks the drill's blocked and reached handlers to a launched projectile (once).
    void hook(RUzevivur::Projectile& proj);

    engine::Ref<TrainingManager> trainingManager_;
    RUzevivur::Pool<RUzevivur::Projectile>* projPool_ = nullptr;
    float spawnRadius_ = 9;
};

}  // namespace Training
