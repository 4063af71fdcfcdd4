#pragma once
// IDisplay: what ZBBehaviour and the screen-element base share, so that code can take either.

namespace engine {
class Transform;
class SceneObject;
}  // namespace engine

namespace RUzevivur {

class ZBDisplay;

class IDisplay {
public:
    virtual ~IDisplay() = default;
    virtual ZBDisplay& Display() = 0;
    virtual engine::Transform& transform() = 0;
    virtual engine::SceneObject& worldObject() = 0;
};

}  // namespace RUzevivur
