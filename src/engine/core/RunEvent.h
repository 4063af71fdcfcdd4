#pragma once
// An event kept class-wide whose handlers belong to the run (see RunState.h): a static member
//
//   static inline engine::RunEvent<int> Write;
//
// is used as an engine::Event (Add, Remove, Invoke, Clear), and each run (a new world, or a new
// game) starts with no handlers.

#include <cstddef>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/RunState.h"

namespace engine {

template <typename... Args>
class RunEvent {
public:
    /// This run's event.
    Event<Args...>& Get() const { return event_.Value(); }

    template <typename... A>
    decltype(auto) Add(A&&... a) const {
        return Get().Add(std::forward<A>(a)...);
    }
    template <typename... A>
    void Remove(A&&... a) const {
        Get().Remove(std::forward<A>(a)...);
    }
    void RemoveAllOf(const void* owner) const { Get().RemoveAllOf(owner); }
    void Clear() const { Get().Clear(); }
    size_t Count() const { return Get().Count(); }
    bool Empty() const { return Get().Empty(); }
    template <typename... A>
    void Invoke(A&&... a) const {
        Get().Invoke(std::forward<A>(a)...);
    }
    template <typename... A>
    void operator()(A&&... a) const {
        Get().Invoke(std::forward<A>(a)...);
    }

private:
    RunVar<Event<Args...>> event_;
};

}  // namespace engine
