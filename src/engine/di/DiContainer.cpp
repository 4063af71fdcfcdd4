/*
 * Turns requests for a type and id into instances and injects components with them.
 * ResolveInstance walks from a container up through its parents to find a binding, and Serve, in
 * the container that holds it, reuses a remembered single or creates and injects a new instance.
 * Creation can request further types, so these calls nest; one chain shared by all containers
 * records them for error texts and cycle detection. Instantiate copies templates, and a second
 * shared stack names the container at work.
 */
#include "engine/di/DiContainer.h"


#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Frame {
    std::string label;
    const Binding* binding;
};
// The requests being served right now, outermost first (the game runs on one thread).
std::vector<Frame>& Chain() {
    static std::vector<Frame> chain;
    return chain;
}
std::vector<DiContainer*>& InstantiatingStack() {
    static std::vector<DiContainer*> stack;
    return stack;
}

// With frames A and B open the text is " (requested by A -> B)"; it is empty when nothing is being
// served.
std::string ChainText() {
    const auto& chain = Chain();
    if (chain.empty()) return {};
    std::string s = " (requested by ";
    for (size_t i = 0; i < chain.size(); ++i) {
        if (i) s += " -> ";
        s += chain[i].label;
    }
    return s + ")";
}

std::string SourceText(const Binding& b) {
    switch (b.source) {
        case BindingSource::New: return "new";
        case BindingSource::Instance: return "instance";
        case BindingSource::NewComponentOnNewObject: return "new object";
        case BindingSource::Template: return "template '" + b.path + "'";
        case BindingSource::Resource: return "resource '" + b.path + "'";
    }
    return {};
}

// While a container instantiates a template and no world injector is set, it injects the copy.
class ContainerInjector : public Injector {
public:
    explicit ContainerInjector(DiContainer& c) : container_(c) {}
    void InjectScene(Scene&) override {}
    void InjectInstance(SceneObject& root) override { container_.InjectTree(root); }

private:
    DiContainer& container_;
};

}  // namespace

// ---- registry ----

namespace {
std::unordered_map<std::type_index, InjectionRegistry::Entry>& Registry() {
    static std::unordered_map<std::type_index, InjectionRegistry::Entry> registry;
    return registry;
}
}  // namespace

void InjectionRegistry::Add(std::type_index type, Entry entry) { Registry()[type] = std::move(entry); }

const InjectionRegistry::Entry* InjectionRegistry::Find(std::type_index type) {
    auto& r = Registry();
    auto it = r.find(type);
    // Elements of an unordered_map keep their address when it grows, so the pointer survives later
    // calls of Add.
    return it == r.end() ? nullptr : &it->second;
}

namespace detail {

void ReportInjectionError(const std::string& what) { Log::Error("Injection: " + what + ChainText()); }

std::string ShortName(const std::string& typeName) {
    size_t colon = typeName.rfind("::");
    return colon == std::string::npos ? typeName : typeName.substr(colon + 2);
}

Component* NewComponentHost(DiContainer& c, const std::string& name, const std::function<Component*(SceneObject&)>& add) {
    SceneObject* o = SceneObject::Create(name);
    o->SetActive(false);  // nothing wakes before its injection
    Component* comp = add(*o);
    if (c.IsPersistent()) World::Current().MarkPersistent(*o);
    return comp;
}

void WakeHost(const Made& m) {
    // A component destroyed since it was made no longer resolves, and nothing is woken. The cast
    // requires a handle that names a component.
    if (Object* o = ObjectTable::Resolve(m.handle)) static_cast<Component*>(o)->Owner().SetActive(true);
}

Object* FromTemplateCopy(DiContainer& c, const std::string& path, const std::function<Object*(SceneObject&)>& find,
                         const std::string& typeName) {
    SceneObject* root = c.Instantiate(path);
    if (!root) return nullptr;
    Object* found = find(*root);
    if (!found) {
        ReportInjectionError("the template '" + path + "' has no '" + typeName + "'");
        // The copy is already in the world, so a failed search has to remove it; the deletion
        // waits for the end of the frame.
        World::Current().Destroy(root);
    }
    return found;
}

Asset* LoadResource(const std::string& path, const std::string& typeName) {
    Asset* a = Resources::Load(path);
    if (!a) ReportInjectionError("no resource '" + path + "' for '" + typeName + "'");
    return a;
}

}  // namespace detail

// ---- bindings ----

std::string Binding::Describe() const {
    std::string s = typeName;
    if (concreteName != typeName) s += " as " + concreteName;
    if (!id.empty()) s += " (id \"" + id + "\")";
    return s + " from " + SourceText(*this);
}

DiContainer::DiContainer(DiContainer* parent, bool persistent) : parent_(parent), persistent_(persistent) {}

DiContainer::~DiContainer() = default;

Binding& DiContainer::AddBinding(std::unique_ptr<Binding> binding, bool visible) {
    Binding& b = *binding;
    if (b.lifetime == Lifetime::Single && visible)
        for (auto& other : bindings_)
            if (other->lifetime == Lifetime::Single && other->concrete == b.concrete && other->id == b.id &&
                (other->source != b.source || other->path != b.path))
                Log::Warning("Injection: '" + b.concreteName + "' is bound as a single from two sources (" +
                             SourceText(*other) + ", " + SourceText(b) + "); the first one made is shared");
    bindings_.push_back(std::move(binding));
    // A binding that is not visible is owned here but has no key, so lookups by type never reach
    // it and Bindings leaves it out.
    if (visible) byKey_[{b.type, b.id}].push_back(&b);
    return b;
}

void DiContainer::PushFrame(std::string label, const Binding* binding) { Chain().push_back({std::move(label), binding}); }
void DiContainer::PopFrame() { Chain().pop_back(); }

DiContainer* DiContainer::Instantiating() {
    auto& s = InstantiatingStack();
    return s.empty() ? nullptr : s.back();
}

const Binding* DiContainer::FindBinding(std::type_index type, std::string_view id, bool withParents) const {
    for (const DiContainer* c = this; c; c = withParents ? c->parent_ : nullptr) {
        auto it = c->byKey_.find(std::pair<std::type_index, std::string>{type, std::string(id)});
        if (it != c->byKey_.end() && !it->second.empty()) return it->second.front();
    }
    return nullptr;
}

Made DiContainer::Serve(const Binding& b) {
    // Singles are remembered by concrete type and id, not by requested type, so two interfaces
    // bound to one class with the same id share one instance.
    const std::pair<std::type_index, std::string> key{b.concrete, b.id};
    if (b.lifetime == Lifetime::Single) {
        auto it = singles_.find(key);
        if (it != singles_.end()) {
            if (!it->second.isObject || ObjectTable::IsLive(it->second.handle)) return it->second;
            Log::Warning("Injection: the single '" + b.concreteName + "' was destroyed; making a new one");
            singles_.erase(it);
        }
    }
    // Checked after the lookup of singles, so a single that is already created can be requested
    // again while its own injection runs. If creating A needs B and creating B needs A, the chain
    // holds A and B when A is requested the second time, and that request gets an empty result.
    for (const Frame& f : Chain())
        if (f.binding == &b) {
            detail::ReportInjectionError("a cycle: '" + b.concreteName + "' needs itself");
            return {};
        }
    detail::ScopedFrame frame(b.concreteName == b.typeName ? b.typeName : b.typeName + " as " + b.concreteName, &b);
    Made m = b.create(*this, b);
    if (m.concrete) {
        // Recorded before inject: when the injection methods of two singles need each other, the
        // second finds the first here instead of reporting a cycle. For other lifetimes the
        // container keeps the owner, so the instance outlives this call.
        if (b.lifetime == Lifetime::Single) singles_[key] = m;
        else if (m.owner) keep_.push_back(m.owner);
        b.inject(*this, m);
    }
    return m;
}

std::vector<const Binding*> DiContainer::Bindings() const {
    std::vector<const Binding*> out;
    out.reserve(bindings_.size());
    for (const auto& b : bindings_) {
        auto it = byKey_.find(std::pair<std::type_index, std::string>{b->type, b->id});
        if (it != byKey_.end() && std::find(it->second.begin(), it->second.end(), b.get()) != it->second.end())
            out.push_back(b.get());
    }
    return out;
}

bool DiContainer::IsMade(const Binding& b) const {
    return b.lifetime == Lifetime::Single && singles_.count({b.concrete, b.id}) > 0;
}

Instance DiContainer::ResolveInstance(std::type_index type, std::string_view id, const std::string& typeName,
                                      bool report) {
    // The nearest container with a binding wins, so a scene's binding hides the project's for the
    // same type and id. Two bindings in one container fail the request without trying the parent,
    // and are reported even when report is false.
    for (DiContainer* c = this; c; c = c->parent_) {
        auto it = c->byKey_.find(std::pair<std::type_index, std::string>{type, std::string(id)});
        if (it == c->byKey_.end() || it->second.empty()) continue;
        if (it->second.size() > 1) {
            detail::ReportInjectionError("'" + typeName + "' is bound " + std::to_string(it->second.size()) +
                                         " times; a request needs exactly one");
            return {};
        }
        const Binding& b = *it->second.front();
        // Served by the container that holds the binding: a project binding requested from a scene
        // is created and injected with the project container, and its single is remembered there,
        // beyond the scene's life.
        Made m = c->Serve(b);
        if (!m.concrete) return {};
        Instance i;
        i.ptr = b.cast(m.concrete);
        i.owner = m.owner;
        i.handle = m.handle;
        i.isObject = m.isObject;
        i.inScene = m.inScene;
        return i;
    }
    if (report)
        detail::ReportInjectionError("no binding for '" + typeName + "'" +
                                     (id.empty() ? std::string() : " with id \"" + std::string(id) + "\""));
    return {};
}

// ---- injection ----

bool DiContainer::InjectComponent(Component& component) {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* t = &component.Type(); t; t = t->base) types.push_back(t);
    bool ok = true;
    // The list runs from the component's own type up to its root base, so walking it backwards
    // injects base classes first and derived methods can rely on them.
    for (size_t i = types.size(); i-- > 0;) {
        const InjectionRegistry::Entry* e = InjectionRegistry::Find(types[i]->cppType);
        if (!e) continue;
        detail::ScopedFrame frame(e->label + " on '" + component.Owner().Name() + "'");
        // The call stands left of && so that it runs even after an earlier failure. The pointer is
        // converted to Object before void, so an entry receives the address of the Object part.
        ok = e->inject(static_cast<void*>(static_cast<Object*>(&component)), *this) && ok;
        if (component.IsDestroyed()) break;
    }
    return ok;
}

bool DiContainer::InjectTree(SceneObject& root) {
    // A snapshot: an injection method may add, move or destroy objects.
    std::vector<Ref<Component>> components;
    root.Walk([&components](SceneObject& o) {
        for (size_t i = 0; i < o.ComponentCount(); ++i) components.emplace_back(o.ComponentAt(i));
    });
    bool ok = true;
    // Refs to components destroyed along the way read empty and are skipped; components added
    // during the pass are not in the snapshot.
    for (auto& c : components)
        if (c) ok = InjectComponent(*c) && ok;
    return ok;
}

SceneObject* DiContainer::Instantiate(std::string_view resourcePath, SceneObject* parent) {
    Template* t = Resources::LoadTemplate(resourcePath);
    if (!t) {
        detail::ReportInjectionError("no template '" + std::string(resourcePath) + "'");
        return nullptr;
    }
    World& world = World::Current();
    ContainerInjector own(*this);
    // Undone on the way out, also when a woken component throws: nothing may keep pointing at
    // this container, or at `own`, after the call.
    InstantiatingStack().push_back(this);
    struct Borrow {
        World& world;
        bool injector;
        ~Borrow() {
            InstantiatingStack().pop_back();
            if (injector) world.SetInjector(nullptr);
        }
    } borrow{world, world.GetInjector() == nullptr};
    if (borrow.injector) world.SetInjector(&own);
    SceneObject* root = engine::Instantiate(*t, parent);
    // MarkPersistent works on the root, so marking a copy placed under a parent would keep the
    // parent's whole tree across scene loads.
    if (root && persistent_ && !parent) world.MarkPersistent(*root);
    return root;
}

void DiContainer::RunInitializables() {
    // Looks only in this container and only under the empty id; bindings of a parent are not run
    // from here.
    auto it = byKey_.find(std::pair<std::type_index, std::string>{typeid(Initializable), std::string()});
    if (it == byKey_.end()) return;
    // A copy, because serving or initialising may add bindings and move the stored vector's
    // elements; those added meanwhile are not run by this loop.
    std::vector<Binding*> bindings = it->second;
    std::vector<Initializable*> done;
    for (Binding* b : bindings) {
        Made m = Serve(*b);
        if (!m.concrete) continue;
        auto* p = static_cast<Initializable*>(b->cast(m.concrete));
        // A single bound twice to Initializable is served as the same pointer both times and is
        // initialised once.
        if (std::find(done.begin(), done.end(), p) != done.end()) continue;
        done.push_back(p);
        Guarded(CallbackOwner::Of({}, &typeid(*p)), "Initialize", [p] { p->Initialize(); });
    }
}

}  // namespace engine
