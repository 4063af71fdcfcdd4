#pragma once
// Whole-run services (plain classes the injection container makes: states, stores, tables) and
// the weak handle that reaches them.
//
//   class Money : public engine::Service { ... };
//   engine::ServiceRef<Money> money_;   // set from Money& / Money*, or injected as ServiceRef<Money>
//   if (Money* m = money_.Get()) m->Add(5);
//
// A service carries one liveness token for its lifetime. A ServiceRef reads empty from the moment
// its service is destroyed, whoever owned it (the container, a test, a member), so a view or a
// button may keep one past the call that handed the service over. Event handlers whose owner is a
// service are skipped once it is gone, through the same token.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class Service {
public:
    Service() = default;
    /// A copy is another service: it gets its own token, and assigning keeps this one's.
    Service(const Service&) {}
    Service& operator=(const Service&) { return *this; }

    /// Expires when this service is destroyed.
    std::weak_ptr<const void> Liveness() const { return alive_; }

protected:
    ~Service() = default;

private:
    std::shared_ptr<const char> alive_ = std::make_shared<const char>(0);
};

/// What a handle or an event handler checks before it touches its target: an engine object's
/// handle, or a service's token. Empty (always live) for a target that has neither.
struct Liveness {
    ObjectHandle object{};
    std::weak_ptr<const void> service;
    bool tracked = false;

    bool Live() const {
        if (!tracked) return true;
        if (object.slot != 0) return ObjectTable::IsLive(object);
        return !service.expired();
    }

    template <typename T>
    static Liveness Of(const T* target) {
        Liveness l;
        if (!target) return l;
        if constexpr (std::is_base_of_v<Object, T>) {
            l.object = target->Handle();
            l.tracked = true;
        } else if constexpr (std::is_base_of_v<Service, T>) {
            l.service = static_cast<const Service*>(target)->Liveness();
            l.tracked = true;
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* o = dynamic_cast<const Object*>(target)) {
                l.object = o->Handle();
                l.tracked = true;
            } else if (auto* s = dynamic_cast<const Service*>(target)) {
                l.service = s->Liveness();
                l.tracked = true;
            }
        }
        return l;
    }
};

template <typename T>
class ServiceRef {
public:
    ServiceRef() = default;
    ServiceRef(std::nullptr_t) {}      // NOLINT
    ServiceRef(T* target) { Reset(target); }  // NOLINT: set from the pointer an injection hands over
    ServiceRef(T& target) { Reset(&target); }  // NOLINT: or from the reference
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ServiceRef(const ServiceRef<U>& other) : ptr_(other.ptr_), alive_(other.alive_) {}  // NOLINT

    /// The service, or nullptr once it is destroyed.
    T* Get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset(T* target = nullptr) {
        static_assert(std::is_base_of_v<Service, T>, "a ServiceRef reaches a class deriving from engine::Service");
        ptr_ = target;
        alive_ = target ? static_cast<const Service*>(target)->Liveness() : std::weak_ptr<const void>();
    }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    template <typename U>
    bool operator==(const ServiceRef<U>& o) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get());
    }

private:
    template <typename>
    friend class ServiceRef;
    T* ptr_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace engine
