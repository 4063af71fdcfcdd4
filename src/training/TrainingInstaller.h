#pragma once
// TrainingInstaller: the training scene's bindings: the progress and mission keepers, the drills
// from their templates, the drills' heroes and trainers, the projectile factory and the pools.

#include <string>

#include "engine/core/Enum.h"
#include "engine/di/Contexts.h"
#include "library/Pool.h"
#include "ids/MainStats.h"
#include "training/TrainingManager.h"

namespace Training {

class TrainingInstaller : public engine::Installer {
    ENGINE_TYPE(TrainingInstaller, engine::Installer)
public:
    static constexpr const char* ProjectileId = "ProjectileTraining";
    static constexpr const char* MeleePath = "Training/TrainingMelee";
    static constexpr const char* DefensePath = "Training/TrainingDefense";
    static constexpr const char* MagicPath = "Training/TrainingMagic";
    static constexpr const char* AgilityPath = "Training/TrainingAgility";
    static constexpr const char* ProjectilePath = "Training/Elements/ProjectileTraining";
    static constexpr const char* RangePath = "Training/TrainingRange";
    static constexpr const char* CrosshairId = "crosshair";
    static constexpr const char* CrosshairPath = "Training/Elements/Crosshair";

    void InstallBindings(engine::DiContainer& c) override;

    /// A drill joins the camp by this row: its manager, made from its template, bound under its
    /// stat's name (the scene's controller looks the five names up).
    template <typename Drill>
    static void BindDrill(engine::DiContainer& c, MainStats stat, std::string path) {
        c.Bind<TrainingManager>().WithId(std::string(engine::Str(stat))).To<Drill>().FromTemplate(std::move(path)).AsSingle();
    }

    /// A pooled element joins by this row: its factory, made from the class's template, and a new
    /// pool of it for every drill that asks.
    template <typename T, typename F = typename T::Factory>
    static void BindPooled(engine::DiContainer& c) {
        c.BindFactory<T, F>().FromTemplate(T::Template);
        c.Bind<RUzevivur::Pool<T>>().AsTransient();
    }
};

}  // namespace Training
