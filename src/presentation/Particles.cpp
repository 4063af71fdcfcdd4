#include "presentation/Particles.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace RUzevivur {

namespace {
struct Copy {
    engine::Ref<engine::ParticleSystem> system;
    engine::Vector3 scaleOrigin{1, 1, 1};
};

struct Pool {
    engine::World* world = nullptr;
    engine::Ref<engine::SceneObject> root;
    std::map<ParticleId, std::vector<Copy>> copies;
};

Pool& ThePool() {
    static Pool pool;
    engine::World& world = engine::World::Current();
    if (pool.world != &world || !pool.root) {
        // A new world (or a root destroyed with it): start again with no copies.
        pool = Pool{};
        pool.world = &world;
        engine::SceneObject* root = engine::SceneObject::Create("Particles");
        world.MarkPersistent(*root);
        pool.root = root;
    }
    return pool;
}

bool IsFree(const Copy& c) {
    engine::ParticleSystem* s = c.system.Get();
    return s && (!s->Owner().ActiveSelf() || !s->IsAlive());
}
}  // namespace

engine::ParticleSystem* Particles::Play(ParticleId id, engine::Vector3 pos, float delay,
                                        std::string_view layer, bool overrideLayer) {
    if (id == ParticleId::None) return nullptr;
    Pool& pool = ThePool();
    std::vector<Copy>& list = pool.copies[id];
    std::erase_if(list, [](const Copy& c) { return !c.system; });
    Copy* copy = nullptr;
    for (Copy& c : list)
        if (IsFree(c)) {
            copy = &c;
            break;
        }
    if (!copy) {
        if (!list.empty())
            engine::Log::Warning("Particles: every copy of " + std::string(engine::Str(id)) +
                                 " is playing, one more is made");
        engine::SceneObject* o =
            engine::Instantiate(std::string(ResourcesPath) + std::string(engine::Str(id)), pool.root.Get());
        if (!o) return nullptr;
        auto* system = o->GetComponent<engine::ParticleSystem>();
        if (!system) {
            engine::Log::Error("Particles: " + std::string(engine::Str(id)) + " has no particle system", o);
            engine::World::Current().Destroy(o);
            return nullptr;
        }
        list.push_back({system, o->GetTransform().LocalScale()});
        copy = &list.back();
    }
    engine::ParticleSystem* system = copy->system.Get();
    engine::SceneObject& object = system->Owner();
    object.SetActive(true);
    object.GetTransform().SetPosition(pos);
    object.GetTransform().SetLocalScale(copy->scaleOrigin);
    std::string sortingLayer = layer.empty() ? std::string("particles1") : std::string(layer);
    for (engine::ParticleSystem* s : object.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        s->main.startDelay = delay;
        if (overrideLayer || !s->SortingLayerName().starts_with("particles"))
            s->SetSortingLayerName(sortingLayer);
    }
    system->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    system->Play(true);
    return system;
}

}  // namespace RUzevivur
