/*
 * Decodes the palette sprite's picture into a pixel array once, in Awake, then reads colours from
 * it while the left button is held. Update turns the pointer into a world point and lets it
 * through if it lies on the palette's collider; SetColor moves the marker, looks the pixel up and
 * raises the event.
 */
#include "hero/ColorPickerSimple.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sprite.h"

ENGINE_REGISTER(Hero::ColorPickerSimple)

namespace Hero {

void ColorPickerSimple::Awake() {
    colorPalet = Owner().FindChild("ColorPalet", true);
    selector = Owner().FindChild("Selector", true);
    if (engine::SceneObject* palette = colorPalet.Get()) {
        spriteRenderer = palette->GetComponent<engine::SpriteRenderer>();
        coll = palette->GetComponent<engine::BoxCollider2D>();
    }
    engine::SpriteRenderer* s = spriteRenderer.Get();
    // If the sprite or its file is missing, the size stays 0 and the bounds test in SetColor
    // rejects each point, so the colour remains white.
    if (const engine::Sprite* sprite = s ? s->GetSprite() : nullptr)
        if (auto file = engine::Resources::FindFile(sprite->ResourcePath(), {".svg", ".png"}))
            data = engine::image::ReadPixels(*file, width_, height_);
    color = engine::Color::White();
}

void ColorPickerSimple::Update() {
    if (!engine::Input::GetMouseButton(0)) return;
    engine::Camera* camera = engine::Camera::Main();
    engine::SceneObject* marker = selector.Get();
    if (!camera || !marker) return;
    const engine::Vector2 mouse = engine::Input::MousePosition();
    engine::Vector3 p = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    p.z = 0;
    // The marker sits where the last pick was made, so holding the button still does not raise
    // OnSetColor every frame. Clearing z first keeps the comparison flat.
    if (p == marker->GetTransform().Position()) return;
    if (engine::BoxCollider2D* c = coll.Get(); c && c->OverlapPoint({p.x, p.y})) SetColor(p);
}

void ColorPickerSimple::SetColor(engine::Vector3 pPos) {
    if (engine::SceneObject* marker = selector.Get()) marker->GetTransform().SetPosition(pPos);
    engine::SpriteRenderer* s = spriteRenderer.Get();
    const engine::Sprite* sprite = s ? s->GetSprite() : nullptr;
    if (sprite && colorPalet) {
        // World units become pixels through the sprite's scale: at 100 pixels per unit an offset
        // of (0.5, -0.25) is column 50, row 25, which in a picture 200 wide is element 50 + 25 *
        // 200 = 5050.
        const engine::Vector3 offset = pPos - colorPalet->GetTransform().Position();
        const float ppu = sprite->PixelsPerUnit();
        const int x = static_cast<int>(offset.x * ppu);
        const int y = static_cast<int>(std::fabs(offset.y * ppu));
        if (x >= 1 && x < width_ && y >= 1 && y < height_ && static_cast<size_t>(x + y * width_) < data.size())
            color = data[static_cast<size_t>(x + y * width_)];
    }
    OnSetColor.Invoke();
}

}  // namespace Hero
