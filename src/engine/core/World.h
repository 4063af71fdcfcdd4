#pragma once
// The world: every scene object, the frame loop's order, the clock, the input state, scene
// loading and deferred destruction. One world is current at a time (the game's, or a test's).
//
// Order of a frame (Tick):
//   1. clock; pending Start calls
//   2. fixed steps from accumulated scaled time: FixedUpdate of components, then systems
//   3. systems' PreUpdate; Update of components (in creation order)
//   4. systems' PostUpdate (animation, then tweens and delayed calls)
//   5. LateUpdate of components, systems' LateUpdate, systems' Render
//   6. end of frame: delayed and pending destruction, a requested scene load

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class Object;
class SceneObject;
class InputState;
class ResourceCache;

/// A module's per-frame work, driven by the world at fixed points of the frame.
class System {
public:
    virtual ~System() = default;
    /// Systems run in ascending order at each point.
    virtual int Order() const { return 0; }
    virtual void FixedUpdate(float step) {}
    virtual void PreUpdate() {}
    virtual void PostUpdate() {}
    virtual void LateUpdate() {}
    virtual void Render() {}
    virtual void EndOfFrame() {}
    /// After a scene has been loaded and woken, before the scene-loaded event.
    virtual void OnSceneLoaded(Scene& scene) {}
};

/// Called on freshly built objects before any of them wakes (the injection container).
class Injector {
public:
    virtual ~Injector() = default;
    /// The roots of a scene just read from its file.
    virtual void InjectScene(Scene& scene) = 0;
    /// The root of a template or copy just instantiated.
    virtual void InjectInstance(SceneObject& root) = 0;
};

namespace system_order {
inline constexpr int Physics = 100;
inline constexpr int Animation = 100;
inline constexpr int Tweens = 200;
inline constexpr int Ui = 300;
inline constexpr int Render = 1000;
}  // namespace system_order

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    /// Advances one frame by `realDelta` seconds of real time.
    void Tick(float realDelta);

    Clock& GetClock() { return clock_; }
    InputState& Input() { return *input_; }
    ResourceCache& Resources() { return *resources_; }
    /// State of a module that lives as long as this world (caches, tables read from the assets,
    /// warn-once sets): made on first use, dropped with the world, so a new world starts clean.
    template <typename T>
    T& Local();

    // Scenes.
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    const std::string& ActiveSceneName() const { return active_->Name(); }
    /// Loads assets/Scenes/<name>.json at the end of this frame, replacing the loaded scene.
    void LoadScene(std::string name);
    /// Loads now (between frames: tools, tests and start-up). False when the file fails.
    bool LoadSceneNow(const std::string& name);
    bool IsSceneLoadPending() const { return !pendingScene_.empty(); }
    /// Raised after a scene is loaded and its objects woke, with the scene's name.
    Event<const std::string&> SceneLoaded;
    /// Keeps the object's root across scene loads.
    void MarkPersistent(SceneObject& object);

    // Destruction.
    /// Destroys an object or a component at the end of this frame (or after `delay` scaled
    /// seconds). Every Ref to it, and to everything under it, reads empty at once.
    void Destroy(Object* object, float delay = 0);
    /// Tears down and deletes at once. For tools and tests; game code uses Destroy.
    void DestroyImmediate(Object* object);

    // Finds across the loaded and the persistent scene, in hierarchy order.
    SceneObject* Find(std::string_view name);  // active objects only
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false);
    /// Calls f on every object of both scenes, depth first.
    void WalkAll(const std::function<void(SceneObject&)>& f, bool includeInactive = true);

    // Systems.
    template <typename S>
    S& GetSystem();
    template <typename S>
    S* FindSystem();

    void SetInjector(Injector* injector) { injector_ = injector; }
    Injector* GetInjector() const { return injector_; }

    /// Number of components in the update list (for tests and benchmarks).
    size_t LiveComponentCount() const;

private:
    friend class SceneObject;
    friend class Component;
    friend class ObjectBuilder;

    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    void RunPendingStarts();
    void MarkDestroyed(SceneObject& o);
    void MarkDestroyed(Component& c);
    void ProcessDestruction();
    void TearDown(SceneObject& o);
    void TearDown(Component& c);
    void DeleteObject(SceneObject* o);
    void DeleteComponent(Component* c);
    void Compact();
    void DoSceneLoad();
    void AddSystem(std::type_index type, std::unique_ptr<System> s);
    /// Calls every system in order; a system added meanwhile (made on first use by a callback)
    /// neither shifts the loop onto a system that already ran nor is skipped when it sorts later.
    template <typename F>
    void EachSystem(F&& call);
    void DestroyEverything();
    void ClearScene(Scene& scene);

    Clock clock_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<ResourceCache> resources_;
    std::map<std::type_index, std::shared_ptr<void>> locals_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component*> live_;  // creation order, nullptr where removed
    size_t liveHoles_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<Object*> pendingDestroy_;
    struct Delayed {
        ObjectHandle handle;
        double at;
    };
    std::vector<Delayed> delayedDestroy_;
    std::string pendingScene_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    static constexpr size_t kNoSystemCursor = static_cast<size_t>(-1);
    size_t systemCursor_ = kNoSystemCursor;  // the system a loop of EachSystem is calling
    Injector* injector_ = nullptr;
    World* previous_ = nullptr;
};

template <typename S>
S& World::GetSystem() {
    if (S* s = FindSystem<S>()) return *s;
    auto owned = std::make_unique<S>();
    S* raw = owned.get();
    AddSystem(typeid(S), std::move(owned));
    return *raw;
}

template <typename S>
S* World::FindSystem() {
    for (auto& [type, s] : systems_)
        if (type == typeid(S)) return static_cast<S*>(s.get());
    return nullptr;
}

}  // namespace engine

#include "engine/core/SceneObject.h"

template <typename T>
T& engine::World::Local() {
    auto it = locals_.find(typeid(T));
    if (it == locals_.end()) it = locals_.emplace(typeid(T), std::make_shared<T>()).first;
    return *static_cast<T*>(it->second.get());
}

namespace engine {

template <typename T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    WalkAll(
        [&out](SceneObject& o) {
            for (size_t i = 0; i < o.ComponentCount(); ++i) {
                Component* c = o.ComponentAt(i);
                if (!c->IsDestroyed())
                    if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
            }
        },
        includeInactive);
    return out;
}

template <typename T>
T* World::FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
