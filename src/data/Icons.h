#pragma once
// Icons: the pictures of skills ("Sprites/Skills/<SkillId>") and of main stats
// ("Sprites/StatsIcons/<MainStats>"), named on first use.

#include "hero/MainStats.h"
#include "hero/SkillId.h"

namespace engine {
class Sprite;
}

class Icons {
public:
    static constexpr const char* SkillsPath = "Sprites/Skills/";
    static constexpr const char* StatsPath = "Sprites/StatsIcons/";

    /// The skill's picture; the picture of Omnivize when the skill has none.
    static engine::Sprite* Get(SkillId id);
    /// The stat's picture, or nullptr when it has none.
    static engine::Sprite* Get(MainStats id);
};
