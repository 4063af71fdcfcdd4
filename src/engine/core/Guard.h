#pragma once
// Guarded: how the engine runs game code on someone's behalf (component hooks, clicks and pointer
// events, tween and delayed-call callbacks, physics notifications, event handlers, injection
// methods, the frame itself). Whatever the call throws is caught and logged once at error level,
//     "<what> of <owner> threw: <message>"
// and goes no further: the dispatcher carries on with its next callback and the game goes on.
//
//   Guarded(component, "click", [&] { handler->OnPointerClick(data); });
//   Guarded(CallbackOwner::Tagged("tween", id, target), "complete callback", [&] { onComplete(); });
//
// While nothing throws the guard costs a call: the owner is a pointer or a view, and no text is
// put together until a throw (steady frames allocate nothing).
//
// ScopeExit runs a step on the way out of a scope, however it is left: flags that mark callbacks
// as running are lowered with it.

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

/// Whom a guarded call runs for, as its log line names it:
///  - an object: a component as "Type on Path/Of/Its/Object", a scene object by its path,
///    anything else as "Name (Type)";
///  - a name, as given ("the form poster");
///  - a kind and an id, and the object they belong to while it lives: "tween 'FadeIn' on Image on
///    Canvas/Panel", "delayed call without an id";
///  - an owner known by its handle (found when the line is written: the call may have destroyed
///    it) or else by its type.
/// It holds only pointers and views: what it names must outlive the guarded call.
class CallbackOwner {
public:
    CallbackOwner() = default;
    CallbackOwner(const Object* object) : object_(object) {}  // NOLINT: an object names itself
    CallbackOwner(const char* name) : name_(name) {}          // NOLINT: a name names itself
    CallbackOwner(std::string_view name) : name_(name) {}     // NOLINT

    /// `id` is read when the line is written: the call may have changed it.
    static CallbackOwner Tagged(std::string_view kind, const std::string& id, ObjectHandle object = {}) {
        CallbackOwner o;
        o.kind_ = kind;
        o.id_ = &id;
        o.handle_ = object;
        return o;
    }
    static CallbackOwner Of(ObjectHandle object, const std::type_info* type) {
        CallbackOwner o;
        o.handle_ = object;
        o.type_ = type;
        return o;
    }

    /// The owner's words in the log line; empty when nothing names it.
    std::string Describe() const;

private:
    const Object* object_ = nullptr;
    ObjectHandle handle_{};
    const std::type_info* type_ = nullptr;
    std::string_view kind_;
    std::string_view name_;
    const std::string* id_ = nullptr;
};

namespace detail {
/// Logs the exception now being handled (call it only inside a catch block). Never throws.
void ReportGuardedThrow(const CallbackOwner& owner, std::string_view what, std::string_view outcome) noexcept;
/// A C++ type's readable name ("Combat::MainCombat").
std::string DemangledName(const std::type_info& type);
/// How a scene object is found from the root: "Root/Panel/Button".
std::string ObjectPath(const Object& object);
}  // namespace detail

/// Runs `call()` for `owner`; `what` says what was running ("click", "trigger enter"). A throw is
/// logged once, with " (outcome)" after it when an outcome is given, and Guarded returns false.
/// True when the call returned.
template <typename F>
bool Guarded(const CallbackOwner& owner, std::string_view what, F&& call, std::string_view outcome = {}) noexcept {
    try {
        std::forward<F>(call)();
        return true;
    } catch (...) {
        detail::ReportGuardedThrow(owner, what, outcome);
        return false;
    }
}

/// Runs `step` when the scope it lives in is left, by a return or by a throw.
template <typename F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F step) : step_(std::move(step)) {}
    ~ScopeExit() { step_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F step_;
};

/// Raises a flag or a count for the scope: `++value` now, `--value` on the way out.
template <typename T>
class [[nodiscard]] ScopedCount {
public:
    explicit ScopedCount(T& value) : value_(value) { ++value_; }
    ~ScopedCount() { --value_; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

private:
    T& value_;
};

/// Sets a flag for the scope and puts back what it was on the way out.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& value, T during) : value_(value), before_(value) { value_ = std::move(during); }
    ~ScopedValue() { value_ = std::move(before_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& value_;
    T before_;
};

}  // namespace engine
