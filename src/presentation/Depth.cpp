/*
 * Maps a depth level to integer draw orders, a higher level giving a lower order, and writes them
 * to one figure or to a set of sprites, held through references that are tested at each use.
 */
#include "presentation/Depth.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "library/ZBAnimation.h"

namespace RUzevivur {

Depth::Depth(Couple limits, std::map<engine::SpriteRenderer*, SpriteData> sprites) : limits_(limits) {
    for (auto& [sprite, data] : sprites) sprites_.emplace_back(sprite, data);
}

Depth::Depth(Couple limits, engine::SpriteRenderer* sprite) : limits_(limits) {
    if (sprite) sprites_.emplace_back(sprite, SpriteData(sprite->GetColor(), sprite->SortingOrder()));
}

Depth::Depth(Couple limits, ZBAnimation* anim) : anim_(anim), limits_(limits) {}

float Depth::Rand() const {
    return engine::Random::Range(limits_.min, limits_.max);
}

int Depth::OrderOf(float level, int baseOrder) {
    // With base order 3, level 0.25 gives 1000.5 and so 1000, while level 0.75 gives 995.5 and so
    // 996.
    return static_cast<int>(engine::format::RoundHalfEven(level * -10.f + 1000.f + static_cast<float>(baseOrder)));
}

void Depth::SetLevel(float level) {
    level_ = level;
    if (ZBAnimation* a = anim_.Get()) {
        a->SetSortOrder(OrderOf(level));
        return;
    }
    // Starts from the stored base order, not the sprite's current one, so repeated calls do not
    // add up.
    for (auto& [sprite, data] : sprites_)
        if (engine::SpriteRenderer* s = sprite.Get()) s->SetSortingOrder(OrderOf(level, data.Order));
}

}  // namespace RUzevivur
