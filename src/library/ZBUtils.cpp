/*
 * Supplies the generator behind RandInEnum, and picks one callback by cutting 0..100 into equal
 * bands tried from the top down.
 */
#include "library/ZBUtils.h"

#include "engine/core/RandomStream.h"

namespace RUzevivur {

engine::RandomGenerator& ZBUtils::EnumRng() {
    return engine::RandomStream(0xe0a1b5u);
}

void ZBUtils::RandomAction(const std::vector<std::function<void()>>& actions) {
    if (actions.empty()) return;
    float r = engine::Random::Range(0.f, 1.f);
    float n = static_cast<float>(actions.size());
    // With 4 actions, r = 0.6 gives 60: below 75, at least 50, so index 2 runs.
    for (size_t i = actions.size(); i-- > 0;)
        if (r * 100.f >= (100.f / n) * static_cast<float>(i)) {
            if (actions[i]) actions[i]();
            return;
        }
}

}  // namespace RUzevivur
