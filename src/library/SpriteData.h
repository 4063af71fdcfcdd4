#pragma once
// SpriteData: a sprite renderer's starting colour and sorting order, kept to restore them.

#include "engine/core/Math.h"

namespace RUzevivur {

struct SpriteData {
    engine::Color ColorOrigin;
    int Order = 0;
    SpriteData(engine::Color color, int order) : ColorOrigin(color), Order(order) {}
};

}  // namespace RUzevivur
