/*
 * Builds scene objects from JSON and writes them back to it. BuildTree creates or expands an
 * object and hands it to Apply, which sets its keys and recurses into components and children.
 * Objects stay marked as building until the tree is complete, references are resolved through the
 * context's resolvePath, the injector has run and Wake is called, in that order. Scenes, templates
 * and copies all take this route; Clone writes the original to JSON first. Content errors are
 * thrown as ContentError, and a half-built tree is discarded before anyone sees it.
 */
#include "engine/core/ObjectBuilder.h"

#include <fstream>
#include <sstream>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/core/Json.h"
#include "engine/core/FieldTraits.h"

namespace engine {

namespace {
// Ends the recursion when a template contains itself, directly or through others.
constexpr int kMaxTemplateDepth = 24;
thread_local int templateDepth = 0;
/// Objects nest at most this deep (through templates too): far beyond any layout, and the walk
/// over a hostile file stops with an error instead of running out of stack.
constexpr int kMaxObjectDepth = 64;
thread_local int objectDepth = 0;
// Lowers the counter on exceptions too; otherwise one failed load would leave less depth for the
// next.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

// The root of a template or copy has an empty path, so its children's paths start with their own
// names, without a leading slash.
std::string ChildPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// The first part names a root and the rest is looked up below it: "A/B/C" finds root "A", then
// "B/C". Without a slash the whole text is the root's name.
SceneObject* ResolveInScene(Scene& scene, std::string_view path) {
    size_t slash = path.find('/');
    SceneObject* root = scene.FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->FindPath(path.substr(slash + 1));
}
}  // namespace

std::optional<Json> ObjectBuilder::ReadSceneFile(const std::string& name) {
    auto file = Paths::ScenesRoot() / (name + ".json");
    std::error_code ec;
    // The error_code overload reports a bad path as false instead of throwing, so it ends in the
    // same logged error as a missing scene.
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("LoadScene: no scene named '" + name + "' (" + file.string() + ")");
        return std::nullopt;
    }
    return ReadJsonFile(file, JsonKind::Content);
}

// Returns an object that is attached but not yet awake; the caller still has to resolve the
// fixups, inject and wake it. With a "template" key, the template's own tree is built first and j
// is then laid over it; otherwise a new object is made. The code after each check relies on
// ctx.Fail not returning.
SceneObject* ObjectBuilder::BuildTree(const Json& j, SceneObject* parent, Scene* scene, LoadContext& ctx,
                                      const std::string& path) {
    if (!j.is_object()) ctx.Fail("an object must be a JSON object");
    if (objectDepth >= kMaxObjectDepth) {
        ctx.objectPath = path;
        ctx.Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    }
    // Counted per call, so an object that uses a template takes two levels: one for itself and one
    // for the template's root.
    DepthGuard nesting(objectDepth);
    SceneObject* o = nullptr;
    if (j.contains("template")) {
        if (!j["template"].is_string()) ctx.Fail("\"template\" must be a resource path");
        std::string tplPath = j["template"].get<std::string>();
        Template* tpl = Resources::LoadTemplate(tplPath);
        if (!tpl) ctx.Fail("no template at '" + tplPath + "'");
        if (templateDepth >= kMaxTemplateDepth) ctx.Fail("templates nest too deep (a template contains itself?)");
        try {
            {
                // Covers the template's own document only; the overrides below count at the outer
                // depth.
                DepthGuard depth(templateDepth);
                // A separate context makes errors name the template's file and resolves its
                // references from the template's root, before an override can rename anything.
                LoadContext inner(tpl->File());
                o = BuildTree(tpl->Document(), parent, scene, inner, "");
                inner.resolvePath = [o](std::string_view p) { return o->FindPath(p); };
                inner.ResolveFixups();
            }
            Apply(j, *o, ctx, path, true);
        } catch (...) {
            // If the inner BuildTree threw, o is still null and Discard does nothing, as that call
            // has already removed its own object.
            Discard(o);  // nothing half-built stays behind
            throw;
        }
    } else {
        std::string name = "New Object";
        if (j.contains("name")) {
            if (!j["name"].is_string()) ctx.Fail("\"name\" must be a text");
            name = j["name"].get<std::string>();
        }
        auto owned = std::make_unique<SceneObject>(SceneObject::Key{}, name);
        // Taken before the move below, which leaves owned empty.
        o = owned.get();
        // Set before the object is attached; Wake clears it once the whole tree stands.
        o->building_ = true;
        // A child is attached through its parent, so the scene is passed for roots only.
        o->AttachTo(parent, parent ? nullptr : scene, std::move(owned));
        try {
            Apply(j, *o, ctx, path, false);
        } catch (...) {
            Discard(o);  // nothing half-built stays behind
            throw;
        }
    }
    return o;
}

// Lays the keys of j over an existing object; whatever j does not mention keeps its value, which
// is how template overrides work. With fromTemplate set, components and children are matched with
// the ones already there before new ones are added.
void ObjectBuilder::Apply(const Json& j, SceneObject& o, LoadContext& ctx, const std::string& path,
                          bool fromTemplate) {
    ctx.objectPath = path;
    ctx.component.clear();
    ctx.field.clear();
    for (auto& [key, value] : j.items()) {
        // Components and children change the context while they are read, so it is set back for
        // every key; an error then names the right object.
        ctx.objectPath = path;
        ctx.component.clear();
        ctx.field.clear();
        if (key == "name") {
            if (!value.is_string()) ctx.Fail("\"name\" must be a text");
            o.SetName(value.get<std::string>());
        } else if (key == "active") {
            if (!value.is_boolean()) ctx.Fail("\"active\" must be true or false");
            // Stored directly; the effect on the tree comes when Wake calls RefreshActive.
            o.activeSelf_ = value.get<bool>();
        } else if (key == "tag") {
            if (!value.is_string()) ctx.Fail("\"tag\" must be a text");
            o.tag_ = value.get<std::string>();
        } else if (key == "layer") {
            std::optional<int> layer = JsonInteger<int>(value);
            // The integer check refuses 3.0 as well as text, and JsonInteger gives no value for a
            // number it cannot turn into an int.
            if (!value.is_number_integer() || !layer || *layer < 0 || *layer > 31)
                ctx.Fail("\"layer\" must be a whole number from 0 to 31");
            o.layer_ = *layer;
        } else if (key == "transform") {
            ApplyTransform(value, o, ctx);
        } else if (key == "template") {
            // handled by BuildTree
        } else if (key == "components") {
            if (!value.is_array()) ctx.Fail("\"components\" must be a list");
            ApplyComponents(value, o, ctx, fromTemplate);
        } else if (key == "children") {
            if (!value.is_array()) ctx.Fail("\"children\" must be a list");
            // Children already claimed by an entry of this list. If the template has two children
            // named "Slot", the first "Slot" entry changes the first and the second entry the
            // second.
            std::vector<SceneObject*> merged;
            for (const Json& child : value) {
                if (!child.is_object()) ctx.Fail("a child must be a JSON object");
                std::string name = child.contains("name") && child["name"].is_string()
                                       ? child["name"].get<std::string>()
                                       : "New Object";
                SceneObject* existing = nullptr;
                // An entry with its own "template" is always a new child, even if the name
                // matches.
                if (fromTemplate && !child.contains("template"))
                    for (auto& c : o.children_)
                        if (c->Name() == name && std::find(merged.begin(), merged.end(), c.get()) == merged.end()) {
                            existing = c.get();
                            break;
                        }
                std::string childPath = ChildPath(path, name);
                if (existing) {
                    merged.push_back(existing);
                    Apply(child, *existing, ctx, childPath, true);
                } else {
                    // No scene is given, because the parent decides where the child goes.
                    BuildTree(child, &o, nullptr, ctx, childPath);
                }
            }
        } else {
            ctx.Fail("unknown key '" + key + "' (expected name, active, tag, layer, transform, template, "
                     "components or children)");
        }
    }
}

void ObjectBuilder::ApplyTransform(const Json& j, SceneObject& o, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("\"transform\" must be an object");
    Transform& t = o.GetTransform();
    std::string saved = ctx.field;
    for (auto& [key, value] : j.items()) {
        // Set before the value is read, so an error names "transform.position" and not just the
        // object.
        ctx.field = "transform." + key;
        if (key == "position") {
            Vector3 p;
            FieldTraits<Vector3>::Read(value, p, ctx);
            t.SetLocalPosition(p);
        } else if (key == "rotation") {
            Quaternion q;
            FieldTraits<Quaternion>::Read(value, q, ctx);
            t.SetLocalRotation(q);
        } else if (key == "scale") {
            Vector3 s;
            // A single number scales evenly: 2 gives (2, 2, 2).
            if (value.is_number()) s = Vector3::One() * value.get<float>();
            else FieldTraits<Vector3>::Read(value, s, ctx);
            // A scale of two numbers leaves depth alone: [2, 3] becomes (2, 3, 1), since a z of 0
            // would flatten the object.
            if (value.is_array() && value.size() == 2) s.z = 1;
            t.SetLocalScale(s);
        } else {
            ctx.Fail("unknown key (expected position, rotation or scale)");
        }
    }
    ctx.field = saved;
}

// Adds components, or with merge set first looks for one of exactly the same type that no earlier
// entry has claimed. Two entries of one type therefore change the first and second such component,
// and a third entry adds a new one.
void ObjectBuilder::ApplyComponents(const Json& list, SceneObject& o, LoadContext& ctx, bool merge) {
    std::vector<Component*> merged;
    for (const Json& cj : list) {
        ctx.component.clear();
        ctx.field.clear();
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            ctx.Fail("a component must be an object with a \"type\"");
        std::string typeName = cj["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) ctx.Fail("unknown component type '" + typeName + "'");
        // The static_cast below depends on this check.
        if (!type->IsComponent()) ctx.Fail("'" + typeName + "' is not a component type");
        Component* target = nullptr;
        if (merge)
            for (auto& c : o.components_)
                if (&c->Type() == type && std::find(merged.begin(), merged.end(), c.get()) == merged.end()) {
                    target = c.get();
                    break;
                }
        if (!target) {
            // A type without a factory can still be merged into, but not created.
            if (!type->factory) ctx.Fail("'" + typeName + "' is abstract and cannot be added");
            std::unique_ptr<Object> made = type->factory();
            // The factory returns an Object pointer; ownership moves straight into a Component
            // pointer, so nothing leaks if Attach throws.
            target = o.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        }
        // New components are recorded too, or the next entry of the same type would overwrite this
        // one.
        merged.push_back(target);
        ctx.component = typeName;
        ReadFields(cj, *target, ctx, true);
    }
    ctx.component.clear();
}

// Looks up each key among the type's registered fields and lets the field's own reader store the
// value. A misspelt key is an error rather than being ignored.
void ObjectBuilder::ReadFields(const Json& j, Object& target, LoadContext& ctx, bool isComponent) {
    const TypeInfo& type = target.Type();
    for (auto& [key, value] : j.items()) {
        // Already used by ApplyComponents to find the type.
        if (key == "type") continue;
        ctx.field = key;
        // "enabled" belongs to the component itself and is not looked up among the registered
        // fields, hence the separate case.
        if (isComponent && key == "enabled") {
            if (!value.is_boolean()) ctx.Fail("expected true or false");
            static_cast<Component&>(target).enabled_ = value.get<bool>();
            continue;
        }
        const FieldInfo* field = type.FindField(key);
        if (!field) ctx.Fail("unknown field of " + type.name);
        field->read(target, value, ctx);
    }
    ctx.field.clear();
}

// Clears the mark on the whole tree before activating any of it, so an object that reacts to
// waking does not meet a relative still marked as building.
void ObjectBuilder::Wake(SceneObject& root) {
    root.Walk([](SceneObject& o) { o.building_ = false; });
    root.RefreshActive();
}

// Accepts null, so error paths can call it before a root exists. Removal has to be immediate: the
// loops that empty a scene run until RootCount is 0.
void ObjectBuilder::Discard(SceneObject* root) {
    if (root) World::Current().DestroyImmediate(root);
}

// Returns false after logging the error and removing every root, so a scene is never left half
// filled. On success the objects are still asleep until WakeScene runs.
bool ObjectBuilder::BuildScene(const Json& document, Scene& scene) {
    std::string file = (Paths::ScenesRoot() / (scene.Name() + ".json")).string();
    LoadContext ctx(file);
    ctx.resolvePath = [&scene](std::string_view p) { return ResolveInScene(scene, p); };
    try {
        if (!document.is_object()) ctx.Fail("a scene must be an object with \"objects\"");
        for (auto& [key, value] : document.items())
            if (key != "objects" && key != "name") ctx.Fail("unknown key '" + key + "' in a scene");
        if (document.contains("objects")) {
            const Json& objects = document["objects"];
            if (!objects.is_array()) ctx.Fail("\"objects\" must be a list");
            for (const Json& o : objects) {
                std::string name = o.is_object() && o.contains("name") && o["name"].is_string()
                                       ? o["name"].get<std::string>()
                                       : "New Object";
                // Paths start with the root's name here, the same form ResolveInScene takes apart.
                BuildTree(o, nullptr, &scene, ctx, name);
            }
        }
        // Runs after the last object, so a reference may point to a root that comes later in the
        // list.
        ctx.ResolveFixups();
    } catch (const ContentError& e) {
        Log::Error(e.what());
        while (scene.RootCount()) Discard(scene.Root(scene.RootCount() - 1));
        return false;
    }
    return true;
}

void ObjectBuilder::WakeScene(Scene& scene) {
    // Injection comes first, so that code run on waking finds its dependencies in place.
    if (Injector* injector = World::Current().GetInjector()) injector->InjectScene(scene);
    // Roots may be destroyed or re-parented while they wake: walk a snapshot.
    std::vector<Ref<SceneObject>> roots;
    // A Ref reads empty once its root is destroyed, and the loop below then skips it. Roots added
    // during waking are not in this list.
    for (size_t i = 0; i < scene.RootCount(); ++i) roots.emplace_back(scene.Root(i));
    for (auto& r : roots)
        if (r) Wake(*r);
}

// Returns null when the content is wrong, after logging it and removing what was built. Without a
// parent the copy becomes a root of the active scene.
SceneObject* ObjectBuilder::InstantiateTemplate(const Template& source, SceneObject* parent,
                                                const Vector3* position) {
    LoadContext ctx(source.File());
    SceneObject* root = nullptr;
    try {
        root = BuildTree(source.Document(), parent, &World::Current().ActiveScene(), ctx, "");
        ctx.resolvePath = [root](std::string_view p) { return root->FindPath(p); };
        ctx.ResolveFixups();
    } catch (const ContentError& e) {
        Log::Error(e.what());
        Discard(root);
        return nullptr;
    }
    // Placed after the template's own transform and before waking, so code run on waking sees the
    // final position; null keeps the template's position.
    if (position) root->GetTransform().SetPosition(*position);
    if (Injector* injector = World::Current().GetInjector()) injector->InjectInstance(*root);
    Wake(*root);
    return root;
}

// Writes the keys Apply reads, so the result can be built again. Values equal to the defaults of a
// new object are left out, apart from the transform and the registered fields. Template links are
// not kept: the objects a template produced are written out in full.
Json ObjectBuilder::Write(const SceneObject& o, SaveContext& ctx) {
    Json j = Json::object();
    j["name"] = o.Name();
    if (!o.activeSelf_) j["active"] = false;
    if (o.tag_ != "Untagged") j["tag"] = o.tag_;
    if (o.layer_ != 0) j["layer"] = o.layer_;
    const Transform& t = o.GetTransform();
    Json tj = Json::object();
    tj["position"] = FieldTraits<Vector3>::Write(t.LocalPosition(), ctx);
    tj["rotation"] = FieldTraits<Quaternion>::Write(t.LocalRotation(), ctx);
    tj["scale"] = FieldTraits<Vector3>::Write(t.LocalScale(), ctx);
    j["transform"] = std::move(tj);
    Json comps = Json::array();
    for (auto& c : o.components_) {
        // Destroyed components can stay in the list until they are deleted; a copy must not bring
        // them back.
        if (c->destroyed_) continue;
        Json cj = Json::object();
        cj["type"] = c->Type().name;
        if (!c->enabled_) cj["enabled"] = false;
        for (auto& f : c->Type().fields) cj[f.name] = f.write(*c, ctx);
        comps.push_back(std::move(cj));
    }
    if (!comps.empty()) j["components"] = std::move(comps);
    Json children = Json::array();
    for (auto& c : o.children_)
        if (!c->destroyed_) children.push_back(Write(*c, ctx));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

// Writes the original to JSON and builds a new tree from it, so a copy goes through the same
// reading, injection and waking as loaded content. Returns null on a content error.
SceneObject* ObjectBuilder::Clone(SceneObject& original, SceneObject* parent) {
    // Paths by child index ("#0/#2"): sibling names need not be unique.
    SaveContext save;
    save.pathOf = [&original](const SceneObject* target) -> std::optional<std::string> {
        // A target outside the copied tree has no path within it.
        if (!target || !target->IsChildOf(original)) return std::nullopt;
        std::string path;
        for (const SceneObject* o = target; o != &original; o = o->Parent()) {
            int index = 0;  // among live siblings: the copy has no destroyed ones
            for (size_t i = 0; i < o->Parent()->ChildCount(); ++i) {
                const SceneObject* sibling = o->Parent()->Child(i);
                if (sibling == o) break;
                // Write skips destroyed children, so they must not count: if the first of three is
                // destroyed, the third becomes "#1".
                if (!sibling->IsDestroyed()) ++index;
            }
            std::string part = "#" + std::to_string(index);
            // The walk goes from the target up to the original, so each part is put in front.
            path = path.empty() ? part : part + "/" + path;
        }
        return path;
    };
    Json document = Write(original, save);
    // There is no file, so errors name the original object instead.
    LoadContext ctx("copy of " + original.ToString());
    // Set for copies within the running game; the contexts that read files here leave it alone.
    ctx.allowHandles = true;
    SceneObject* root = nullptr;
    try {
        root = BuildTree(document, parent, &World::Current().ActiveScene(), ctx, "");
        ctx.resolvePath = [root](std::string_view p) { return root->FindPath(p); };
        ctx.ResolveFixups();
    } catch (const ContentError& e) {
        Log::Error(e.what());
        Discard(root);
        return nullptr;
    }
    if (Injector* injector = World::Current().GetInjector()) injector->InjectInstance(*root);
    Wake(*root);
    return root;
}

// Looks at the key names only, not at their values. The list must match the keys Apply accepts: a
// key added there but not here would make a valid object tree fail this test.
bool ObjectBuilder::LooksLikeObjectTree(const Json& document) {
    if (!document.is_object() || document.empty()) return false;
    static const char* keys[] = {"name", "active", "tag", "layer", "transform", "template", "components", "children"};
    for (auto& [key, value] : document.items())
        if (std::find(std::begin(keys), std::end(keys), key) == std::end(keys)) return false;
    return true;
}

// Builds the document in a temporary scene and then removes it, so the same checks apply as in a
// real load. Nothing is injected or woken. Unlike BuildScene, it logs nothing itself and passes
// the error on to the caller.
void ObjectBuilder::Validate(const Json& document, const std::string& file, bool isScene) {
    Scene scratch("(validation)", false);
    LoadContext ctx(file);
    try {
        if (isScene) {
            ctx.resolvePath = [&scratch](std::string_view p) { return ResolveInScene(scratch, p); };
            if (!document.is_object()) ctx.Fail("a scene must be an object with \"objects\"");
            for (auto& [key, value] : document.items())
                if (key != "objects" && key != "name") ctx.Fail("unknown key '" + key + "' in a scene");
            if (document.contains("objects"))
                for (const Json& o : document["objects"]) {
                    std::string name = o.is_object() && o.contains("name") && o["name"].is_string()
                                           ? o["name"].get<std::string>()
                                           : "New Object";
                    BuildTree(o, nullptr, &scratch, ctx, name);
                }
        } else {
            SceneObject* root = BuildTree(document, nullptr, &scratch, ctx, "");
            // References in a template start at its root, while those in a scene start at a root's
            // name.
            ctx.resolvePath = [root](std::string_view p) { return root->FindPath(p); };
        }
        // Must run while the temporary objects still exist, because a reference to a missing
        // object shows up only here.
        ctx.ResolveFixups();
    } catch (...) {
        while (scratch.RootCount()) Discard(scratch.Root(scratch.RootCount() - 1));
        throw;
    }
    while (scratch.RootCount()) Discard(scratch.Root(scratch.RootCount() - 1));
}

}  // namespace engine
