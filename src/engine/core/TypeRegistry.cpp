/*
 * Stores one TypeInfo per registered name and answers lookups by name, field and base type.
 * ENGINE_REGISTER reaches Add through Register during static initialization, and a name taken
 * twice ends the program there.
 */
#include "engine/core/TypeRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace engine {

namespace {
// A function-local static is built on first use, so registrations in other source files can run
// before this file's own statics.
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> registry;
    return registry;
}
}  // namespace

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    auto& reg = Registry();
    auto it = reg.find(info->name);
    if (it != reg.end()) {
        std::fprintf(stderr, "Two types are registered under the name '%s'; give one of them ENGINE_TYPE_NAMED\n",
                     info->name.c_str());
        std::abort();
    }
    // The map owns the TypeInfo through a pointer, so this reference outlives the move and later
    // insertions.
    const TypeInfo& ref = *info;
    reg.emplace(info->name, std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& reg = Registry();
    auto it = reg.find(name);
    return it == reg.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : Registry()) out.push_back(info.get());
    return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Compares addresses, which works because each type has a single TypeInfo; a type counts as
    // its own base.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

bool TypeInfo::IsComponent() const { return IsA(Component::StaticType()); }
bool TypeInfo::IsAsset() const { return IsA(Asset::StaticType()); }

}  // namespace engine
