/*
 * Plays particle effects from ready-made copies, one list per id. Awake fills the lists and Play
 * takes a copy through FreeCopy, which falls back on MakeCopy when none is idle. Nothing is handed
 * back explicitly: a copy's active flag is the only record of its use, cleared by its own
 * ParticleSelfManager or by a scene load. Lists hold weak handles, so code that walks them must
 * expect expired ones.
 */
#include "presentation/Particles.h"

#include "engine/core/ComponentWalk.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "library/WorldSingle.h"

ENGINE_REGISTER(RUzevivur::Particles)

namespace RUzevivur {

namespace {
std::string TemplatePath(ParticleId id) {
    return std::string(Particles::ResourcesPath) + engine::Str(id);
}

bool TemplateExists(ParticleId id) {
    return engine::Resources::FindFile(TemplatePath(id), {".json"}).has_value();
}
}  // namespace

Particles* Particles::Instance() {
    return WorldSingle<Particles>::Get();
}

void Particles::Awake() {
    ZBBehaviour::Awake();
    WorldSingle<Particles>::Set(this);
    particlesPool_.clear();
    for (ParticleId id : engine::EnumValues<ParticleId>()) {
        if (id == ParticleId::None) continue;
        // Creates an empty list even when the template turns out to be missing, so Log still shows
        // the id, with 0 copies.
        particlesPool_[id];
        if (!TemplateExists(id)) {
            engine::Log::Warning("No particles named " + engine::Str(id) + " was found in Resources/Particles/");
            continue;
        }
        // The number of copies is stored in the template itself, so one has to be made before it
        // can be read. With NbMax 3 the loop adds two more; with 0 or 1 the first copy still
        // stays.
        if (ParticleSelfManager* first = MakeCopy(id))
            for (int i = 1; i < first->NbMax(); ++i) MakeCopy(id);
    }
    sceneLoaded_ = engine::World::Current().SceneLoaded.Add(
        this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void Particles::OnDestroy() {
    ZBBehaviour::OnDestroy();
    // The subscribed lambda holds a bare this, so it must not outlive the pool.
    if (sceneLoaded_) engine::World::Current().SceneLoaded.Remove(*sceneLoaded_);
    WorldSingle<Particles>::Clear(this);
}

// Adds one idle copy under the pool's object, or returns nullptr when the template cannot be
// instantiated or lacks a component that Play relies on.
ParticleSelfManager* Particles::MakeCopy(ParticleId id) {
    engine::SceneObject* o = engine::Instantiate(TemplatePath(id), &Owner());
    if (!o) return nullptr;
    auto* manager = o->GetComponent<ParticleSelfManager>();
    if (!manager || !o->GetComponent<engine::ParticleSystem>()) {
        engine::Log::Error("Particles: the template of " + engine::Str(id) +
                               " needs a ParticleSelfManager and a ParticleSystem on its root",
                           o);
        engine::World::Current().Destroy(o);
        return nullptr;
    }
    o->SetActive(false);  // free until played
    particlesPool_[id].push_back(manager);
    return manager;
}

ParticleSelfManager* Particles::FreeCopy(ParticleId id) {
    auto& list = particlesPool_[id];
    // Has to come before the search, which dereferences each handle without testing it.
    std::erase_if(list, [](const engine::Ref<ParticleSelfManager>& c) { return !c; });
    for (auto& copy : list)
        if (!copy->Owner().ActiveSelf()) return copy.Get();
    if (!TemplateExists(id)) {
        engine::Log::Warning("No particles named " + engine::Str(id) + " was found in Resources/Particles/");
        return nullptr;
    }
    ParticleSelfManager* copy = MakeCopy(id);
    // The extra copy stays in the list, so a burst of effects enlarges the pool for good, unless
    // that copy destroys itself.
    if (copy) engine::Log::Warning("Not enough " + engine::Str(id) + " particles. Increase the pool size.");
    return copy;
}

void Particles::OnSceneLoaded(const std::string&) {
    for (auto& [id, list] : particlesPool_)
        for (auto& copy : list)
            if (ParticleSelfManager* c = copy.Get())
                if (c->Owner().ActiveInHierarchy()) c->Owner().SetActive(false);
}

// None returns before the pool is looked up, so it never creates one.
engine::ParticleSystem* Particles::Play(ParticleId id, engine::Vector3 pos, float delay, std::string_view layer,
                                        bool overrideLayer) {
    if (id == ParticleId::None) return nullptr;
    Particles* pool = Instance();
    if (!pool) {
        engine::SceneObject* o = engine::SceneObject::Create("Particles");
        engine::World::Current().MarkPersistent(*o);
        pool = o->AddComponent<Particles>();
    }
    ParticleSelfManager* copy = pool->FreeCopy(id);
    if (!copy) return nullptr;
    engine::SceneObject& object = copy->Owner();
    // Switched on before the systems are visited, because the walk reaches only active ones; this
    // also marks the copy as taken for the next FreeCopy.
    object.SetActive(true);
    object.GetTransform().SetPosition(pos);
    object.GetTransform().SetLocalScale(copy->ScaleOrigin());
    const std::string sortingLayer = layer.empty() ? std::string("particles1") : std::string(layer);
    engine::ForEachComponentInChildren<engine::ParticleSystem>(object, [&](engine::ParticleSystem& s) {
        s.main.startDelay = delay;
        // With an empty layer, a system on "Default" moves to "particles1" while one on
        // "particles2" keeps its place. The change stays on the copy, so on later plays a system
        // already moved to a "particles" layer is left there unless overrideLayer is set.
        if (overrideLayer || !s.SortingLayerName().starts_with("particles")) s.SetSortingLayerName(sortingLayer);
    });
    engine::ParticleSystem* system = copy->Particle();
    // Clears what an earlier use left behind, so that the effect starts from its beginning with
    // the delay just set.
    system->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    system->Play(true);
    return system;
}

engine::ParticleSystem* Particles::Get(ParticleId id) {
    Particles* pool = Instance();
    if (!pool) return nullptr;
    for (auto& copy : pool->particlesPool_[id])
        if (ParticleSelfManager* c = copy.Get()) return c->Particle();
    return nullptr;
}

const std::vector<engine::Ref<ParticleSelfManager>>& Particles::Copies(ParticleId id) {
    // Gives callers a valid empty list to refer to when there is no pool or no entry.
    static const std::vector<engine::Ref<ParticleSelfManager>> none;
    Particles* pool = Instance();
    if (!pool) return none;
    auto it = pool->particlesPool_.find(id);
    if (it == pool->particlesPool_.end()) return none;
    // The caller gets the pool's own list, not a copy of it, so a later Play may add to it or
    // erase from it.
    std::erase_if(it->second, [](const engine::Ref<ParticleSelfManager>& c) { return !c; });
    return it->second;
}

void Particles::Log() {
    Particles* pool = Instance();
    if (!pool) return;
    std::string text;
    for (auto& [id, list] : pool->particlesPool_) text += engine::Str(id) + " x " + std::to_string(list.size()) + "\n";
    engine::Log::Error(text);
}

}  // namespace RUzevivur
