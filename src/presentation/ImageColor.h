#pragma once
// ImageColor: a screen image together with the colour it had when taken, so that a flash or a
// tint can give it back its own colour afterwards. The image is held weakly: once it is gone,
// Image() reads empty and the kept colour stays.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace RUzevivur {

struct ImageColor {
    engine::Ref<engine::Image> image;
    /// The image's colour when taken; white when there was no image.
    engine::Color colorBase = engine::Color::White();

    ImageColor() = default;
    explicit ImageColor(engine::Image* img) : image(img), colorBase(img ? img->GetColor() : engine::Color::White()) {}

    engine::Image* Image() const { return image.Get(); }
};

}  // namespace RUzevivur
