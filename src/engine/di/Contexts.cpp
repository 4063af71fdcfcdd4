/*
 * Connects dependency injection to the world's loading of scenes and its making of copies.
 * InjectScene makes sure the project installers have run, drops the last scene's container, builds
 * a child container if the new scene has a SceneContext, and then injects the objects the file
 * made. InjectInstance handles copies, preferring the container that is instantiating right now
 * over the scene's.
 */
#include "engine/di/Contexts.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"

namespace engine {

ENGINE_REGISTER(Installer)
ENGINE_REGISTER(SceneContext)

void SceneContext::Reflect(engine::TypeBuilder<SceneContext>& t) { t.Field("installers", &SceneContext::installers); }

DiContainer* SceneContext::Container() const {
    World* w = World::TryCurrent();
    ProjectContext* p = w ? w->FindSystem<ProjectContext>() : nullptr;
    // SceneContainer falls back to the project container, so equal addresses mean that no scene
    // container exists.
    if (!p || &p->SceneContainer() == &p->Container()) return nullptr;
    return &p->SceneContainer();
}

ProjectContext::ProjectContext() : world_(&World::Current()) {
    if (world_->GetInjector()) Log::Warning("ProjectContext: the world already had an injector; it is replaced");
    world_->SetInjector(this);
}

ProjectContext::~ProjectContext() {
    if (world_->GetInjector() == this) world_->SetInjector(nullptr);
}

ProjectContext& ProjectContext::Get() { return World::Current().GetSystem<ProjectContext>(); }

SceneObject& ProjectContext::Holder() {
    if (!holder_) {
        SceneObject* o = SceneObject::Create("ProjectContext");
        world_->MarkPersistent(*o);
        holder_ = o;
    }
    return *holder_;
}

void ProjectContext::Install() {
    if (installed_ || installing_) return;
    {
        // While this is set, a nested call of Install returns at once, so the list is not started
        // twice.
        ScopedValue installing(installing_, true);
        // An installer that throws leaves its bindings unmade; the others still install.
        for (size_t i = 0; i < installers_.size(); ++i)
            Guarded("the project context", "an installer", [&] { installers_[i](project_); });
        installed_ = true;
    }
    // installed_ is already set here, so an Initialize that calls Install returns at once.
    project_.RunInitializables();
}

void ProjectContext::InjectScene(Scene& scene) {
    Install();
    // The previous scene is gone by now: its container can go too.
    scene_.reset();
    sceneContext_ = nullptr;

    // Everything the file made, before installers add objects of their own.
    std::vector<Ref<SceneObject>> roots;
    // Refs read empty once their object is destroyed, so the loops below skip roots that an
    // installer removed.
    for (size_t i = 0; i < scene.RootCount(); ++i) roots.emplace_back(scene.Root(i));
    for (auto& r : roots) {
        if (!r) continue;
        if (auto* ctx = r->GetComponentInChildren<SceneContext>(true)) {
            sceneContext_ = ctx;
            break;
        }
    }
    if (sceneContext_) {
        // Assigned before the installers run, so SceneContainer already answers with the child
        // container while they and the start-up bindings work.
        scene_ = std::make_unique<DiContainer>(&project_, false);
        std::vector<Ref<Installer>> list = sceneContext_->installers;
        if (list.empty())
            for (Installer* i : sceneContext_->Owner().GetComponents<Installer>()) list.emplace_back(i);
        for (auto& installer : list)
            if (Installer* i = installer.Get()) Guarded(i, "InstallBindings", [&] { i->InstallBindings(*scene_); });
        scene_->RunInitializables();
    }
    DiContainer& c = SceneContainer();
    for (auto& r : roots)
        if (r) c.InjectTree(*r);
}

void ProjectContext::InjectInstance(SceneObject& root) {
    DiContainer* c = DiContainer::Instantiating();
    (c ? *c : SceneContainer()).InjectTree(root);
}

}  // namespace engine
