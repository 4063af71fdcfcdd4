/*
 * Builds and rearranges the scene tree and keeps active state in step with it. One unique_ptr owns
 * each object, held in its parent's child list or its scene's root list: DetachFromContainer lifts
 * it out and AttachTo puts it in. Create and SetParent finish with RefreshActive, which carries a
 * change of state down to components and children. Components enter through Attach, which
 * registers them with the world before syncing their state.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER(SceneObject)

SceneObject::SceneObject(Key, std::string name) { Object::SetName(std::move(name)); }

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    World& world = World::Current();
    auto owned = std::make_unique<SceneObject>(Key{}, std::move(name));
    SceneObject* raw = owned.get();
    raw->AttachTo(parent, parent ? nullptr : &world.ActiveScene(), std::move(owned));
    if (parent && parent->destroyed_) world.MarkDestroyed(*raw);  // goes with its parent
    raw->RefreshActive();
    return raw;
}

void SceneObject::AttachTo(SceneObject* parent, Scene* scene, std::unique_ptr<SceneObject> self, int index) {
    auto& list = parent ? parent->children_ : scene->roots_;
    // A negative index appends, and a larger one is clamped to the list's size, so the 1 << 30 of
    // SetAsLastSibling also lands at the end.
    size_t at = index < 0 ? list.size() : std::min<size_t>(static_cast<size_t>(index), list.size());
    parent_ = parent;
    scene_ = parent ? nullptr : scene;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    transform_.dirty_ = false;
    transform_.MarkDirty();
}

// The object must be in a list already. The caller becomes its sole owner, and parent_ and scene_
// keep their old values until AttachTo sets them.
std::unique_ptr<SceneObject> SceneObject::DetachFromContainer() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    return self;
}

Scene& SceneObject::GetScene() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o->scene_;
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    // With a null parent on both sides, scene_ tells a placed root, which needs no move, from an
    // object not yet attached.
    if (parent == parent_ && (parent || scene_)) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: an object cannot become a child of its own descendant", this);
        return;
    }
    // The world pose is read before the move, because it depends on the old parent.
    Vector3 pos = transform_.Position();
    Quaternion rot = transform_.Rotation();
    Vector3 scale = transform_.LossyScale();
    Scene* scene = &GetScene();
    std::unique_ptr<SceneObject> self = DetachFromContainer();
    AttachTo(parent, parent ? nullptr : scene, std::move(self));
    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        Vector3 ps = parent ? parent->transform_.LossyScale() : Vector3::One();
        // World scale 6 under a parent of scale 2 gives local scale 3. An axis where the parent's
        // scale is zero keeps the world value instead of dividing.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index counts positions after the object is taken out: moving A to 1 in A, B, C gives B, A,
// C. The parent stays the same, so active state needs no refresh.
void SceneObject::SetSiblingIndex(int index) {
    SceneObject* parent = parent_;
    Scene* scene = parent ? nullptr : scene_;
    std::unique_ptr<SceneObject> self = DetachFromContainer();
    AttachTo(parent, scene, std::move(self), std::max(0, index));
}

SceneObject* SceneObject::FindChild(std::string_view name, bool includeInactive) const {
    for (auto& c : children_) {
        // Skipping a child skips its whole subtree too, so nothing below an inactive or destroyed
        // object is found.
        if (!includeInactive && !c->activeInHierarchy_) continue;
        if (c->destroyed_) continue;
        if (c->Name() == name) return c.get();
        if (SceneObject* found = c->FindChild(name, includeInactive)) return found;
    }
    return nullptr;
}

// An empty path gives the object itself, and ".." from a root gives nullptr. Empty parts stay in
// place, so "A//B" finds the same as "A/B".
SceneObject* SceneObject::FindPath(std::string_view path) const {
    const SceneObject* o = this;
    while (!path.empty() && o) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        if (part == "..") next = o->parent_;
        else if (part == "." || part.empty()) next = o;
        else if (part.front() == '#') {
            // "#n": the n-th child, whatever its name.
            size_t n = 0;
            for (char ch : part.substr(1)) n = n * 10 + static_cast<size_t>(ch - '0');
            // Counting starts at 0 and includes destroyed children, which the lookup by name
            // passes over.
            next = n < o->children_.size() ? o->children_[n].get() : nullptr;
        } else
            for (auto& c : o->children_)
                if (!c->destroyed_ && c->Name() == part) {
                    next = c.get();
                    break;
                }
        o = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(o);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    bool now = activeSelf_ && !building_ && parentActive;
    if (now != activeInHierarchy_) {
        // Stored before the callbacks run, so that they see the new state.
        activeInHierarchy_ = now;
        // Index loops: a callback may add components or children.
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->SyncState();
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        SceneObject* c = children_[i].get();
        bool childNow = c->activeSelf_ && !c->building_ && activeInHierarchy_;
        // Subtrees whose state already agrees are not entered.
        if (childNow != c->activeInHierarchy_) c->RefreshActive();
    }
}

Component* SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set and the component listed before SyncState, which comes last so that its
    // callbacks find the component in place.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    World::Current().Register(raw);
    if (destroyed_) World::Current().MarkDestroyed(*raw);  // goes with its object
    raw->SyncState();
    return raw;
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->factory || !type->IsComponent()) {
        Log::Error("AddComponent: no component type named '" + std::string(typeName) + "'", this);
        return nullptr;
    }
    std::unique_ptr<Object> o = type->factory();
    // The IsComponent check above is what makes this static_cast valid; release hands ownership
    // straight to the new pointer.
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(o.release())));
}

}  // namespace engine
