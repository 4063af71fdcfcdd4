#pragma once
// HeroHelper: the cut restrictions and mix durations of the hero's skeleton, given to every hero
// figure as soon as its wrapper is set up.

#include <string>
#include <vector>

namespace RUzevivur {
class ZBAnimation;
}

namespace Hero {

class HeroHelper {
public:
    /// The names of animation `anim` for every melee weapon kind.
    static std::vector<std::string> each(const std::string& anim);
    static void SetAnimCut(RUzevivur::ZBAnimation& anim);
    /// The mix rows in order: later rows overwrite earlier ones for the same pair.
    static void SetAnimMix(RUzevivur::ZBAnimation& anim);
};

}  // namespace Hero
