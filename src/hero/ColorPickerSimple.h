#pragma once
// ColorPickerSimple: picks any colour from the pixels of a palette sprite under the held pointer
// and moves its marker there. The palette's pivot is its top-left corner, so the pointer's offset
// from it, in the sprite's pixels, is the pixel's column and (downward) row.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Hero {

class ColorPickerSimple : public engine::Component {
    ENGINE_TYPE(ColorPickerSimple, engine::Component)
public:
    /// Moves the marker to the world point and takes the pixel there; the first column and row
    /// and points off the palette keep the colour. Raises OnSetColor in every case.
    void SetColor(engine::Vector3 pPos);

    engine::SceneObject* Selector() const { return selector.Get(); }
    engine::Color Color() const { return color; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    engine::Event<> OnSetColor;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Color> data;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SceneObject> colorPalet;
    engine::Ref<engine::BoxCollider2D> coll;
    engine::Ref<engine::SceneObject> selector;
    engine::Color color = engine::Color::White();
    int width_ = 0, height_ = 0;
};

}  // namespace Hero
