#pragma once
// Depth: turns a depth level into sorting orders (level x -10 + 1000, halves to even), for a set
// of sprites (added to each one's base order) or for one animated figure.

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "library/Couple.h"
#include "library/SpriteData.h"

namespace RUzevivur {

class ZBAnimation;

class Depth {
public:
    Depth(Couple limits, std::map<engine::SpriteRenderer*, SpriteData> sprites);
    Depth(Couple limits, engine::SpriteRenderer* sprite);
    Depth(Couple limits, ZBAnimation* anim);

    Couple Limits() const { return limits_; }
    void SetLimits(Couple limits) { limits_ = limits; }
    float Min() const { return limits_.min; }
    float Max() const { return limits_.max; }
    /// A uniform draw between the limits.
    float Rand() const;
    /// level / the upper limit.
    float Ratio() const { return level_ / limits_.max; }
    float Level() const { return level_; }
    void SetLevel(float level);
    /// The order a level gives over a base order.
    static int OrderOf(float level, int baseOrder = 0);

private:
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, SpriteData>> sprites_;
    engine::Ref<ZBAnimation> anim_;
    float level_ = 0;
    Couple limits_;
};

}  // namespace RUzevivur
