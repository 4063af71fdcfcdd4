#pragma once
// The type registry: every component and settings type registers its name, a factory and its
// designer fields, so that scene and template files can name them.
//
//   class Mover : public engine::Component {
//       ENGINE_TYPE(Mover, engine::Component)
//       float speed = 2;
//       engine::Ref<engine::SceneObject> target;
//       static void Reflect(engine::TypeBuilder<Mover>& t) {
//           t.Field("speed", &Mover::speed).Field("target", &Mover::target);
//       }
//   };
//   ENGINE_REGISTER(Mover)   // in the .cpp, so that files can name the type

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class Object;
class LoadContext;
class SaveContext;

struct FieldInfo {
    std::string name;
    std::function<void(Object&, const Json&, LoadContext&)> read;
    std::function<Json(const Object&, SaveContext&)> write;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Object>()> factory;  // empty for abstract types
    std::vector<FieldInfo> fields;                     // base fields first

    const FieldInfo* FindField(std::string_view fieldName) const;
    bool IsA(const TypeInfo& other) const;
    bool IsComponent() const;
    bool IsAsset() const;
};

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();

    template <typename T>
    static const TypeInfo& Register(std::string_view name);

private:
    static const TypeInfo& Add(std::unique_ptr<TypeInfo> info);
};

template <typename T>
class TypeBuilder;

}  // namespace engine

#include "engine/core/FieldTraits.h"

namespace engine {

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A designer field stored in a member (of T or of one of its bases).
    template <typename C, typename M>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        Replace(FieldInfo{
            std::move(name),
            [member](Object& o, const Json& j, LoadContext& ctx) {
                FieldTraits<M>::Read(j, static_cast<T&>(o).*member, ctx);
            },
            [member](const Object& o, SaveContext& ctx) {
                return FieldTraits<M>::Write(static_cast<const T&>(o).*member, ctx);
            }});
        return *this;
    }

    /// A designer field reached through a getter and a setter.
    template <typename V>
    TypeBuilder& Property(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
        Replace(FieldInfo{std::move(name),
                          [set](Object& o, const Json& j, LoadContext& ctx) {
                              V v{};
                              FieldTraits<V>::Read(j, v, ctx);
                              set(static_cast<T&>(o), std::move(v));
                          },
                          [get](const Object& o, SaveContext& ctx) {
                              return FieldTraits<V>::Write(get(static_cast<const T&>(o)), ctx);
                          }});
        return *this;
    }

private:
    void Replace(FieldInfo f) {
        for (auto& existing : info_.fields)
            if (existing.name == f.name) {
                existing = std::move(f);
                return;
            }
        info_.fields.push_back(std::move(f));
    }
    TypeInfo& info_;
};

namespace detail {
template <typename T>
concept HasReflect = requires(TypeBuilder<T>& b) { T::Reflect(b); };
template <typename T>
concept HasStaticType = requires { T::StaticType(); };
}  // namespace detail

template <typename T>
const TypeInfo& TypeRegistry::Register(std::string_view name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::string(name);
    info->cppType = typeid(T);
    if constexpr (detail::HasStaticType<typename T::Super>) {
        info->base = &T::Super::StaticType();
        info->fields = info->base->fields;
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info->factory = [] { return std::unique_ptr<Object>(new T()); };
    // Only a Reflect that T declares itself takes a TypeBuilder<T>; the bases' fields are copied above.
    if constexpr (detail::HasReflect<T>) {
        TypeBuilder<T> builder(*info);
        T::Reflect(builder);
    }
    return Add(std::move(info));
}

}  // namespace engine

/// Declares the registered type of a class; put it first in the class body. Ends in `public:`.
#define ENGINE_TYPE_NAMED(Class, Base, NameString)                                           \
public:                                                                                      \
    using Super = Base;                                                                      \
    static const ::engine::TypeInfo& StaticType() {                                          \
        static const ::engine::TypeInfo& info = ::engine::TypeRegistry::Register<Class>(NameString); \
        return info;                                                                         \
    }                                                                                        \
    const ::engine::TypeInfo& Type() const override { return StaticType(); }                \
                                                                                             \
public:

#define ENGINE_TYPE(Class, Base) ENGINE_TYPE_NAMED(Class, Base, #Class)

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
/// Registers a type at start-up so that content files can name it.
#define ENGINE_REGISTER(Class)                                                    \
    namespace {                                                                   \
    [[maybe_unused]] const bool ENGINE_CONCAT(engineRegistered_, __LINE__) =     \
        (static_cast<void>(Class::StaticType()), true);                           \
    }
