#pragma once
// Builds scene objects from the JSON of scenes and templates, and writes live objects back.
//
// An object:   {"name", "active", "tag", "layer", "transform": {"position", "rotation", "scale"},
//               "template": "Resource/Path", "components": [...], "children": [...]}
// A component: {"type": "Name", "enabled": true, <designer fields>}
// A scene:     {"objects": [<object>, ...]}
//
// With "template", the object starts as a copy of that template; its "components" then merge
// into the template's components of the same type (in order) and its "children" into the
// children of the same name, adding the rest.

#include <optional>
#include <string>

#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/JsonFwd.h"

namespace engine {

class Scene;
class SceneObject;
class Template;

class ObjectBuilder {
public:
    /// Reads assets/Scenes/<name>.json; nullopt (logged) when missing or not JSON.
    static std::optional<Json> ReadSceneFile(const std::string& name);
    /// Fills a scene from its document without waking anything. False (logged, scene left
    /// empty) on a fault.
    static bool BuildScene(const Json& document, Scene& scene);
    /// Injects and wakes a built scene.
    static void WakeScene(Scene& scene);
    /// A woken copy of a template; nullptr (logged) on a fault.
    /// With `position`, the copy is placed there (world) before it wakes.
    static SceneObject* InstantiateTemplate(const Template& source, SceneObject* parent,
                                            const Vector3* position = nullptr);
    /// A woken copy of a live object.
    static SceneObject* Clone(SceneObject& original, SceneObject* parent);
    /// Checks a file without keeping anything: throws ContentError on the first fault.
    static void Validate(const Json& document, const std::string& file, bool isScene);

    /// Whether a document's top-level keys are those of an object tree (a template).
    static bool LooksLikeObjectTree(const Json& document);

    /// JSON of a live object tree (components with every designer field).
    static Json Write(const SceneObject& root, SaveContext& ctx);

private:
    friend class ResourceCache;
    static SceneObject* BuildTree(const Json& j, SceneObject* parent, Scene* scene, LoadContext& ctx,
                                  const std::string& path);
    static void Apply(const Json& j, SceneObject& o, LoadContext& ctx, const std::string& path, bool fromTemplate);
    static void ApplyTransform(const Json& j, SceneObject& o, LoadContext& ctx);
    static void ApplyComponents(const Json& list, SceneObject& o, LoadContext& ctx, bool merge);
    static void ReadFields(const Json& j, Object& target, LoadContext& ctx, bool isComponent);
    static void Wake(SceneObject& root);
    static void Discard(SceneObject* root);
};

}  // namespace engine
