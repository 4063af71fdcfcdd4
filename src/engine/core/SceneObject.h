#pragma once
// SceneObject: a named node of a scene with a transform, ordered children and components. It is
// owned by its parent, or by its scene when it is a root. Create objects with SceneObject::Create
// and remove them with World::Destroy (deferred to the end of the frame).

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class SceneObject final : public Object {
    ENGINE_TYPE(SceneObject, Object)
public:
    /// A new object, active, under `parent` (or a root of the active scene).
    static SceneObject* Create(std::string name = "New Object", SceneObject* parent = nullptr);
    ~SceneObject() override;

    void SetName(std::string name) override { Object::SetName(std::move(name)); }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    /// Re-parents; with `worldPositionStays` the world pose is kept, else the local values.
    /// A null parent makes the object a root of its scene.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    /// Keeps room for `count` children, so that objects parented here later (a container
    /// things come and go under) do not grow the list then.
    void ReserveChildren(size_t count) { children_.reserve(count); }
    SceneObject* Child(size_t index) const { return children_[index].get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const SceneObject& ancestor) const;
    SceneObject& Root();
    /// The scene this object's root belongs to.
    Scene& GetScene() const;

    /// The first descendant named `name`, depth first with children in order (self excluded).
    SceneObject* FindChild(std::string_view name, bool includeInactive = true) const;
    /// A descendant by "A/B/C" through direct children.
    SceneObject* FindPath(std::string_view path) const;

    // Components.
    template <typename T, typename... A>
    T* AddComponent(A&&... args);
    /// Adds a component by its registered type name; nullptr (and a log line) when unknown.
    Component* AddComponent(std::string_view typeName);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t i) const { return components_[i].get(); }

    /// Calls `f(obj)` for this object and each descendant, depth first, children in order.
    template <typename F>
    void Walk(F&& f, bool includeInactive = true);

private:
    friend class World;
    friend class Component;
    friend class Scene;
    friend class ObjectBuilder;
    struct Key {};

public:
    SceneObject(Key, std::string name);

private:
    Component* Attach(std::unique_ptr<Component> c);
    void RefreshActive();
    std::unique_ptr<SceneObject> DetachFromContainer();
    void AttachTo(SceneObject* parent, Scene* scene, std::unique_ptr<SceneObject> self, int index = -1);

    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;  // under construction from a file: nothing wakes yet
    bool destroyed_ = false;
    bool tornDown_ = false;
};

// ---- templates ----

template <typename T, typename... A>
T* SceneObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroyed_)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyed_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename F>
void SceneObject::Walk(F&& f, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    f(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(f, includeInactive);
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<SceneObject*>(this)->Walk(
        [&out](SceneObject& o) {
            for (auto& c : o.components_)
                if (!c->destroyed_)
                    if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
