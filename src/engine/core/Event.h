#pragma once
// Event<Args...>: an ordered list of handlers with identity.
//  - Add(owner, &Owner::Method) / Remove(owner, &Owner::Method): identity is (owner, method);
//    adding the same pair twice makes it run twice, removing removes one occurrence.
//  - Add(callable) returns a token; Remove(token). Add(owner, callable) ties a callable to an owner.
//  - Invoke runs the handlers there were when it began: one removed while it runs still runs this
//    time (and is skipped by any Invoke begun after the removal); one added while it runs waits
//    until no Invoke runs, then runs from the next one (an Invoke nested inside a handler does not
//    see it yet). The list never moves while an Invoke runs (removed handlers are stamped, added
//    ones wait) and keeps its storage, so adding and removing handlers in steady play does not
//    allocate; Reserve(n) makes that storage ahead of play. A removed callable is destroyed once no
//    Invoke runs, so one removing itself goes on with its captures whole.
//  - A handler whose owner has been destroyed is skipped: an engine Object (by its handle) or an
//    engine::Service (by its token). Other owners are only an identity for Remove/RemoveAllOf.
//  - Each handler runs guarded: one that throws is logged with its owner and the handlers after
//    it still run.

#include <algorithm>
#include <cstdint>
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
        RemoveLast([key = detail::MethodKey::Of(static_cast<const void*>(owner), method)](const Handler& h) {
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
        if (token) RemoveLast([token](const Handler& h) { return h.token == token.id; });
    }

    /// Removes every handler whose owner is `owner`; a null owner removes every callable.
    void RemoveAllOf(const void* owner) {
        RemoveAll([owner](const Handler& h) { return h.key.owner == owner; });
    }
    void Clear() {
        RemoveAll([](const Handler&) { return true; });
    }
    /// Room for `n` handlers in all, so that adding up to that many later does not allocate (the
    /// room stays while handlers come and go). Inside an Invoke the list cannot move: the room is
    /// made once the outermost Invoke is done.
    void Reserve(size_t n) {
        if (n == 0) return;
        if (!state_) state_ = std::make_shared<State>();
        State& s = *state_;
        if (s.depth > 0) {
            s.room = std::max(s.room, n);
            s.pending.reserve(n);  // handlers added meanwhile wait here
            return;
        }
        s.list.reserve(n);
    }
    size_t Count() const { return state_ ? state_->list.size() + state_->pending.size() - state_->marked : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        auto keep = state_;  // keeps the handlers alive even if a handler destroys the event
        if (!keep) return;
        State& s = *keep;
        ++s.depth;
        const uint64_t began = ++s.invokes;
        // The list does not move while any Invoke runs: handlers added meanwhile wait in `pending`
        // and removed ones are stamped, so each handler runs from where it is stored.
        for (size_t i = 0, n = s.list.size(); i < n; ++i) {
            const Handler& h = s.list[i];
            if ((h.removed && h.removedAt < began) || !h.liveness.Live()) continue;
            Guarded(CallbackOwner::Of(h.liveness.object, h.ownerType), "event handler", [&] {
                if (h.thunk)
                    h.thunk(h.key, args...);
                else
                    h.fn(args...);
            });
        }
        --s.depth;
        Settle(s);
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
        bool removed = false;  // gone from the list once no Invoke runs
        uint64_t removedAt = 0;  // the last Invoke begun when it was removed: later ones skip it
    };
    using List = std::vector<Handler>;
    struct State {
        List list;
        List pending;      // added while an Invoke runs: they join the list once none does
        size_t marked = 0;  // removed handlers still stored in `list` or `pending`
        size_t room = 0;    // asked for by a Reserve while an Invoke ran
        int depth = 0;      // Invokes running (an Invoke inside a handler counts twice)
        uint64_t invokes = 0;  // Invokes begun so far
    };

    template <typename T, typename M>
    static void CallMethod(const detail::MethodKey& key, Args... a) {
        M method;
        std::memcpy(&method, key.bytes, sizeof(M));
        T* owner = static_cast<T*>(const_cast<void*>(key.owner));
        (owner->*method)(std::forward<Args>(a)...);
    }

    void Push(Handler h) {
        if (!state_) state_ = std::make_shared<State>();
        State& s = *state_;
        (s.depth > 0 ? s.pending : s.list).push_back(std::move(h));
    }
    void Mark(Handler& h) {
        h.removed = true;
        h.removedAt = state_->invokes;
        ++state_->marked;
    }
    /// Removes the last matching occurrence, as delegate removal does (the latest added first).
    template <typename P>
    void RemoveLast(P pred) {
        if (!state_) return;
        for (List* l : {&state_->pending, &state_->list}) {
            for (size_t i = l->size(); i-- > 0;) {
                Handler& h = (*l)[i];
                if (!h.removed && pred(h)) {
                    Mark(h);
                    Settle(*state_);
                    return;
                }
            }
        }
    }
    template <typename P>
    void RemoveAll(P pred) {
        if (!state_) return;
        for (List* l : {&state_->list, &state_->pending})
            for (Handler& h : *l)
                if (!h.removed && pred(h)) Mark(h);
        Settle(*state_);
    }
    /// Once no Invoke runs: destroys the removed handlers' callables, drops them from the lists
    /// and lets the waiting ones join. The callables die while the lists stand still (a
    /// destructor may add or remove handlers: that waits or marks, as inside an Invoke), and the
    /// lists keep their storage.
    static void Settle(State& s) {
        if (s.depth > 0 || (s.marked == 0 && s.pending.empty() && s.room <= s.list.capacity())) return;
        ++s.depth;
        for (bool destroyed = true; destroyed;) {
            destroyed = false;
            for (List* l : {&s.list, &s.pending}) {
                for (size_t i = 0; i < l->size(); ++i) {
                    if (!(*l)[i].removed || !(*l)[i].fn) continue;
                    Function dying;
                    dying.swap((*l)[i].fn);
                    destroyed = true;
                }
            }
        }
        auto gone = [](const Handler& h) { return h.removed; };
        std::erase_if(s.list, gone);
        std::erase_if(s.pending, gone);
        s.marked = 0;
        s.list.reserve(std::max(s.room, s.list.size() + s.pending.size()));
        s.room = 0;
        for (Handler& h : s.pending) s.list.push_back(std::move(h));
        s.pending.clear();
        --s.depth;
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
