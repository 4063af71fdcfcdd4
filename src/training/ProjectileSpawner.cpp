/*
 * Connects pooled projectiles to the drill that must hear what they hit, and disconnects them
 * again. Set has to come first: until then there is no drill to hook and no pool to clear.
 */
#include "training/ProjectileSpawner.h"

#include "training/TrainingManager.h"

namespace Training {

using RUzevivur::Projectile;

void ProjectileSpawner::Set(TrainingManager* trainingManager, RUzevivur::Pool<Projectile>* projPool, float spawnRadius) {
    trainingManager_ = trainingManager;
    projPool_ = projPool;
    spawnRadius_ = spawnRadius;
}

void ProjectileSpawner::hook(Projectile& p) {
    // A pooled projectile may still carry the handlers of an earlier launch; removing them first
    // keeps one hit from being reported twice.
    removeAllEvent(p);
    if (TrainingManager* m = trainingManager_.Get()) {
        p.OnHitSmthgElse.Add(m, &TrainingManager::OnProjDestroyed);
        p.OnHitTarget.Add(m, &TrainingManager::OnProjHitHero);
    }
}

void ProjectileSpawner::removeAllEvent(Projectile& proj) {
    TrainingManager* m = trainingManager_.Get();
    if (!m) return;
    proj.OnHitSmthgElse.Remove(m, &TrainingManager::OnProjDestroyed);
    proj.OnHitTarget.Remove(m, &TrainingManager::OnProjHitHero);
    proj.OnOutOfScreen.Remove(m, &TrainingManager::OnProjOutOfScreen);
}

void ProjectileSpawner::Clear() {
    if (!projPool_) return;
    // Unhooking comes before the pool is cleared, while the projectiles can still be reached; dead
    // references are skipped.
    for (auto& ref : projPool_->Items())
        if (Projectile* p = ref.Get()) removeAllEvent(*p);
    projPool_->Clear();
}

}  // namespace Training
