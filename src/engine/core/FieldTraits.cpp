/*
 * Reads and writes field values that need more than plain JSON: colours, assets and references
 * between objects. WriteRef stores a reference as a path where the save context knows one, and
 * otherwise as a handle. ReadRef resolves handles at once but defers paths, which ResolveFixups
 * looks up later. LoadContext carries the current object, component and field throughout, so that
 * a failure can say where it happened.
 */
#include "engine/core/FieldTraits.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::string LoadContext::Where() const {
    std::string w = file_ + ": object '" + (objectPath.empty() ? std::string("(root)") : objectPath) + "'";
    if (!component.empty()) w += ", component " + component;
    if (!field.empty()) w += ", field '" + field + "'";
    return w;
}

// Does not return, and callers rely on that: ReadRef dereferences its optionals straight after a
// failed check.
void LoadContext::Fail(const std::string& what) const { throw ContentError(Where() + ": " + what); }

void LoadContext::ResolveFixups() {
    // Fixups may be added while resolving (none are today); index loop stays valid.
    for (size_t i = 0; i < fixups_.size(); ++i) {
        // The callable and its location are taken out of the list before the run, because a fixup
        // added meanwhile may move the list's storage.
        auto run = std::move(fixups_[i].run);
        std::string where = fixups_[i].where;
        // ReadRef joins object path, component and field with the 0x1f character. Splitting them
        // back restores the context of the field that held the reference, so an error raised now
        // names that field and not the last one read.
        size_t a = where.find('\x1f'), b = where.find('\x1f', a + 1);
        objectPath = where.substr(0, a);
        component = where.substr(a + 1, b - a - 1);
        field = where.substr(b + 1);
        run(*this);
    }
    fixups_.clear();
    objectPath.clear();
    component.clear();
    field.clear();
}

namespace detail {

void FieldFail(LoadContext& ctx, const char* expected, const Json& got) {
    ctx.Fail(std::string("expected ") + expected + ", found " + JsonExcerpt(got));
}

Color ParseHexColor(const std::string& s, LoadContext& ctx) {
    auto hex = [&](size_t at) -> float {
        int v = 0;
        for (size_t i = at; i < at + 2; ++i) {
            char c = s[i];
            int d = (c >= '0' && c <= '9') ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) ctx.Fail("'" + s + "' is not a colour (#RRGGBB or #RRGGBBAA)");
            // Two digits build one byte: "80" gives 8 * 16 + 0 = 128, which returns as about
            // 0.502.
            v = v * 16 + d;
        }
        return static_cast<float>(v) / 255.f;
    };
    // The length is checked first because `hex` indexes the string without a bounds check; with 7
    // characters alpha is 1.
    if (s.size() != 7 && s.size() != 9) ctx.Fail("'" + s + "' is not a colour (#RRGGBB or #RRGGBBAA)");
    if (s[0] != '#') ctx.Fail("'" + s + "' is not a colour (#RRGGBB or #RRGGBBAA)");
    return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.f};
}

const SceneObject* OwnerOf(const Object* o) {
    if (!o) return nullptr;
    if (auto* so = dynamic_cast<const SceneObject*>(o)) return so;
    if (auto* c = dynamic_cast<const Component*>(o)) return &c->Owner();
    return nullptr;
}

Json WriteRef(const Object* target, const SceneObject* owner, SaveContext& ctx) {
    // A target that is neither a scene object nor a component has no owner from OwnerOf, and is
    // written as null.
    if (!target || !owner) return nullptr;
    std::optional<std::string> path = ctx.pathOf ? ctx.pathOf(owner) : std::nullopt;
    if (!path) return Json{{"handle", {target->Handle().slot, target->Handle().generation}}};
    Json j{{"ref", *path}};
    if (auto* c = dynamic_cast<const Component*>(target)) {
        j["type"] = std::string(c->TypeName());
        // Counts the earlier components of exactly the same type. The key is left out for 0, which
        // is also what ReadRef takes when it is absent.
        int index = 0;
        for (size_t i = 0; i < owner->ComponentCount(); ++i) {
            Component* other = owner->ComponentAt(i);
            if (other == c) break;
            if (&other->Type() == &c->Type()) ++index;
        }
        if (index > 0) j["index"] = index;
    }
    return j;
}

void ReadRef(const Json& j, LoadContext& ctx, std::function<void(Object*)> assign) {
    // Null returns without calling `assign`, so the field keeps the value it had.
    if (j.is_null()) return;
    if (j.is_object() && j.contains("handle")) {
        if (!ctx.allowHandles) ctx.Fail("object handles are only valid in runtime copies");
        const Json& h = j["handle"];
        std::optional<uint32_t> slot = h.is_array() && h.size() == 2 ? JsonInteger<uint32_t>(h[0]) : std::nullopt;
        // Parsed only if the slot was valid, so the one check on `generation` covers both numbers.
        std::optional<uint32_t> generation = slot ? JsonInteger<uint32_t>(h[1]) : std::nullopt;
        if (!generation) FieldFail(ctx, "a handle [slot, generation]", h);
        Object* o = ObjectTable::Resolve({*slot, *generation});
        // A handle that no longer resolves is not an error; the field is simply left as it was.
        if (o) assign(o);
        return;
    }
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
        FieldFail(ctx, "null or {\"ref\": \"Child/Path\"}", j);
    for (auto& [k, v] : j.items())
        if (k != "ref" && k != "type" && k != "index") ctx.Fail("unknown key '" + k + "' in a reference");
    std::string path = j["ref"].get<std::string>();
    if (j.contains("type") && !j["type"].is_string()) FieldFail(ctx, "a component type name", j["type"]);
    std::string type = j.contains("type") ? j["type"].get<std::string>() : "";
    std::optional<int> readIndex = j.contains("index") ? JsonInteger<int>(j["index"]) : 0;
    // This can fail only when the key is present, as a missing one reads as 0, so j["index"]
    // exists here.
    if (!readIndex || *readIndex < 0) FieldFail(ctx, "a component index from 0", j["index"]);
    int index = *readIndex;
    // The path may name an object that comes later in the file, so the lookup waits. The strings
    // are captured by value because they must outlive this call.
    ctx.Defer(
        [path, type, index, assign = std::move(assign)](LoadContext& c) {
            SceneObject* o = c.resolvePath ? c.resolvePath(path) : nullptr;
            if (!o) c.Fail("the reference '" + path + "' names no object of this file");
            if (type.empty()) {
                assign(o);
                return;
            }
            const TypeInfo* t = TypeRegistry::Find(type);
            if (!t) c.Fail("the reference names an unknown type '" + type + "'");
            int seen = 0;
            for (size_t i = 0; i < o->ComponentCount(); ++i) {
                Component* comp = o->ComponentAt(i);
                // `seen` advances only on a matching type, derived types included: index 1 picks
                // the second match, whatever other components lie between.
                if (comp->Type().IsA(*t) && seen++ == index) {
                    assign(comp);
                    return;
                }
            }
            c.Fail("the object '" + path + "' has no component " + type);
        },
        ctx.objectPath + '\x1f' + ctx.component + '\x1f' + ctx.field);
}

Asset* LoadAssetForField(const std::string& path, LoadContext& ctx) {
    Asset* a = Resources::Load(path);
    if (!a) ctx.Fail("no resource at '" + path + "'");
    return a;
}

}  // namespace detail
}  // namespace engine
