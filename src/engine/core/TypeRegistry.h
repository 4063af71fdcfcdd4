#pragma once
// The type registry: every component and settings type registers its name, a factory and its
// designer fields, so that scene and template files can name them.
//
//   // Mover.h
//   class Mover : public engine::Component {
//       ENGINE_TYPE(Mover, engine::Component)
//       float speed = 2;
//       engine::Ref<engine::SceneObject> target;
//       static void Reflect(engine::TypeBuilder<Mover>& t);
//   };
//
//   // Mover.cpp
//   #include "engine/core/Reflect.h"
//   ENGINE_REGISTER(Mover)   // defines Mover::StaticType and registers it at start-up
//   void Mover::Reflect(engine::TypeBuilder<Mover>& t) {
//       t.Field("speed", &Mover::speed).Field("target", &Mover::target);
//   }
//
// This header is light (the JSON library's forward header only), so every header that declares a
// type can include it; only the .cpp that lists a type's fields includes engine/core/Reflect.h.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/FieldTraitsFwd.h"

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
    bool engineType = false;                           // registered by an engine module

    const FieldInfo* FindField(std::string_view fieldName) const;
    bool IsA(const TypeInfo& other) const;
    bool IsComponent() const;
    bool IsAsset() const;
};

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();

    /// ENGINE_REGISTER calls it.
    template <typename T>
    static const TypeInfo& Register(std::string_view name, bool engineType);

private:
    static const TypeInfo& Add(std::unique_ptr<TypeInfo> info);
};

template <typename T>
class TypeBuilder;
/// Runs T::Reflect (defined in engine/core/Reflect.h, which the file holding T::Reflect includes).
template <typename T>
void ApplyReflect(TypeInfo& info);
template <typename S>
class StructFields;

namespace detail {
template <typename T>
concept HasReflect = requires(TypeBuilder<T>& b) { T::Reflect(b); };
template <typename T>
concept HasStaticType = requires { T::StaticType(); };
}  // namespace detail

template <typename T>
const TypeInfo& TypeRegistry::Register(std::string_view name, bool engineType) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::string(name);
    info->engineType = engineType;
    info->cppType = typeid(T);
    if constexpr (detail::HasStaticType<typename T::Super>) {
        info->base = &T::Super::StaticType();
        info->fields = info->base->fields;
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info->factory = [] { return std::unique_ptr<Object>(new T()); };
    // Only a Reflect that T declares itself takes a TypeBuilder<T>; the bases' fields are copied above.
    if constexpr (detail::HasReflect<T>) ApplyReflect<T>(*info);
    return Add(std::move(info));
}

}  // namespace engine

/// Declares the registered type of a class; put it first in the class body. Ends in `public:`.
/// ENGINE_REGISTER(Class) in the class's .cpp defines StaticType.
#define ENGINE_TYPE_NAMED(Class, Base, NameString)                             \
public:                                                                        \
    using Super = Base;                                                        \
    static constexpr const char* kTypeName = NameString;                       \
    static const ::engine::TypeInfo& StaticType();                             \
    const ::engine::TypeInfo& Type() const override { return StaticType(); }  \
                                                                               \
public:

#define ENGINE_TYPE(Class, Base) ENGINE_TYPE_NAMED(Class, Base, #Class)

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#ifdef VIZE_ENGINE_MODULE
#define ENGINE_REGISTERED_BY_ENGINE true
#else
#define ENGINE_REGISTERED_BY_ENGINE false
#endif
/// Defines the type's StaticType and registers it at start-up so that content files can name it.
#define ENGINE_REGISTER(Class)                                                                    \
    const ::engine::TypeInfo& Class::StaticType() {                                               \
        static const ::engine::TypeInfo& info =                                                   \
            ::engine::TypeRegistry::Register<Class>(Class::kTypeName, ENGINE_REGISTERED_BY_ENGINE); \
        return info;                                                                              \
    }                                                                                             \
    namespace {                                                                                   \
    [[maybe_unused]] const bool ENGINE_CONCAT(engineRegistered_, __LINE__) =                     \
        (static_cast<void>(Class::StaticType()), true);                                           \
    }
