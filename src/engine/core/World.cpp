/*
 * Runs the frame loop over components and systems and owns the scenes they live in. Tick advances
 * the clock, delivers due Start calls, runs the fixed steps and then the per-frame phases; only at
 * the end of the frame does it destroy objects, load a requested scene and compact the component
 * list. Destruction has two stages: Destroy marks and queues, ProcessDestruction calls the
 * teardown hooks and frees. Hooks may create or destroy objects at nearly any point, so the loops
 * go by index and removed components leave null slots until Compact.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/RunState.h"
#include "engine/core/WorldRun.h"

namespace engine {

namespace {
World* current = nullptr;
}

World::World()
    : input_(std::make_unique<InputState>()),
      resources_(std::make_unique<ResourceCache>()),
      active_(std::make_unique<Scene>("", false)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      previous_(current) {
    // The initializer list has already saved the old value in previous_, so a world made while
    // another exists hides it until its own destructor puts it back.
    current = this;
    // The world's run: what was written before it existed is read inside it.
    locals_.emplace(typeid(detail::WorldRun), detail::BeginWorldRun());
    live_.reserve(1024);
    pendingStart_.reserve(256);
}

World::~World() {
    // Runs while the systems, the resources and the current pointer are still in place, so that
    // OnDisable and OnDestroy hooks can use them.
    DestroyEverything();
    systems_.clear();
    resources_.reset();
    // Worlds must be destroyed in the reverse order of their creation, or this would bring back
    // the wrong one.
    current = previous_;
    // Last, once nothing of the world can read its run any more.
    std::shared_ptr<void> run;
    if (auto it = locals_.find(typeid(detail::WorldRun)); it != locals_.end()) {
        run = std::move(it->second);
        locals_.erase(it);
    }
    detail::EndWorldRun(std::static_pointer_cast<detail::WorldRun>(std::move(run)));
}

World& World::Current() {
    if (!current) {
        Log::Error("No world exists: create an engine::World (or a test harness) first");
        std::abort();
    }
    return *current;
}

World* World::TryCurrent() { return current; }

void World::AddSystem(std::type_index type, std::unique_ptr<System> s) {
    int order = s->Order();
    // Inserts after systems of equal order, so ties run in the order they were added: with orders
    // 0, 10, 10, 20, a new 10 goes to index 3.
    auto it = std::find_if(systems_.begin(), systems_.end(),
                           [order](const auto& p) { return p.second->Order() > order; });
    size_t at = static_cast<size_t>(it - systems_.begin());
    systems_.insert(it, {type, std::move(s)});
    // An insertion at or before the running system moves it up one place; the cursor follows, or
    // EachSystem would call that system twice. A system inserted further on is still reached in
    // the same walk.
    if (systemCursor_ != kNoSystemCursor && at <= systemCursor_) ++systemCursor_;
}

template <typename F>
void World::EachSystem(F&& call) {
    // Assigns the cursor its own value just to have the old one restored, which also lets one walk
    // run inside another.
    ScopedValue outer(systemCursor_, systemCursor_);  // put back however the walk ends
    for (systemCursor_ = 0; systemCursor_ < systems_.size(); ++systemCursor_) call(*systems_[systemCursor_].second);
}

// ---- components ----

void World::Register(Component* c) {
    c->liveIndex_ = static_cast<uint32_t>(live_.size());
    live_.push_back(c);
}

void World::Unregister(Component* c) {
    // The slot must really hold this component: one that was never registered, or was already
    // removed, would otherwise clear a neighbour's slot.
    if (c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c) {
        // Leaves a hole instead of erasing, so the other components' liveIndex_ and the loops in
        // Tick stay valid.
        live_[c->liveIndex_] = nullptr;
        ++liveHoles_;
    }
    auto it = std::find(pendingStart_.begin(), pendingStart_.end(), c);
    if (it != pendingStart_.end()) *it = nullptr;
}

void World::QueueStart(Component* c) {
    c->startQueued_ = true;
    pendingStart_.push_back(c);
}

void World::RunPendingStarts() {
    // Start runs only while the component runs; the others wait for their next OnEnable.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        // The slot and the queued flag are cleared before the hook runs, so the component can be
        // queued again from here on. The size is read anew on each pass, so components queued by a
        // Start are started in this same call.
        pendingStart_[i] = nullptr;
        c->startQueued_ = false;
        if (!c->Runs() || c->started_) continue;
        // Set before the hook, so a component queued again during its own Start is not started
        // twice.
        c->started_ = true;
        c->RunHook(&Component::Start, "Start");
    }
    pendingStart_.clear();
}

size_t World::LiveComponentCount() const { return live_.size() - liveHoles_; }

// ---- frame ----

void World::Tick(float realDelta) {
    clock_.Advance(realDelta);
    RunPendingStarts();

    // Uses the scaled delta, so a time scale of 0 stops the fixed steps. With a step of 1/60 s, a
    // frame of 0.05 s runs three.
    clock_.fixedAccumulator += clock_.deltaTime;
    // The small tolerance runs a step whose accumulated time falls short only by rounding; the
    // accumulator may then end slightly below zero.
    while (clock_.fixedAccumulator >= clock_.fixedDeltaTime - 1e-7) {
        clock_.fixedAccumulator -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        {
            ScopedValue step(clock_.inFixedStep, true);  // cleared however the step ends (a system may throw)
            // The count is taken once, so components registered during the pass wait for the next
            // one. The list may grow and reallocate meanwhile, which an index survives and an
            // iterator would not.
            for (size_t i = 0, n = live_.size(); i < n; ++i) {
                Component* c = live_[i];
                if (c && c->Runs() && c->started_) c->RunHook(&Component::FixedUpdate, "FixedUpdate");
            }
            EachSystem([this](System& s) { s.FixedUpdate(clock_.fixedDeltaTime); });
        }
        // Components created in this step get their Start before the next step or the update
        // phase.
        RunPendingStarts();
    }

    EachSystem([](System& s) { s.PreUpdate(); });
    RunPendingStarts();
    for (size_t i = 0, n = live_.size(); i < n; ++i) {
        Component* c = live_[i];
        if (c && c->Runs() && c->started_) c->RunHook(&Component::Update, "Update");
    }
    EachSystem([](System& s) { s.PostUpdate(); });
    for (size_t i = 0, n = live_.size(); i < n; ++i) {
        Component* c = live_[i];
        if (c && c->Runs() && c->started_) c->RunHook(&Component::LateUpdate, "LateUpdate");
    }
    EachSystem([](System& s) { s.LateUpdate(); });
    EachSystem([](System& s) { s.Render(); });

    // End of frame.
    if (!delayedDestroy_.empty()) {
        // One pass: due objects are destroyed in the order they were asked for, the others move
        // up; anything a destruction asks to destroy later lands after the first n and stays.
        const size_t n = delayedDestroy_.size();
        size_t kept = 0;
        for (size_t i = 0; i < n; ++i) {
            if (clock_.time >= delayedDestroy_[i].at) {
                // An object destroyed in the meantime no longer resolves, and its entry is simply
                // dropped.
                if (Object* o = ObjectTable::Resolve(delayedDestroy_[i].handle)) Destroy(o);
            } else {
                delayedDestroy_[kept++] = delayedDestroy_[i];
            }
        }
        // With entries due, not due, due, the middle one has moved to place 0 and kept is 1, so
        // places 1 and 2 are erased.
        delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<std::ptrdiff_t>(kept),
                              delayedDestroy_.begin() + static_cast<std::ptrdiff_t>(n));
    }
    ProcessDestruction();
    // LoadScene only records a name, so the swap happens here, outside the component loops; the
    // last name asked for in a frame wins.
    if (!pendingScene_.empty()) DoSceneLoad();
    EachSystem([](System& s) { s.EndOfFrame(); });
    // Moves slots, so it must stay outside the index loops above.
    Compact();
    // Counted last: during the first Tick it is still 0, which Clock::Advance relies on to seed
    // the smoothed delta.
    ++clock_.frameCount;
}

void World::Compact() {
    // Waits until there are 64 holes or a quarter of the slots are empty: 63 holes in 1000 slots
    // stay, 10 in 40 are closed. Closing them keeps the components' order, and with it the order
    // of their updates.
    if (liveHoles_ < 64 && liveHoles_ * 4 < live_.size()) return;
    size_t w = 0;
    for (size_t r = 0; r < live_.size(); ++r) {
        if (!live_[r]) continue;
        live_[r]->liveIndex_ = static_cast<uint32_t>(w);
        live_[w++] = live_[r];
    }
    live_.resize(w);
    liveHoles_ = 0;
}

// ---- destruction ----

void World::Destroy(Object* object, float delay) {
    // Marking an object makes it no longer alive, so a second Destroy does nothing and an object
    // is queued at most once.
    if (!object || !object->IsAlive()) return;
    if (delay > 0) {
        // Stores a handle rather than the pointer, since the object may be gone when the time
        // comes. The time is scaled, so a paused clock holds the delay.
        delayedDestroy_.push_back({object->Handle(), clock_.time + delay});
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(object)) MarkDestroyed(*o);
    else if (auto* c = dynamic_cast<Component*>(object)) MarkDestroyed(*c);
    else {
        Log::Warning("Destroy: only scene objects and components can be destroyed", object);
        return;
    }
    // Only the object asked for is queued; its children and components are marked with it and go
    // when it is torn down and deleted.
    pendingDestroy_.push_back(object);
}

void World::MarkDestroyed(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    c.InvalidateHandle();
}

void World::MarkDestroyed(SceneObject& o) {
    if (o.destroyed_) return;
    o.destroyed_ = true;
    o.InvalidateHandle();
    // The whole subtree is marked at once, so handles to children stop resolving before any
    // teardown hook runs.
    for (auto& c : o.components_) MarkDestroyed(*c);
    for (auto& child : o.children_) MarkDestroyed(*child);
}

void World::TearDown(Component& c) {
    if (c.tornDown_) return;
    // Set before the hooks, so a component reached both by its own entry and through its scene
    // object gets them once.
    c.tornDown_ = true;
    // OnDisable pairs with a delivered OnEnable, and OnDestroy below with a component that was
    // awake.
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.RunHook(&Component::OnDisable, "OnDisable");
    }
    if (c.awake_) c.RunHook(&Component::OnDestroy, "OnDestroy");
}

void World::TearDown(SceneObject& o) {
    if (o.tornDown_) return;
    o.tornDown_ = true;
    // The size is read on each pass because a hook may add to the list while it is walked.
    for (size_t i = 0; i < o.components_.size(); ++i) TearDown(*o.components_[i]);
    for (size_t i = 0; i < o.children_.size(); ++i) TearDown(*o.children_[i]);
}

void World::DeleteComponent(Component* c) {
    // Must come before the erase, which frees the component; live_ and pendingStart_ would
    // otherwise keep a dangling pointer.
    Unregister(c);
    auto& list = c->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::DeleteObject(SceneObject* o) {
    o->Walk([this](SceneObject& x) {
        for (auto& c : x.components_) Unregister(c.get());
    });
    // Takes ownership out of the parent or scene first, so the object is no longer in that list
    // when its destructor runs.
    std::unique_ptr<SceneObject> owned = o->DetachFromContainer();
    owned.reset();
}

void World::ProcessDestruction() {
    // Many objects at once (a scene cleared, siblings destroyed together) leave their lists in one
    // pass over each list, the others keeping their order, instead of a search and an erase per
    // object, which grew with the square of the list. They are deleted in the order they were
    // destroyed, as one by one.
    auto deleteAll = [this](const std::vector<SceneObject*>& objects) {
        for (SceneObject* o : objects)
            o->Walk([this](SceneObject& x) {
                for (auto& c : x.components_) Unregister(c.get());
            });
        using List = std::vector<std::unique_ptr<SceneObject>>;
        std::vector<List*> lists;
        lists.reserve(objects.size());
        std::vector<std::pair<uintptr_t, size_t>> doomed;  // address, place in `objects`
        doomed.reserve(objects.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            SceneObject* o = objects[i];
            lists.push_back(o->parent_ ? &o->parent_->children_ : &o->scene_->roots_);
            doomed.emplace_back(reinterpret_cast<uintptr_t>(o), i);
        }
        // Siblings name the same list; sorting and removing duplicates leaves each list to be
        // walked once.
        std::sort(lists.begin(), lists.end(), std::less<>{});
        lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
        std::sort(doomed.begin(), doomed.end());
        std::vector<std::unique_ptr<SceneObject>> owned(objects.size());
        for (List* list : lists) {
            size_t w = 0;
            for (size_t r = 0; r < list->size(); ++r) {
                const uintptr_t item = reinterpret_cast<uintptr_t>((*list)[r].get());
                // Place 0 is the smallest second value, so the search lands on the entry with this
                // address if there is one.
                auto it = std::lower_bound(doomed.begin(), doomed.end(), std::pair{item, size_t{0}});
                if (it != doomed.end() && it->first == item) {
                    // Ownership goes to the object's place in the request order, whatever order
                    // the lists are walked in.
                    owned[it->second] = std::move((*list)[r]);
                    continue;
                }
                if (w != r) (*list)[w] = std::move((*list)[r]);
                ++w;
            }
            // Cuts off only emptied pointers. Of four siblings with 1 and 3 doomed, sibling 2 has
            // moved to slot 1 and the list shrinks to 2.
            list->resize(w);
        }
        for (auto& o : owned) o.reset();
    };
    // Teardown hooks may destroy more objects; those join the emptied queue and are handled in
    // another round, while the batch being walked stays unchanged.
    while (!pendingDestroy_.empty()) {
        std::vector<Object*> batch;
        batch.swap(pendingDestroy_);
        // Teardown calls first (objects are still whole), then deletion of the top-most ones.
        for (Object* o : batch) {
            if (auto* so = dynamic_cast<SceneObject*>(o)) TearDown(*so);
            else TearDown(*static_cast<Component*>(o));
        }
        // An object under a destroyed ancestor is deleted along with it, so deleting it here too
        // would free it twice. This is asked after the teardown calls, so it also sees ancestors
        // that a hook destroyed just now.
        auto ancestorDestroyed = [](const SceneObject* s) {
            for (const SceneObject* p = s->parent_; p; p = p->parent_)
                if (p->destroyed_) return true;
            return false;
        };
        std::vector<SceneObject*> objects;
        std::vector<Component*> components;
        for (Object* o : batch) {
            if (auto* so = dynamic_cast<SceneObject*>(o)) {
                if (!ancestorDestroyed(so)) objects.push_back(so);
            } else {
                auto* c = static_cast<Component*>(o);
                if (!c->owner_->destroyed_ && !ancestorDestroyed(c->owner_)) components.push_back(c);
            }
        }
        for (Component* c : components) DeleteComponent(c);
        if (objects.size() == 1) DeleteObject(objects.front());
        else if (!objects.empty()) deleteAll(objects);
    }
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    Destroy(object);
    // Empties the whole queue, so other objects waiting for the end of the frame are deleted now
    // as well.
    ProcessDestruction();
}

void World::DestroyEverything() {
    ClearScene(*active_);
    ClearScene(*persistent_);
    // Teardown hooks of persistent objects may have created objects in the active scene, so it is
    // cleared once more.
    ClearScene(*active_);
    live_.clear();
    pendingStart_.clear();
}

// ---- scenes ----

void World::LoadScene(std::string name) { pendingScene_ = std::move(name); }

void World::DoSceneLoad() {
    std::string name = std::move(pendingScene_);
    // Emptied before the load, so a scene requested while this one loads is kept for the end of
    // the next frame.
    pendingScene_.clear();
    Guarded(CallbackOwner::Tagged("scene", name), "load", [&] { LoadSceneNow(name); });
}

void World::ClearScene(Scene& scene) {
    // Teardown calls may create objects; repeat until the scene is empty.
    for (int round = 0; round < 8 && scene.RootCount(); ++round) {
        for (auto& r : scene.roots_) Destroy(r.get());
        ProcessDestruction();
    }
}

bool World::LoadSceneNow(const std::string& name) {
    // Build the new scene beside the old one first: a faulty file leaves the current scene as it is.
    auto document = ObjectBuilder::ReadSceneFile(name);
    if (!document) return false;
    auto next = std::make_unique<Scene>(name, false);
    if (!ObjectBuilder::BuildScene(*document, *next)) return false;
    // The old scene is still the active one while its teardown hooks run; the new one takes its
    // place before its objects are woken.
    ClearScene(*active_);
    active_ = std::move(next);
    ObjectBuilder::WakeScene(*active_);
    // Each system sets the scene up guarded (the injection container runs the game's installers and
    // Init methods then): one that throws leaves the others, and the scene-loaded event, to run.
    EachSystem([this](System& s) {
        Guarded(CallbackOwner::Of({}, &typeid(s)), "scene set-up", [&] { s.OnSceneLoaded(*active_); });
    });
    SceneLoaded.Invoke(name);
    return true;
}

void World::MarkPersistent(SceneObject& object) {
    SceneObject& root = object.Root();
    // The whole tree moves, not just the object passed in; a tree that is already persistent stays
    // where it is.
    if (root.scene_ == persistent_.get()) return;
    std::unique_ptr<SceneObject> self = root.DetachFromContainer();
    root.AttachTo(nullptr, persistent_.get(), std::move(self));
}

// ---- finds ----

void World::WalkAll(const std::function<void(SceneObject&)>& f, bool includeInactive) {
    for (Scene* s : {active_.get(), persistent_.get()})
        for (size_t i = 0; i < s->roots_.size(); ++i) {
            SceneObject* r = s->roots_[i].get();
            // Destroyed objects remain in their lists until ProcessDestruction, so they are
            // filtered out here, both roots and descendants.
            if (!r->destroyed_) r->Walk([&f](SceneObject& o) { if (!o.IsDestroyed()) f(o); }, includeInactive);
        }
}

SceneObject* World::Find(std::string_view name) {
    SceneObject* found = nullptr;
    WalkAll(
        [&](SceneObject& o) {
            // The walk cannot be stopped, so later matches are ignored: the first one wins, with
            // the active scene searched before the persistent one.
            if (!found && o.Name() == name) found = &o;
        },
        false);
    return found;
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    WalkAll([&](SceneObject& o) { if (o.CompareTag(tag)) out.push_back(&o); }, false);
    return out;
}

}  // namespace engine
