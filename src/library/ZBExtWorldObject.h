#pragma once
// ZBExtWorldObject: components found by object name or tag, and whole hierarchies switched. The
// hierarchy of an object is the object followed by its descendants, depth first, children in order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "library/ZBExtObject.h"

namespace RUzevivur {

class ZBExtWorldObject {
public:
    /// The T of the first object of the hierarchy named exactly `name` (nullptr when that object
    /// has none, or no name matches). Inactive objects count only with includeInactive.
    template <typename T>
    static T* GetComponentNamed(engine::SceneObject& obj, std::string_view name, bool includeInactive) {
        engine::SceneObject* found = nullptr;
        obj.Walk(
            [&](engine::SceneObject& o) {
                if (!found && o.Name() == name) found = &o;
            },
            includeInactive);
        return found ? Get<T>(*found) : nullptr;
    }
    /// The same over obj and its ancestors, nearest first.
    template <typename T>
    static T* GetComponentNamedInParent(engine::SceneObject& obj, std::string_view name, bool includeInactive) {
        for (engine::SceneObject* o = &obj; o; o = o->Parent()) {
            if (!includeInactive && !o->ActiveInHierarchy()) continue;
            if (o->Name() == name) return Get<T>(*o);
        }
        return nullptr;
    }
    /// One entry per object of the hierarchy named `name` (nullptr for one without a T).
    template <typename T>
    static std::vector<T*> GetComponentsNamed(engine::SceneObject& obj, std::string_view name, bool includeInactive) {
        std::vector<T*> out;
        obj.Walk(
            [&](engine::SceneObject& o) {
                if (o.Name() == name) out.push_back(Get<T>(o));
            },
            includeInactive);
        return out;
    }
    /// obj's T when obj has the tag, then the same search on each direct child (active or not).
    template <typename T>
    static std::vector<T*> GetComponentsInChildrenWithTag(engine::SceneObject& obj, std::string_view tag) {
        std::vector<T*> out;
        CollectTagged(obj, tag, out);
        return out;
    }
    /// obj's T; an error line when it has none.
    template <typename T>
    static T* GetComponentCheck(engine::SceneObject& obj) {
        T* t = Get<T>(obj);
        if (!t)
            engine::Log::Error("Expected to find component of type " + detail::TypeNameOf(typeid(T)) + " but found none",
                               &obj);
        return t;
    }

    /// Destroys every direct child at the end of the frame.
    static void Clear(engine::SceneObject& obj);
    static void SetLayerRecursively(engine::SceneObject& obj, int layer);
    /// The enabled flag of every renderer in the active hierarchy.
    static void SetVisualRecursively(engine::SceneObject& obj, bool enabled);
    /// The enabled flag of every collider in the active hierarchy (the game's physics is 2D).
    static void SetCollisionRecursively(engine::SceneObject& obj, bool enabled);
    /// Bit i set when layer i collides with `layer` (-1: obj's own layer).
    static uint32_t GetCollisionMask(engine::SceneObject& obj, int layer = -1);

private:
    template <typename T>
    static T* Get(engine::SceneObject& o) {
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            return &o;
        else
            return o.GetComponent<T>();
    }
    template <typename T>
    static void CollectTagged(engine::SceneObject& o, std::string_view tag, std::vector<T*>& out) {
        if (o.CompareTag(tag))
            if (T* t = Get<T>(o)) out.push_back(t);
        for (size_t i = 0; i < o.ChildCount(); ++i) CollectTagged(*o.Child(i), tag, out);
    }
};

/// Listings of the skeletal-animation runtime's lists (any list of displayable items).
class ZBExtArmatureKit {
public:
    /// "Title=[a, b, ]".
    template <typename List>
    static std::string display(const List& list, std::string_view title) {
        std::string text = std::string(title) + "=[";
        for (const auto& item : list) text += ZBExtObject::Str(item) + ", ";
        return text + "]";
    }
    template <typename List>
    static void log(const List& list, std::string_view title) {
        std::string text = std::string(title) + " -> contains : ";
        for (const auto& item : list) text += ZBExtObject::Str(item) + ", ";
        engine::Log::Info(text);
    }
};

}  // namespace RUzevivur
