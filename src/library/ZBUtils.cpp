#include "library/ZBUtils.h"

#include <chrono>

namespace RUzevivur {

engine::RandomGenerator& ZBUtils::EnumRng() {
    static engine::RandomGenerator rng(static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count()));
    return rng;
}

void ZBUtils::RandomAction(const std::vector<std::function<void()>>& actions) {
    if (actions.empty()) return;
    float r = engine::Random::Range(0.f, 1.f);
    float n = static_cast<float>(actions.size());
    for (size_t i = actions.size(); i-- > 0;)
        if (r * 100.f >= (100.f / n) * static_cast<float>(i)) {
            if (actions[i]) actions[i]();
            return;
        }
}

}  // namespace RUzevivur
