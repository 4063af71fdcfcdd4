#pragma once
// A scene: a named, ordered list of root objects. The world has one loaded scene at a time plus
// the persistent scene whose objects survive scene loads.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsPersistent() const { return persistent_; }
    size_t RootCount() const { return roots_.size(); }
    SceneObject* Root(size_t i) const { return roots_[i].get(); }
    /// The first root named `name`.
    SceneObject* FindRoot(std::string_view name) const;

private:
    friend class SceneObject;
    friend class World;
    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
