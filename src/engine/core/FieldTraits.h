#pragma once
// How each kind of designer field reads from and writes to JSON. Other modules add their own
// kinds by specialising FieldTraits<T> (curves, sprites, sounds, ...).
//
// Shapes: numbers and booleans as themselves; enums by name (or number); Vector2/3 as [x, y(, z)];
// Color as [r, g, b(, a)] in 0-1 or "#RRGGBB(AA)"; Quaternion as Euler degrees [x, y, z];
// lists as arrays; string maps as objects; reflected structs as objects of their fields;
// Ref<T> as null or {"ref": "Child/Path"} (optionally "type" to pick a component);
// settings assets and templates as their resource path.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Json.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class SceneObject;
class Component;
class Asset;

/// State of one content load: the file, where in it we are (for messages), and the references
/// that are resolved once the whole tree exists.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    /// "<file>: object 'A/B', Type.field: <what>"
    [[noreturn]] void Fail(const std::string& what) const;
    std::string Where() const;

    std::string objectPath;
    std::string component;
    std::string field;
    /// Runtime copies of live objects may carry references to objects outside the copy.
    bool allowHandles = false;

    /// Resolves a reference path to an object of this file, or nullptr.
    std::function<SceneObject*(std::string_view path)> resolvePath;
    void Defer(std::function<void(LoadContext&)> fixup, std::string where) {
        fixups_.push_back({std::move(fixup), std::move(where)});
    }
    void ResolveFixups();

private:
    struct Fixup {
        std::function<void(LoadContext&)> run;
        std::string where;
    };
    std::string file_;
    std::vector<Fixup> fixups_;
};

/// State of writing live objects back to JSON (used to copy them).
class SaveContext {
public:
    /// Path of an object inside the tree being written, or nullopt when it lies outside.
    std::function<std::optional<std::string>(const SceneObject*)> pathOf;
};


namespace detail {
[[noreturn]] void FieldFail(LoadContext& ctx, const char* expected, const Json& got);
Color ParseHexColor(const std::string& s, LoadContext& ctx);
Json WriteRef(const Object* target, const SceneObject* owner, SaveContext& ctx);
/// Reads {"ref": "Path", "type": "Component", "index": n} (or a runtime handle): defers the lookup
/// and calls assign with the object or component once the tree is built.
void ReadRef(const Json& j, LoadContext& ctx, std::function<void(Object*)> assign);
const SceneObject* OwnerOf(const Object* o);
Asset* LoadAssetForField(const std::string& path, LoadContext& ctx);
}  // namespace detail

template <>
struct FieldTraits<bool> {
    static void Read(const Json& j, bool& v, LoadContext& ctx) {
        if (!j.is_boolean()) detail::FieldFail(ctx, "true or false", j);
        v = j.get<bool>();
    }
    static Json Write(bool v, SaveContext&) { return v; }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& v, LoadContext& ctx) {
        if (std::optional<T> n = JsonInteger<T>(j)) v = *n;
        else if (j.is_number()) detail::FieldFail(ctx, "a whole number within its range", j);
        else detail::FieldFail(ctx, "a whole number", j);
    }
    static Json Write(T v, SaveContext&) { return v; }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& j, T& v, LoadContext& ctx) {
        if (!j.is_number()) detail::FieldFail(ctx, "a number", j);
        v = j.get<T>();
    }
    static Json Write(T v, SaveContext&) { return v; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(const Json& j, std::string& v, LoadContext& ctx) {
        if (!j.is_string()) detail::FieldFail(ctx, "a text", j);
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v, SaveContext&) { return v; }
};

template <typename E>
struct FieldTraits<E, std::enable_if_t<NamedEnum<E>>> {
    static void Read(const Json& j, E& v, LoadContext& ctx) {
        if (j.is_string()) {
            auto parsed = TryToEnum<E>(j.get<std::string>());
            if (!parsed) ctx.Fail("'" + j.get<std::string>() + "' names no value of the enumeration");
            v = *parsed;
        } else if (j.is_number_integer()) {
            std::optional<std::underlying_type_t<E>> n = JsonInteger<std::underlying_type_t<E>>(j);
            if (!n) detail::FieldFail(ctx, "an enumeration number within its range", j);
            v = static_cast<E>(*n);
        } else {
            detail::FieldFail(ctx, "an enumeration name", j);
        }
    }
    static Json Write(E v, SaveContext&) { return Str(v); }
};

namespace detail {
template <size_t Min, size_t Max>
const Json& FloatArray(const Json& j, LoadContext& ctx, const char* expected) {
    if (!j.is_array() || j.size() < Min || j.size() > Max) FieldFail(ctx, expected, j);
    for (auto& e : j)
        if (!e.is_number()) FieldFail(ctx, expected, j);
    return j;
}
}  // namespace detail

template <>
struct FieldTraits<Vector2> {
    static void Read(const Json& j, Vector2& v, LoadContext& ctx) {
        auto& a = detail::FloatArray<2, 2>(j, ctx, "[x, y]");
        v = {a[0].get<float>(), a[1].get<float>()};
    }
    static Json Write(Vector2 v, SaveContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldTraits<Vector3> {
    static void Read(const Json& j, Vector3& v, LoadContext& ctx) {
        auto& a = detail::FloatArray<2, 3>(j, ctx, "[x, y, z]");
        v = {a[0].get<float>(), a[1].get<float>(), a.size() > 2 ? a[2].get<float>() : 0.f};
    }
    static Json Write(Vector3 v, SaveContext&) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldTraits<Vector4> {
    static void Read(const Json& j, Vector4& v, LoadContext& ctx) {
        auto& a = detail::FloatArray<4, 4>(j, ctx, "[x, y, z, w]");
        v = {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>()};
    }
    static Json Write(Vector4 v, SaveContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};

template <>
struct FieldTraits<Color> {
    static void Read(const Json& j, Color& v, LoadContext& ctx) {
        if (j.is_string()) {
            v = detail::ParseHexColor(j.get<std::string>(), ctx);
            return;
        }
        auto& a = detail::FloatArray<3, 4>(j, ctx, "[r, g, b, a] or \"#RRGGBBAA\"");
        v = {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a.size() > 3 ? a[3].get<float>() : 1.f};
    }
    static Json Write(Color v, SaveContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldTraits<Quaternion> {
    static void Read(const Json& j, Quaternion& v, LoadContext& ctx) {
        Vector3 e;
        if (j.is_number()) e = {0, 0, j.get<float>()};
        else FieldTraits<Vector3>::Read(j, e, ctx);
        v = Quaternion::Euler(e);
    }
    static Json Write(Quaternion v, SaveContext& ctx) { return FieldTraits<Vector3>::Write(v.EulerAngles(), ctx); }
};

template <>
struct FieldTraits<Rect> {
    static void Read(const Json& j, Rect& v, LoadContext& ctx) {
        auto& a = detail::FloatArray<4, 4>(j, ctx, "[x, y, width, height]");
        v = {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>()};
    }
    static Json Write(Rect v, SaveContext&) { return Json::array({v.x, v.y, v.width, v.height}); }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) detail::FieldFail(ctx, "a list", j);
        v.clear();
        v.resize(j.size());
        std::string field = ctx.field;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            FieldTraits<T>::Read(j[i], v[i], ctx);
        }
        ctx.field = field;
    }
    static Json Write(const std::vector<T>& v, SaveContext& ctx) {
        Json a = Json::array();
        for (auto& e : v) a.push_back(FieldTraits<T>::Write(e, ctx));
        return a;
    }
};

template <typename V>
struct FieldTraits<OrderedMap<std::string, V>> {
    static void Read(const Json& j, OrderedMap<std::string, V>& m, LoadContext& ctx) {
        if (!j.is_object()) detail::FieldFail(ctx, "an object", j);
        m.Clear();
        std::string field = ctx.field;
        for (auto& [k, e] : j.items()) {
            ctx.field = field + "." + k;
            FieldTraits<V>::Read(e, m[k], ctx);
        }
        ctx.field = field;
    }
    static Json Write(const OrderedMap<std::string, V>& m, SaveContext& ctx) {
        Json o = Json::object();
        for (auto& [k, e] : m) o[k] = FieldTraits<V>::Write(e, ctx);
        return o;
    }
};

/// A plain struct whose fields are listed by `static void Reflect(engine::StructFields<S>&)`.
template <typename S>
class StructFields {
public:
    template <typename M>
    StructFields& Field(std::string name, M S::*member) {
        fields.push_back({std::move(name),
                          [member](S& s, const Json& j, LoadContext& ctx) { FieldTraits<M>::Read(j, s.*member, ctx); },
                          [member](const S& s, SaveContext& ctx) { return FieldTraits<M>::Write(s.*member, ctx); }});
        return *this;
    }
    struct Entry {
        std::string name;
        std::function<void(S&, const Json&, LoadContext&)> read;
        std::function<Json(const S&, SaveContext&)> write;
    };
    std::vector<Entry> fields;
};

template <typename S>
concept ReflectedStruct = std::is_class_v<S> && requires(StructFields<S>& f) { S::Reflect(f); };

template <ReflectedStruct S>
struct FieldTraits<S> {
    static const StructFields<S>& Fields() {
        static const StructFields<S> f = [] {
            StructFields<S> fields;
            S::Reflect(fields);
            return fields;
        }();
        return f;
    }
    static void Read(const Json& j, S& v, LoadContext& ctx) {
        if (!j.is_object()) detail::FieldFail(ctx, "an object", j);
        std::string field = ctx.field;
        for (auto& [k, e] : j.items()) {
            const typename StructFields<S>::Entry* found = nullptr;
            for (auto& f : Fields().fields)
                if (f.name == k) found = &f;
            ctx.field = field + "." + k;
            if (!found) ctx.Fail("unknown field");
            found->read(v, e, ctx);
        }
        ctx.field = field;
    }
    static Json Write(const S& v, SaveContext& ctx) {
        Json o = Json::object();
        for (auto& f : Fields().fields) o[f.name] = f.write(v, ctx);
        return o;
    }
};

/// A reference to an object or component of the same file (or, in runtime copies, to any
/// live object).
template <typename T>
struct FieldTraits<Ref<T>, std::enable_if_t<!std::is_base_of_v<Asset, T>>> {
    static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
        v.Reset();
        detail::ReadRef(j, ctx, [&v, &ctx](Object* target) {
            T* t = Resolve(target);
            if (!t) ctx.Fail("the referenced object is not of the field's type");
            v = t;
        });
    }
    static Json Write(const Ref<T>& v, SaveContext& ctx) {
        const Object* target = nullptr;
        if (T* t = v.Get()) {
            if constexpr (std::is_base_of_v<Object, T>) target = t;
            else target = dynamic_cast<const Object*>(t);
        }
        return detail::WriteRef(target, detail::OwnerOf(target), ctx);
    }
    /// The target itself when it is a T, else (for an object) its first component that is a T.
    static T* Resolve(Object* target);
};

/// A settings asset or template, named by its resource path. Assets live as long as the world.
template <typename T>
struct FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Read(const Json& j, T*& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) detail::FieldFail(ctx, "a resource path", j);
        Asset* a = detail::LoadAssetForField(j.get<std::string>(), ctx);
        v = dynamic_cast<T*>(a);
        if (!v) ctx.Fail("the resource '" + j.get<std::string>() + "' is not of the field's type");
    }
    static Json Write(T* v, SaveContext&);
};

template <typename T>
Json FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>>::Write(T* v, SaveContext&) {
    return v ? Json(v->ResourcePath()) : Json(nullptr);
}

template <typename T>
T* FieldTraits<Ref<T>, std::enable_if_t<!std::is_base_of_v<Asset, T>>>::Resolve(Object* target) {
    if (T* t = dynamic_cast<T*>(target)) return t;
    if constexpr (!std::is_same_v<T, SceneObject>) {
        if (auto* o = dynamic_cast<SceneObject*>(target)) return o->GetComponent<T>();
    } else {
        if (auto* c = dynamic_cast<Component*>(target)) return &c->Owner();
    }
    return nullptr;
}

}  // namespace engine
