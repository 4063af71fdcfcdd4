#pragma once
// Ref<T>: a weak handle to an object (or to an interface implemented by one). It reads empty once
// its target has been destroyed, so holding one across frames is always safe.

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) { Reset(target); }  // NOLINT: a Ref is made from a pointer everywhere
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT
        Reset(other.Get());
    }

    /// The target, or nullptr once it is destroyed.
    T* Get() const { return ObjectTable::Resolve(handle_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        handle_ = {};
        if (target) {
            const Object* o;
            if constexpr (std::is_base_of_v<Object, T>)
                o = target;
            else
                o = dynamic_cast<const Object*>(target);
            if (o) handle_ = o->Handle();
            else ptr_ = nullptr;
        }
    }
    ObjectHandle Handle() const { return handle_; }

    /// Two Refs are equal when they name the same live target, or are both empty.
    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* ptr_ = nullptr;
    ObjectHandle handle_{};
};

}  // namespace engine
