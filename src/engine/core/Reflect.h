#pragma once
// The reflection builder: TypeBuilder, the designer fields of a registered type. Included by the
// .cpp files that list fields (a type's Reflect) or read and write them.

#include "engine/core/FieldTraits.h"
#include "engine/core/TypeRegistry.h"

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

template <typename T>
void ApplyReflect(TypeInfo& info) {
    TypeBuilder<T> builder(info);
    T::Reflect(builder);
}

}  // namespace engine
