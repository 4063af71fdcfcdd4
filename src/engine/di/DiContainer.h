#pragma once
// The injection container: bindings by type and optional id, each single (one instance, made at
// the first request) or transient (a new one at every request), from one source:
//   FromNew()                      a plain class, built with its InjectConstructor dependencies
//   FromInstance(x)                an object that already exists
//   FromNewComponentOnNewObject()  a new component on a new, empty scene object
//   FromTemplate("UI/Tooltip")     the component found on a new copy of a resource template
//   FromResource("HeroSettings")   a settings asset loaded by resource path
// and factories (BindFactory<T>()) that make a new product at every Create().
//
//   c.Bind<PetData>().AsSingle();
//   c.Bind<Initializable>().To<PetData>().AsSingle();   // the same PetData: one per concrete type
//   c.Bind<VizeSkin>().WithId("SkinHero").AsSingle();    // only Id<"SkinHero", ...> requests get it
//   c.Bind<ScreenBlack>().FromTemplate("RUzevivur/ScreenBlack").AsSingle();
//   c.BindFactory<Timer>().FromNewComponentOnNewObject(); // Timer::Factory, Create() per call
//
// A request looks in its container, then in the parents (a scene's container sees the project's).
// A binding's own dependencies come from the container that holds it. A request that cannot be
// served (unbound type, cycle, missing template or resource) is reported with the chain of
// requests that led to it, and the requester gets nothing (its injection method is not called).
// Objects made by the project container survive scene loads; a scene container's go with the
// scene, and its plain objects are freed when the next scene is injected.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Injection.h"

namespace engine {

/// The start-up interface: everything bound to it has Initialize called once, after every
/// installer of its container has run.
class Initializable {
public:
    virtual ~Initializable() = default;
    virtual void Initialize() = 0;
};

enum class Lifetime { Single, Transient };
enum class BindingSource { New, Instance, NewComponentOnNewObject, Template, Resource };

/// A concrete instance just made, before it is cast to the bound type.
struct Made {
    void* concrete = nullptr;
    std::shared_ptr<void> owner;
    ObjectHandle handle{};
    bool isObject = false;
    bool inScene = false;
};

struct Binding {
    std::type_index type = typeid(void);
    std::string id;
    std::type_index concrete = typeid(void);
    std::string typeName;
    std::string concreteName;
    Lifetime lifetime = Lifetime::Transient;
    BindingSource source = BindingSource::New;
    std::string path;
    /// Makes the concrete object (resolving constructor dependencies).
    std::function<Made(DiContainer&, const Binding&)> create;
    /// Runs its injection and lets it wake (after a single is published, so Init may meet it).
    std::function<void(DiContainer&, Made&)> inject;
    void* (*cast)(void*) = nullptr;  // concrete* to bound*
    /// "ScreenBlack from template 'RUzevivur/ScreenBlack'"
    std::string Describe() const;
};

template <typename T>
class BindingBuilder;
template <typename T, typename F>
class FactoryBuilder;

/// A factory of T that the container fills: `class Timer { public: class Factory : public
/// engine::Factory<Timer> {}; };` Create() makes a new product at every call (a Ref for scene
/// components, a shared pointer for plain classes), injected like anything the container makes.
template <typename T>
class Factory {
public:
    virtual ~Factory() = default;
    /// A new product, or an empty one (reported) when it cannot be made. A template so that a
    /// factory can be declared inside its own product class.
    template <typename U = T>
    auto Create() const {
        using Product = std::conditional_t<std::is_base_of_v<Object, U>, Ref<U>, std::shared_ptr<U>>;
        if (!make_) {
            detail::ReportInjectionError("the factory of '" + detail::TypeNameOf<U>() + "' is not bound");
            return Product{};
        }
        Made m = make_();
        if (!m.concrete) return Product{};
        if constexpr (std::is_base_of_v<Object, U>) return Product(static_cast<U*>(m.concrete));
        else return Product(m.owner, static_cast<U*>(m.concrete));
    }

private:
    template <typename, typename>
    friend class FactoryBuilder;
    std::function<Made()> make_;
};

/// A Service so that what it hands out (its factories) can tell when it is gone.
class DiContainer : public Service {
public:
    /// `persistent`: the objects it makes survive scene loads (the project container).
    explicit DiContainer(DiContainer* parent = nullptr, bool persistent = false);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const { return parent_; }
    bool IsPersistent() const { return persistent_; }

    template <typename T>
    BindingBuilder<T> Bind() {
        return BindingBuilder<T>(*this);
    }
    template <typename T, typename F = typename T::Factory>
    FactoryBuilder<T, F> BindFactory() {
        return FactoryBuilder<T, F>(*this);
    }

    /// The service as the parameter kind P (Ref<T>, T*, std::shared_ptr<T>); empty, and reported,
    /// when it cannot be served.
    template <typename P>
    P Resolve(std::string_view id = {}) {
        auto h = Get<P>(id, true);
        return h ? detail::ParamOf<P>::Get(*h) : P{};
    }
    /// The same, without reporting an unbound type.
    template <typename P>
    P TryResolve(std::string_view id = {}) {
        auto h = Get<P>(id, false);
        return h ? detail::ParamOf<P>::Get(*h) : P{};
    }
    template <typename T>
    bool HasBinding(std::string_view id = {}) const {
        return FindBinding(typeid(T), id, true) != nullptr;
    }

    /// Serves a request by type and id, from this container or a parent.
    Instance ResolveInstance(std::type_index type, std::string_view id, const std::string& typeName, bool report);

    /// The bindings a request can reach in this container (not its parents'), in the order they
    /// were made (a factory's hidden product binding is left out).
    std::vector<const Binding*> Bindings() const;
    /// Whether this container holds a made single for the binding (it may since have been
    /// destroyed, for a scene object).
    bool IsMade(const Binding& binding) const;

    /// Runs the registered injection methods of every component under `root` (inactive ones
    /// too), before they wake. False when one could not be served.
    bool InjectTree(SceneObject& root);
    bool InjectComponent(Component& component);
    /// A new copy of a template whose components this container injects before they wake.
    SceneObject* Instantiate(std::string_view resourcePath, SceneObject* parent = nullptr);

    /// Calls Initialize once on each instance bound to the start-up interface here.
    void RunInitializables();

    /// The container instantiating a template right now, if any (for the world's injector).
    static DiContainer* Instantiating();

    // Used by the builders.
    Binding& AddBinding(std::unique_ptr<Binding> binding, bool visible = true);
    Made Serve(const Binding& binding);
    /// Frames of the request chain, for error reports.
    static void PushFrame(std::string label, const Binding* binding = nullptr);
    static void PopFrame();

private:
    template <typename P>
    std::optional<typename detail::ParamOf<P>::Holder> Get(std::string_view id, bool report) {
        using Par = detail::ParamOf<P>;
        std::string_view useId = id.empty() ? Par::kId : id;
        Instance i = ResolveInstance(typeid(typename Par::Bound), useId, detail::TypeNameOf<typename Par::Bound>(), report);
        if (!i) return std::nullopt;
        return Par::From(i);
    }
    const Binding* FindBinding(std::type_index type, std::string_view id, bool withParents) const;
    Made CheckedSingle(const Binding& b);

    DiContainer* parent_;
    bool persistent_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::map<std::pair<std::type_index, std::string>, std::vector<Binding*>, std::less<>> byKey_;
    std::map<std::pair<std::type_index, std::string>, Made> singles_;
    std::vector<std::shared_ptr<void>> keep_;  // plain transients live as long as their container
};

namespace detail {

/// A frame of the request chain for as long as it lives, so that a throwing request unwinds it.
class ScopedFrame {
public:
    explicit ScopedFrame(std::string label, const Binding* binding = nullptr) {
        DiContainer::PushFrame(std::move(label), binding);
    }
    ~ScopedFrame() { DiContainer::PopFrame(); }
    ScopedFrame(const ScopedFrame&) = delete;
    ScopedFrame& operator=(const ScopedFrame&) = delete;
};

template <typename P>
std::optional<typename ParamOf<P>::Holder> ResolveParam(DiContainer& c) {
    using Par = ParamOf<P>;
    Instance i = c.ResolveInstance(typeid(typename Par::Bound), Par::kId, TypeNameOf<typename Par::Bound>(), true);
    if (!i) return std::nullopt;
    return Par::From(i);
}

/// Runs the injection method of a plain class the container made: a registered one, else its Init.
template <typename C>
bool InjectPlain(DiContainer& c, C& object) {
    if (const auto* e = InjectionRegistry::Find(typeid(C))) {
        ScopedFrame frame(e->label);
        return e->inject(&object, c);
    }
    if constexpr (HasInitMethod<C>) {
        ScopedFrame frame(TypeNameOf<C>() + ".Init");
        return MethodTraits<decltype(&C::Init)>::Call(c, object, &C::Init);
    }
    return true;
}

/// A new component of type C on a new scene object, not yet woken.
Component* NewComponentHost(DiContainer& c, const std::string& name, const std::function<Component*(SceneObject&)>& add);
/// Lets the host object of a component made by NewComponentHost wake.
void WakeHost(const Made& m);
/// A new copy of the template, injected by `c`, and the component of `type` found on it.
Object* FromTemplateCopy(DiContainer& c, const std::string& path, const std::function<Object*(SceneObject&)>& find,
                         const std::string& typeName);
Asset* LoadResource(const std::string& path, const std::string& typeName);
std::string ShortName(const std::string& typeName);

template <typename C>
Made MadeFrom(C* object) {
    Made m;
    m.concrete = object;
    if constexpr (std::is_base_of_v<Object, C>) {
        m.isObject = object != nullptr;
        m.inScene = kIsSceneType<C>;
        if (object) m.handle = static_cast<Object*>(object)->Handle();
    }
    return m;
}

template <typename C>
Made MadeFrom(std::shared_ptr<C> object) {
    Made m;
    m.concrete = object.get();
    m.owner = std::move(object);
    return m;
}

/// Fills the source of a binding for the concrete type C.
template <typename C>
void SetSource(Binding& b, BindingSource source, std::string path) {
    b.source = source;
    b.path = std::move(path);
    b.inject = [](DiContainer&, Made&) {};
    switch (source) {
        case BindingSource::New:
            if constexpr (std::is_base_of_v<Object, C>) {
                b.create = [](DiContainer&, const Binding& self) {
                    ReportInjectionError("'" + self.concreteName +
                                         "' is an engine object: bind it from a new object, a template or a resource");
                    return Made{};
                };
            } else if constexpr (HasInjectConstructor<C>) {
                b.create = [](DiContainer& c, const Binding&) {
                    return MadeFrom(ConstructorTraits<typename C::InjectConstructor>::template Make<C>(c));
                };
            } else if constexpr (std::is_default_constructible_v<C>) {
                b.create = [](DiContainer&, const Binding&) { return MadeFrom(std::make_shared<C>()); };
            } else {
                b.create = [](DiContainer&, const Binding& self) {
                    ReportInjectionError("'" + self.concreteName +
                                         "' has no default constructor: declare its InjectConstructor");
                    return Made{};
                };
            }
            if constexpr (!std::is_base_of_v<Object, C>)
                b.inject = [](DiContainer& c, Made& m) { InjectPlain(c, *static_cast<C*>(m.concrete)); };
            break;
        case BindingSource::NewComponentOnNewObject:
            if constexpr (std::is_base_of_v<Component, C> && std::is_default_constructible_v<C>) {
                b.create = [](DiContainer& c, const Binding& self) {
                    Component* comp = NewComponentHost(c, ShortName(self.concreteName),
                                                       [](SceneObject& o) -> Component* { return o.AddComponent<C>(); });
                    return MadeFrom(static_cast<C*>(comp));
                };
                b.inject = [](DiContainer& c, Made& m) {
                    if (Object* o = ObjectTable::Resolve(m.handle)) c.InjectComponent(*static_cast<Component*>(o));
                    WakeHost(m);
                };
            } else {
                b.create = [](DiContainer&, const Binding& self) {
                    ReportInjectionError("'" + self.concreteName + "' is not a component: it cannot be put on a new object");
                    return Made{};
                };
            }
            break;
        case BindingSource::Template:
            if constexpr (std::is_base_of_v<Component, C> || std::is_same_v<C, SceneObject>) {
                b.create = [](DiContainer& c, const Binding& self) {
                    Object* o = FromTemplateCopy(
                        c, self.path,
                        [](SceneObject& root) -> Object* {
                            if constexpr (std::is_same_v<C, SceneObject>) return &root;
                            else {
                                if (C* found = root.GetComponent<C>()) return found;
                                return root.GetComponentInChildren<C>(true);
                            }
                        },
                        self.concreteName);
                    return MadeFrom(static_cast<C*>(o));
                };
            } else {
                b.create = [](DiContainer&, const Binding& self) {
                    ReportInjectionError("'" + self.concreteName + "' is not a component: it cannot come from a template");
                    return Made{};
                };
            }
            break;
        case BindingSource::Resource:
            if constexpr (std::is_base_of_v<Asset, C>) {
                b.create = [](DiContainer&, const Binding& self) {
                    Asset* a = LoadResource(self.path, self.concreteName);
                    C* typed = dynamic_cast<C*>(a);
                    if (a && !typed)
                        ReportInjectionError("the resource '" + self.path + "' is not a '" + self.concreteName + "'");
                    return MadeFrom(typed);
                };
            } else {
                b.create = [](DiContainer&, const Binding& self) {
                    ReportInjectionError("'" + self.concreteName + "' is not a settings asset: it cannot come from a resource");
                    return Made{};
                };
            }
            break;
        case BindingSource::Instance: break;  // set by FromInstance
    }
}

template <typename C>
constexpr BindingSource DefaultSource() {
    if constexpr (std::is_base_of_v<Component, C>) return BindingSource::NewComponentOnNewObject;
    else return BindingSource::New;
}

}  // namespace detail

template <typename T>
class BindingBuilder {
public:
    explicit BindingBuilder(DiContainer& c) : container_(c), binding_(std::make_unique<Binding>()) {
        binding_->type = typeid(T);
        binding_->typeName = detail::TypeNameOf<T>();
        if constexpr (!std::is_abstract_v<T>) To<T>();
        else {
            binding_->concreteName = binding_->typeName;
            binding_->create = [](DiContainer&, const Binding& self) {
                detail::ReportInjectionError("'" + self.typeName + "' is bound without a concrete type (use To<>())");
                return Made{};
            };
        }
    }
    BindingBuilder(BindingBuilder&&) = delete;  // made in place by Bind()
    ~BindingBuilder() {
        if (binding_) AsTransient();
    }

    /// Only requests naming this id receive the binding.
    BindingBuilder& WithId(std::string id) {
        binding_->id = std::move(id);
        return *this;
    }
    /// The class actually made (T itself by default).
    template <typename C>
    BindingBuilder& To() {
        static_assert(std::is_base_of_v<T, C> || std::is_same_v<T, C>, "To<C>: C must derive from the bound type");
        binding_->concrete = typeid(C);
        binding_->concreteName = detail::TypeNameOf<C>();
        binding_->cast = [](void* p) -> void* { return static_cast<T*>(static_cast<C*>(p)); };
        Binding* b = binding_.get();
        setSource_ = [b](BindingSource s, std::string path) { detail::SetSource<C>(*b, s, std::move(path)); };
        setSource_(detail::DefaultSource<C>(), {});
        return *this;
    }
    BindingBuilder& FromNew() { return From(BindingSource::New); }
    BindingBuilder& FromNewComponentOnNewObject() { return From(BindingSource::NewComponentOnNewObject); }
    BindingBuilder& FromTemplate(std::string resourcePath) { return From(BindingSource::Template, std::move(resourcePath)); }
    BindingBuilder& FromResource(std::string resourcePath) { return From(BindingSource::Resource, std::move(resourcePath)); }
    /// An engine object (held weakly) or a plain object the caller keeps alive.
    template <typename C>
    BindingBuilder& FromInstance(C* instance) {
        To<C>();
        binding_->source = BindingSource::Instance;
        Made m = detail::MadeFrom(instance);
        binding_->create = [m](DiContainer&, const Binding& self) {
            if (m.isObject && !ObjectTable::IsLive(m.handle)) {
                detail::ReportInjectionError("the bound instance of '" + self.concreteName + "' was destroyed");
                return Made{};
            }
            return m;
        };
        binding_->inject = [](DiContainer&, Made&) {};
        return *this;
    }
    template <typename C>
    BindingBuilder& FromInstance(std::shared_ptr<C> instance) {
        To<C>();
        binding_->source = BindingSource::Instance;
        Made m = detail::MadeFrom(std::move(instance));
        binding_->create = [m](DiContainer&, const Binding&) { return m; };
        binding_->inject = [](DiContainer&, Made&) {};
        return *this;
    }

    void AsSingle() { Finish(Lifetime::Single); }
    void AsTransient() { Finish(Lifetime::Transient); }

private:
    BindingBuilder& From(BindingSource s, std::string path = {}) {
        setSource_(s, std::move(path));
        return *this;
    }
    void Finish(Lifetime lifetime) {
        if (!binding_) return;
        binding_->lifetime = lifetime;
        container_.AddBinding(std::move(binding_));
    }

    DiContainer& container_;
    std::unique_ptr<Binding> binding_;
    std::function<void(BindingSource, std::string)> setSource_;
};

template <typename T, typename F>
class FactoryBuilder {
    static_assert(std::is_base_of_v<Factory<T>, F>, "a factory derives from engine::Factory<T>");

public:
    explicit FactoryBuilder(DiContainer& c) : container_(c) {}
    FactoryBuilder(FactoryBuilder&&) = delete;  // made in place by BindFactory()
    ~FactoryBuilder() {
        if (!done_) Finish(detail::DefaultSource<T>(), {});
    }
    FactoryBuilder& WithId(std::string id) {
        id_ = std::move(id);
        return *this;
    }
    void FromNew() { Finish(BindingSource::New, {}); }
    void FromNewComponentOnNewObject() { Finish(BindingSource::NewComponentOnNewObject, {}); }
    /// A new copy of the template per Create().
    void FromTemplate(std::string resourcePath) { Finish(BindingSource::Template, std::move(resourcePath)); }

private:
    void Finish(BindingSource source, std::string path) {
        done_ = true;
        // The product: a transient binding that only the factory reaches.
        auto product = std::make_unique<Binding>();
        product->type = typeid(T);
        product->concrete = typeid(T);
        product->typeName = product->concreteName = detail::TypeNameOf<T>();
        product->lifetime = Lifetime::Transient;
        product->cast = [](void* p) { return p; };
        detail::SetSource<T>(*product, source, std::move(path));
        const Binding* made = &container_.AddBinding(std::move(product), false);

        auto factory = std::make_unique<Binding>();
        factory->type = factory->concrete = typeid(F);
        factory->typeName = factory->concreteName = detail::TypeNameOf<F>();
        factory->id = id_;
        factory->lifetime = Lifetime::Single;
        factory->source = BindingSource::New;
        factory->path = made->path;
        factory->cast = [](void* p) { return p; };
        DiContainer* owner = &container_;
        std::weak_ptr<const void> alive = container_.Liveness();
        factory->create = [made, owner, alive](DiContainer&, const Binding&) {
            auto f = std::make_shared<F>();
            f->make_ = [made, owner, alive]() -> Made {
                if (alive.expired()) {
                    detail::ReportInjectionError("the factory of '" + detail::TypeNameOf<T>() +
                                                 "' outlived its container");
                    return {};
                }
                return owner->Serve(*made);
            };
            return detail::MadeFrom(std::shared_ptr<F>(std::move(f)));
        };
        factory->inject = [](DiContainer&, Made&) {};
        container_.AddBinding(std::move(factory));
    }

    DiContainer& container_;
    std::string id_;
    bool done_ = false;
};

}  // namespace engine
