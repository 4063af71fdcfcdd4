#pragma once
// The library's one bridge to screen rectangles (widget transforms with an anchored position):
// the display handle and the transform extensions ask here whether an object is one.

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace RUzevivur {

class ZBExtRect {
public:
    static bool IsRect(const engine::SceneObject& object);
    /// The anchored position of a screen rectangle; (0, 0) for any other object.
    static engine::Vector2 AnchoredPosition(const engine::SceneObject& object);
    /// Sets the anchored position of a screen rectangle; nothing for any other object.
    static void SetAnchoredPosition(engine::SceneObject& object, engine::Vector2 position);
    static engine::Vector2 SizeDelta(const engine::SceneObject& object);
    static void SetSizeDelta(engine::SceneObject& object, engine::Vector2 size);
};

}  // namespace RUzevivur
