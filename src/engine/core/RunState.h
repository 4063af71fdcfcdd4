#pragma once
// The state that lives for a run (flags, counts, stores a class keeps for everyone) belongs to the
// current world: each world owns its run's RunState, made with the world and dropped with it. A
// class keeps such a value as a RunVar, which reads and writes the current run's copy:
//
//   static inline engine::RunVar<bool> running_{false};   // in the class
//   static bool Running() { return running_; }
//
// What is written while no world exists goes to a pending run that the next world takes (see
// WorldRun.h). ResetRunState (a new game) starts the current run over: every RunVar reads its
// start value again. State that is more than a value registers its reset with
// ENGINE_RUN_STATE_RESET: ResetRunState and the end of the last world run those.

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

using RunStateReset = void (*)();
/// Adds a reset (from a static initialiser: ENGINE_RUN_STATE_RESET); returns true.
bool RegisterRunStateReset(RunStateReset reset);
/// Starts a new run (RunState::Reset), then runs every registered reset, in registration order.
void ResetRunState();

class RunState {
public:
    using Make = std::shared_ptr<void> (*)(const void* start);

    /// The current run's state.
    static RunState& Current();
    /// Replaces the current run's state with a fresh one.
    static void Reset();

    /// The value of slot `index`, made from `start` at its first use in this run.
    void* Slot(size_t index, Make make, const void* start) {
        if (index >= slots_.size()) slots_.resize(index + 1);
        std::shared_ptr<void>& s = slots_[index];
        if (!s) s = make(start);
        return s.get();
    }

private:
    std::vector<std::shared_ptr<void>> slots_;
};

namespace detail {
/// A new slot index for a RunVar (from static initialisers).
size_t NextRunVarIndex();
}  // namespace detail

/// A value of the current run (see the top of this file). T needs a default constructor, or a
/// copyable start value.
template <typename T>
class RunVar {
public:
    RunVar() : index_(detail::NextRunVarIndex()) {}
    template <typename S>
        requires std::constructible_from<T, const S&>
    RunVar(S start)  // NOLINT: written like the plain static it replaces
        : index_(detail::NextRunVarIndex()), start_(std::make_shared<T>(std::move(start))) {}
    RunVar(const RunVar&) = delete;
    RunVar& operator=(const RunVar&) = delete;

    /// This run's value.
    T& Value() const { return *static_cast<T*>(RunState::Current().Slot(index_, &RunVar::MakeValue, start_.get())); }
    operator T&() const { return Value(); }  // NOLINT
    /// The value's members; for a handle or a smart pointer, its target's.
    decltype(auto) operator->() const {
        if constexpr (requires(T& t) { t.operator->(); }) return (Value());
        else return &Value();
    }
    decltype(auto) operator*() const
        requires requires(T& t) { *t; }
    {
        return *Value();
    }
    /// Whether a handle, pointer or optional value holds something.
    explicit operator bool() const
        requires(std::is_class_v<T> && std::is_constructible_v<bool, const T&>)
    {
        return static_cast<bool>(Value());
    }

    template <typename V>
        requires std::assignable_from<T&, V&&>
    T& operator=(V&& v) {
        return Value() = std::forward<V>(v);
    }
    template <typename V>
    T& operator+=(const V& v) {
        return Value() += v;
    }
    template <typename V>
    T& operator-=(const V& v) {
        return Value() -= v;
    }
    T& operator++() { return ++Value(); }
    T& operator--() { return --Value(); }
    T operator++(int) { return Value()++; }
    T operator--(int) { return Value()--; }

private:
    static std::shared_ptr<void> MakeValue(const void* start) {
        if (start) {
            if constexpr (std::copy_constructible<T>) return std::make_shared<T>(*static_cast<const T*>(start));
        }
        return std::make_shared<T>();
    }

    size_t index_;
    std::shared_ptr<const T> start_;
};

}  // namespace engine

#define ENGINE_RUN_STATE_CONCAT_INNER(a, b) a##b
#define ENGINE_RUN_STATE_CONCAT(a, b) ENGINE_RUN_STATE_CONCAT_INNER(a, b)
/// Registers a function that puts a piece of run state back to the start of a run.
#define ENGINE_RUN_STATE_RESET(function)                                                   \
    namespace {                                                                            \
    [[maybe_unused]] const bool ENGINE_RUN_STATE_CONCAT(engineRunStateReset_, __LINE__) = \
        ::engine::RegisterRunStateReset(function);                                         \
    }
