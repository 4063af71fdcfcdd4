#pragma once
// Asset: a settings object loaded by resource path, shared for the life of the world. Designers
// write it as {"type": "HeroSettings", <fields>} under assets/Resources/. Template: an object tree
// file under assets/Resources/ that Instantiate copies.

#include <memory>
#include <string>

#include "engine/core/JsonFwd.h"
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
    Template();
    Template(std::string file, Json root);
    ~Template() override;
    const Json& Document() const { return *root_; }
    const std::string& File() const { return file_; }

private:
    std::string file_;
    std::unique_ptr<Json> root_;  // never null
};


}  // namespace engine
