#pragma once
// Event<Args...>: an ordered list of handlers with identity.
//  - Add(owner, &Owner::Method) / Remove(owner, &Owner::Method): identity is (owner, method);
//    adding the same pair twice makes it run twice, removing removes one occurrence.
//  - Add(callable) returns a token; Remove(token). Add(owner, callable) ties a callable to an owner.
//  - Invoke iterates a snapshot: handlers added or removed while it runs take effect next time.
//    The list is copied only when a change meets a running Invoke; otherwise it changes in place
//    and keeps its storage, so adding and removing handlers in steady play does not allocate;
//    Reserve(n) makes that storage ahead of play.
//  - A handler whose owner has been destroyed is skipped: an engine Object (by its handle) or an
//    engine::Service (by its token). Other owners are only an identity for Remove/RemoveAllOf.
//  - Each handler runs guarded: one that throws is logged with its owner and the handlers after
//    it still run.

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"

namespace engine {

/// Identifies a handler added as a callable.
struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

namespace detail {
uint64_t NextEventTokenId();

struct MethodKey {
    const void* owner = nullptr;
    unsigned char bytes[2 * sizeof(void*)] = {};
    bool operator==(const MethodKey& o) const {
        return owner == o.owner && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0;
    }
    template <typename M>
    static MethodKey Of(const void* owner, M method) {
        static_assert(sizeof(M) <= sizeof(bytes));
        MethodKey k;
        k.owner = owner;
        std::memcpy(k.bytes, &method, sizeof(M));
        return k;
    }
};

}  // namespace detail

template <typename... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// `method` may belong to a base class of the owner, and may be const.
    template <typename T, typename M, typename = std::enable_if_t<std::is_member_function_pointer_v<M>>>
    void Add(T* owner, M method) {
        // The owner and the method are already in the key: a plain function calls through it, so
        // no callable is stored (a std::function of both would not fit its small buffer).
        Push(Handler{detail::MethodKey::Of(static_cast<const void*>(owner), method), 0, Liveness::Of(owner),
                     &typeid(T), &CallMethod<T, M>, {}});
    }
    template <typename T, typename M, typename = std::enable_if_t<std::is_member_function_pointer_v<M>>>
    void Remove(T* owner, M method) {
        RemoveWhere([key = detail::MethodKey::Of(static_cast<const void*>(owner), method)](const Handler& h) {
            return h.key == key;
        });
    }

    template <typename F, typename = std::enable_if_t<std::is_invocable_v<F, Args...>>>
    EventToken Add(F&& callable) {
        EventToken t{detail::NextEventTokenId()};
        Push(Handler{{}, t.id, {}, nullptr, nullptr, Function(std::forward<F>(callable))});
        return t;
    }
    /// A callable that stops running once its owner is destroyed.
    template <typename T, typename F,
              typename = std::enable_if_t<std::is_invocable_v<F, Args...> && !std::is_member_function_pointer_v<F>>>
    EventToken Add(const T* owner, F&& callable) {
        EventToken t{detail::NextEventTokenId()};
        Push(Handler{{}, t.id, Liveness::Of(owner), &typeid(T), nullptr, Function(std::forward<F>(callable))});
        return t;
    }
    void Remove(EventToken token) {
        if (token) RemoveWhere([token](const Handler& h) { return h.token == token.id; });
    }

    /// Removes every handler whose owner is `owner`.
    void RemoveAllOf(const void* owner) {
        if (!handlers_) return;
        if (!owner) {
            // Callables carry no owner key: this drops them all, so their destructors run on a
            // list no longer reachable from the event.
            auto next = std::make_shared<List>(*handlers_);
            std::erase_if(*next, [](const Handler& h) { return h.key.owner == nullptr; });
            handlers_ = std::move(next);
            return;
        }
        // Only method handlers match an owner, and they hold no callable: erasing them runs no
        // destructor of the game's.
        std::erase_if(Writable(), [owner](const Handler& h) { return h.key.owner == owner; });
    }
    void Clear() {
        if (!handlers_) return;
        if (handlers_.use_count() > 1) {
            handlers_.reset();  // a running Invoke keeps the old list
            return;
        }
        // The handlers die off the list, so a destructor that adds to this event adds to an empty
        // list; the storage comes back when none did.
        List old;
        old.swap(*handlers_);
        old.clear();
        if (handlers_ && handlers_->empty() && handlers_->capacity() == 0) handlers_->swap(old);
    }
    /// Room for `n` handlers in all, so that adding up to that many later does not allocate (the
    /// room stays while handlers come and go; Clear during an Invoke gives it up).
    void Reserve(size_t n) {
        if (n == 0) return;
        if (!handlers_) {
            handlers_ = std::make_shared<List>();
        } else if (handlers_.use_count() > 1) {
            // A running Invoke iterates this list, so it must not move. If it already has the room,
            // nothing is done: the room is there again once the Invoke lets go, and a change made
            // meanwhile copies the list whatever Reserve does. Otherwise the copy the next change
            // would make is made now, with the room, so that it is not made in play later.
            if (handlers_->capacity() >= n) return;
            auto next = std::make_shared<List>();
            next->reserve(n);
            next->insert(next->end(), handlers_->begin(), handlers_->end());
            handlers_ = std::move(next);
            return;
        }
        handlers_->reserve(n);
    }
    size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;  // keeps this list alive even if handlers change the event
        if (!snapshot) return;
        for (const Handler& h : *snapshot) {
            if (!h.liveness.Live()) continue;
            Guarded(CallbackOwner::Of(h.liveness.object, h.ownerType), "event handler", [&] {
                if (h.thunk)
                    h.thunk(h.key, args...);
                else
                    h.fn(args...);
            });
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Handler {
        detail::MethodKey key;
        uint64_t token = 0;
        Liveness liveness;
        const std::type_info* ownerType = nullptr;  // names the owner when its handler throws
        void (*thunk)(const detail::MethodKey&, Args...) = nullptr;  // a method handler: calls key's method on key's owner
        Function fn;
    };
    using List = std::vector<Handler>;

    template <typename T, typename M>
    static void CallMethod(const detail::MethodKey& key, Args... a) {
        M method;
        std::memcpy(&method, key.bytes, sizeof(M));
        T* owner = static_cast<T*>(const_cast<void*>(key.owner));
        (owner->*method)(std::forward<Args>(a)...);
    }

    /// The list to change: the current one when no Invoke holds it, else a copy (the running
    /// Invoke keeps iterating the old one).
    List& Writable() {
        if (!handlers_)
            handlers_ = std::make_shared<List>();
        else if (handlers_.use_count() > 1)
            handlers_ = std::make_shared<List>(*handlers_);
        return *handlers_;
    }
    void Push(Handler h) { Writable().push_back(std::move(h)); }
    template <typename P>
    void RemoveWhere(P pred) {
        if (!handlers_) return;
        // Removes the last matching occurrence, as delegate removal does.
        for (size_t i = handlers_->size(); i-- > 0;) {
            if (pred((*handlers_)[i])) {
                List& list = Writable();
                Handler dying = std::move(list[i]);  // destroyed once the list is whole again
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::shared_ptr<List> handlers_;
};

}  // namespace engine
