#pragma once
// Where containers live. The ProjectContext (a world system, and the world's injector) holds the
// project container, filled once by its installers before the first scene. A scene with a
// SceneContext component gets a child container when it loads: the context's installers bind
// into it, its start-up bindings run, then every component of the scene has its injection
// method called, before anything of the scene wakes. A scene without one is injected by the
// project container. Copies of templates are injected, before they wake, by the container that
// makes them, else by the loaded scene's.
//
//   auto& project = world.GetSystem<engine::ProjectContext>();
//   project.AddInstaller<ZBGlobalInstaller>();
//   project.AddInstaller<GlobalInstaller>();
//   project.Install();                 // or left to the first scene load
//   world.LoadSceneNow("Splash");

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"

namespace engine {

/// Binds services into a container. Scene installers are components placed beside the scene's
/// SceneContext; the project's are added to the ProjectContext.
class Installer : public Component {
    ENGINE_TYPE(Installer, Component)
public:
    virtual void InstallBindings(DiContainer& container) {}
};

/// Marks a scene as having its own container. `installers` lists the installers in order; when
/// it is empty, the installers on this object run, in component order.
class SceneContext : public Component {
    ENGINE_TYPE(SceneContext, Component)
    std::vector<Ref<Installer>> installers;
    static void Reflect(engine::TypeBuilder<SceneContext>& t);

    /// The container of this scene (nullptr before the scene is injected).
    DiContainer* Container() const;
};

class ProjectContext : public System, public Injector {
public:
    ProjectContext();
    ~ProjectContext() override;

    /// The current world's (made on first use).
    static ProjectContext& Get();

    DiContainer& Container() { return project_; }
    /// The loaded scene's container, or the project's.
    DiContainer& SceneContainer() { return scene_ ? *scene_ : project_; }

    /// An installer component on the project's own persistent object; installers run in the
    /// order they are added.
    template <typename I>
    I& AddInstaller() {
        static_assert(std::is_base_of_v<Installer, I>);
        I* installer = Holder().template AddComponent<I>();
        installers_.push_back([ref = Ref<I>(installer)](DiContainer& c) {
            if (ref) ref->InstallBindings(c);
        });
        return *installer;
    }
    void AddInstaller(std::function<void(DiContainer&)> install) { installers_.push_back(std::move(install)); }

    /// Runs the installers, then Initialize of the start-up bindings. Once.
    void Install();
    bool IsInstalled() const { return installed_; }

    // Injector
    void InjectScene(Scene& scene) override;
    void InjectInstance(SceneObject& root) override;

private:
    SceneObject& Holder();

    World* world_;
    DiContainer project_{nullptr, true};
    std::unique_ptr<DiContainer> scene_;
    Ref<SceneContext> sceneContext_;
    Ref<SceneObject> holder_;
    std::vector<std::function<void(DiContainer&)>> installers_;
    bool installed_ = false;
    bool installing_ = false;
};

}  // namespace engine
