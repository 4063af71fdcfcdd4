#pragma once
// Pool<T>: reuses scene objects (projectiles, targets, floating texts) instead of making and
// destroying them. An item is available when its own object is switched off; items go back to
// the pool by themselves (their Sleep switches their object off). New items come from a factory.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace RUzevivur {

/// An item of a Pool.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual engine::Transform& transform() = 0;
    virtual engine::SceneObject& worldObject() = 0;
    /// Makes the item ready for a new use and returns it.
    virtual IPoolable* Reset() = 0;
    /// Puts the item away (switches its object off).
    virtual void Sleep() = 0;
};

template <typename T>
class Pool {
public:
    using FactoryFn = std::function<T*()>;

    /// A new empty container object named containerName, under poolParent when given.
    void Set(FactoryFn factory, const std::string& containerName, engine::Transform* poolParent) {
        factory_ = std::move(factory);
        engine::SceneObject* container =
            engine::SceneObject::Create(containerName, poolParent ? &poolParent->Owner() : nullptr);
        itemContainer_ = container;
        items_.clear();
    }
    /// For a container that already exists.
    void Set(FactoryFn factory, engine::SceneObject* itemContainer) {
        factory_ = std::move(factory);
        itemContainer_ = itemContainer;
        items_.clear();
    }
    void SetFactory(FactoryFn factory) { factory_ = std::move(factory); }

    /// The same with the container's factory of T (kept alive by the pool).
    template <typename F>
        requires requires(const F& f) { f.Create(); }
    static FactoryFn Of(std::shared_ptr<F> factory) {
        if (!factory) return {};
        return [factory] { return factory->Create().Get(); };
    }
    template <typename F>
    void Set(std::shared_ptr<F> factory, const std::string& containerName, engine::Transform* poolParent) {
        Set(Of(std::move(factory)), containerName, poolParent);
    }
    template <typename F>
    void Set(std::shared_ptr<F> factory, engine::SceneObject* itemContainer) {
        Set(Of(std::move(factory)), itemContainer);
    }
    template <typename F>
    void SetFactory(std::shared_ptr<F> factory) {
        SetFactory(Of(std::move(factory)));
    }

    /// The first sleeping item (reset), or a new one; nullptr (logged) when a new one is needed
    /// and no factory is set.
    T* Draw() {
        T* item = nullptr;
        for (auto& ref : items_)
            if (T* t = ref.Get(); t && !t->worldObject().ActiveSelf()) {
                item = t;
                break;
            }
        if (!item) item = Add();
        if (!item) return nullptr;
        item->worldObject().SetActive(true);
        item->Reset();
        return item;
    }

    /// Makes new items until the pool holds `count`, each reset, shown to `made` and put to sleep,
    /// so that draws up to that many make nothing; items already in the pool are left as they
    /// are. Stops early (logged) when no factory is set.
    template <typename F>
    void Fill(size_t count, F&& made) {
        while (items_.size() < count) {
            T* item = Add();
            if (!item) return;
            item->worldObject().SetActive(true);
            item->Reset();
            made(*item);
            item->Sleep();
        }
    }
    void Fill(size_t count) {
        Fill(count, [](T&) {});
    }

    /// Destroys every item's object (at the end of the frame) and empties the list.
    void Clear() {
        for (auto& ref : items_)
            if (T* t = ref.Get()) engine::World::Current().Destroy(&t->worldObject());
        items_.clear();
    }

    /// Every item the pool has made, in order of making (an item destroyed elsewhere reads empty).
    std::vector<engine::Ref<T>>& Items() { return items_; }
    void SetItems(std::vector<engine::Ref<T>> items) { items_ = std::move(items); }
    engine::SceneObject* ItemContainer() const { return itemContainer_.Get(); }

private:
    T* Add() {
        if (!factory_) {
            engine::Log::Error("Factory is not assigned.");
            return nullptr;
        }
        T* item = factory_();
        if (!item) return nullptr;
        if (engine::SceneObject* container = itemContainer_.Get()) item->worldObject().SetParent(container, true);
        items_.emplace_back(item);
        item->worldObject().SetName("Item" + std::to_string(items_.size()));
        return item;
    }

    FactoryFn factory_;
    engine::Ref<engine::SceneObject> itemContainer_;
    std::vector<engine::Ref<T>> items_;
};

}  // namespace RUzevivur
