#pragma once
// How the injection container hands services to the code that asks for them.
//
// An injection method (by default `Init`) or a constructor receives one resolved argument per
// parameter, chosen by the parameter's own type:
//   Ref<T>              a scene object, component or settings asset (weak: reads empty once gone)
//   T& / T*             a plain object owned by the container, or a settings asset
//   std::shared_ptr<T>  a plain object, shared
//   ServiceRef<T>       a plain service (deriving engine::Service), weak: reads empty once gone;
//                       what a component or another service keeps past the call
//   Id<"Name", P>       the binding with that id, as the kind P above
// Scene objects and components are only ever handed out as Ref<T>.
//
// A component's injection method is found through a registration next to its ENGINE_REGISTER:
//   ENGINE_INJECT(MainCombat)                    // MainCombat::Init
//   ENGINE_INJECT_METHOD(ZBButton, Inject)       // another name
// Every registered method of the component's type chain runs, base classes first. Plain classes
// made by the container need no registration: their one `Init`, when they have it, is called. A
// constructor with dependencies is declared in the class:
//   using InjectConstructor = void(Ref<ScreenBlack>, Days&);

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>

#include "engine/core/Asset.h"
#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {

class DiContainer;
class Component;
class SceneObject;

/// A string usable as a template argument (the id of an Id<> parameter).
template <size_t N>
struct FixedString {
    char value[N]{};
    constexpr FixedString(const char (&s)[N]) { std::copy_n(s, N, value); }  // NOLINT
    constexpr std::string_view View() const { return {value, N - 1}; }
};

/// A parameter that asks for the binding with an id: `Id<"SkinHero", Ref<VizeSkin>> skin`.
template <FixedString Name, typename P>
class Id {
public:
    static constexpr std::string_view kId = Name.View();
    using Value = P;
    using Stored = std::conditional_t<std::is_reference_v<P>, std::remove_reference_t<P>*, P>;

    explicit Id(Stored v) : value_(std::move(v)) {}
    /// The injected value, as the kind P.
    P Get() const {
        if constexpr (std::is_reference_v<P>) return *value_;
        else return value_;
    }
    /// So that a constructor may take the plain kind: `using InjectConstructor = void(Id<"SkinHero", Skin&>)`
    /// with `Owner(Skin& skin)`.
    operator P() const { return Get(); }  // NOLINT
    auto operator->() const {
        if constexpr (std::is_reference_v<P>) return value_;
        else if constexpr (std::is_pointer_v<P>) return value_;
        else return value_.operator->();
    }

private:
    Stored value_;
};

/// What the container found for a request: a pointer of the asked type and what keeps it alive.
struct Instance {
    void* ptr = nullptr;
    std::shared_ptr<void> owner;  // plain objects
    ObjectHandle handle{};        // objects
    bool isObject = false;        // an engine Object (component, scene object, asset)
    bool inScene = false;         // a component or scene object: handed out as Ref only
    explicit operator bool() const { return ptr != nullptr; }
};

namespace detail {

template <typename T>
const std::string& TypeNameOf() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

/// Reports a request the container could not serve (with the chain that led to it).
void ReportInjectionError(const std::string& what);

template <typename T>
constexpr bool kIsSceneType = std::is_base_of_v<Component, T> || std::is_same_v<T, SceneObject>;

/// How each parameter kind is asked for and handed over.
template <typename P>
struct Param;

template <typename T>
struct Param<Ref<T>> {
    using Bound = std::remove_cv_t<T>;
    using Holder = Ref<T>;
    static constexpr std::string_view kId{};
    static std::optional<Holder> From(const Instance& i) {
        if (!i.isObject) {
            ReportInjectionError("'" + TypeNameOf<Bound>() + "' is a plain object: ask for it as " + TypeNameOf<Bound>() +
                                 "& or std::shared_ptr");
            return std::nullopt;
        }
        return Holder(static_cast<Bound*>(i.ptr));
    }
    static Ref<T> Get(Holder& h) { return h; }
};

template <typename T>
struct PlainParam {
    using Bound = std::remove_cv_t<T>;
    static_assert(!kIsSceneType<Bound>, "scene objects and components are injected as Ref<T>");
    static bool Check(const Instance& i) {
        if (i.inScene) {
            ReportInjectionError("'" + TypeNameOf<Bound>() + "' is a scene object or component: ask for it as Ref<" +
                                 TypeNameOf<Bound>() + ">");
            return false;
        }
        return true;
    }
};

/// T* and T& both hold the pointer.
template <typename T>
struct PointerParam : PlainParam<T> {
    using Holder = T*;
    static constexpr std::string_view kId{};
    static std::optional<Holder> From(const Instance& i) {
        if (!PlainParam<T>::Check(i)) return std::nullopt;
        return static_cast<T*>(i.ptr);
    }
};

template <typename T>
struct Param<T*> : PointerParam<T> {
    static T* Get(T*& h) { return h; }
};

template <typename T>
struct Param<T&> : PointerParam<T> {
    static T& Get(T*& h) { return *h; }
};

template <typename T>
struct Param<ServiceRef<T>> : PointerParam<T> {
    static ServiceRef<T> Get(T*& h) { return ServiceRef<T>(h); }
};

template <typename T>
struct Param<std::shared_ptr<T>> : PlainParam<T> {
    using Bound = typename PlainParam<T>::Bound;
    using Holder = std::shared_ptr<T>;
    static constexpr std::string_view kId{};
    static std::optional<Holder> From(const Instance& i) {
        if (!PlainParam<T>::Check(i)) return std::nullopt;
        if (!i.owner) {
            ReportInjectionError("'" + TypeNameOf<Bound>() + "' is not shared by the container: ask for it as " +
                                 TypeNameOf<Bound>() + "& or a pointer");
            return std::nullopt;
        }
        return std::shared_ptr<T>(i.owner, static_cast<T*>(i.ptr));
    }
    static std::shared_ptr<T> Get(Holder& h) { return h; }
};

template <FixedString Name, typename P>
struct Param<Id<Name, P>> {
    using Inner = Param<P>;
    using Bound = typename Inner::Bound;
    using Holder = typename Inner::Holder;
    static constexpr std::string_view kId = Name.View();
    static std::optional<Holder> From(const Instance& i) { return Inner::From(i); }
    static Id<Name, P> Get(Holder& h) { return Id<Name, P>(h); }
};

template <typename P>
using ParamOf = Param<std::conditional_t<std::is_reference_v<P>, P, std::remove_cv_t<P>>>;

/// Resolves one argument: the container's request by (type, id), then the conversion.
template <typename P>
std::optional<typename ParamOf<P>::Holder> ResolveParam(DiContainer& c);

/// Resolves every argument or none (a failure is reported where it happened).
template <typename... P>
std::optional<std::tuple<typename ParamOf<P>::Holder...>> ResolveAll(DiContainer& c) {
    std::tuple<std::optional<typename ParamOf<P>::Holder>...> parts;
    bool ok = true;
    // In order, stopping at the first failure.
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((ok = ok && (std::get<I>(parts) = ResolveParam<P>(c)).has_value()), ...);
    }(std::index_sequence_for<P...>{});
    if (!ok) return std::nullopt;
    return std::apply([](auto&... o) { return std::tuple<typename ParamOf<P>::Holder...>(std::move(*o)...); }, parts);
}

template <typename M>
struct MethodTraits;
template <typename C, typename R, typename... A>
struct MethodTraits<R (C::*)(A...) noexcept> : MethodTraits<R (C::*)(A...)> {};
template <typename C, typename R, typename... A>
struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    template <typename Obj>
    static bool Call(DiContainer& c, Obj& obj, R (C::*m)(A...)) {
        auto args = ResolveAll<A...>(c);
        if (!args) return false;
        std::apply([&](auto&... h) { (obj.*m)(ParamOf<A>::Get(h)...); }, *args);
        return true;
    }
};

template <typename F>
struct ConstructorTraits;
template <typename... A>
struct ConstructorTraits<void(A...)> {
    template <typename C>
    static std::shared_ptr<C> Make(DiContainer& c) {
        auto args = ResolveAll<A...>(c);
        if (!args) return nullptr;
        return std::apply([](auto&... h) { return std::make_shared<C>(ParamOf<A>::Get(h)...); }, *args);
    }
};

template <typename C>
concept HasInjectConstructor = requires { typename C::InjectConstructor; };
template <typename C>
concept HasInitMethod = requires { &C::Init; };

}  // namespace detail

/// The injection methods of component types (and plain classes that register one).
class InjectionRegistry {
public:
    /// `object` is the Object* of an engine object, else the C* itself.
    using Injector = std::function<bool(void* object, DiContainer&)>;
    struct Entry {
        std::string label;  // "Class.Method"
        Injector inject;
    };

    template <typename C, typename M>
    static bool Register(M method, const char* label) {
        static_assert(std::is_member_function_pointer_v<M>);
        Add(typeid(C), Entry{label, [method](void* object, DiContainer& c) {
                                 C* self;
                                 if constexpr (std::is_base_of_v<Object, C>)
                                     self = static_cast<C*>(static_cast<Object*>(object));
                                 else
                                     self = static_cast<C*>(object);
                                 return detail::MethodTraits<M>::Call(c, *self, method);
                             }});
        return true;
    }
    /// The registered method of exactly this type, or nullptr.
    static const Entry* Find(std::type_index type);

private:
    static void Add(std::type_index type, Entry entry);
};

}  // namespace engine

/// Registers `Class::Init` as the injection method of a component type (in its .cpp).
#define ENGINE_INJECT(Class) ENGINE_INJECT_METHOD(Class, Init)
#define ENGINE_INJECT_METHOD(Class, Method)                                                  \
    namespace {                                                                              \
    [[maybe_unused]] const bool ENGINE_CONCAT(engineInjected_, __LINE__) =                   \
        ::engine::InjectionRegistry::Register<Class>(&Class::Method, #Class "." #Method);   \
    }

// The container defines how each parameter is resolved; a file that registers an injection
// method needs it as much as one that binds.
#include "engine/di/DiContainer.h"  // IWYU pragma: export
