#pragma once
// Asset: a settings object loaded by resource path, shared for the life of the world. Designers
// write it as {"type": "HeroSettings", <fields>} under assets/Resources/. Template: an object tree
// file under assets/Resources/ that Instantiate copies.

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Asset : public Object {
    ENGINE_TYPE(Asset, Object)
public:
    /// The resource path it was loaded from ("UI/Popup/PopupConfirmation"), empty when made in code.
    const std::string& ResourcePath() const { return resourcePath_; }

    /// Called once after its fields are read.
    virtual void OnLoaded() {}

private:
    friend class ResourceCache;
    std::string resourcePath_;
};

class Template final : public Asset {
    ENGINE_TYPE(Template, Asset)
public:
    Template() = default;
    Template(std::string file, Json root) : file_(std::move(file)), root_(std::move(root)) {}
    const Json& Document() const { return root_; }
    const std::string& File() const { return file_; }

private:
    std::string file_;
    Json root_;
};

template <typename T>
Json FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>>::Write(T* v, SaveContext&) {
    return v ? Json(v->ResourcePath()) : Json(nullptr);
}

}  // namespace engine
