/*
 * Finds skill and stat sprites by the text name of their enum value, using one sprite pool per
 * kind.
 */
#include "data/Icons.h"

#include <memory>
#include <string>
#include <vector>

#include "library/SpritePool.h"

namespace {

RUzevivur::SpritePool& SkillSprites() {
    // Built on the first call and kept for the rest of the run, so later lookups reuse the same
    // pool.
    static RUzevivur::SpritePool pool = [] {
        std::vector<std::string> names;
        for (SkillId id : engine::EnumValues<SkillId>()) names.push_back(engine::Str(id));
        return RUzevivur::SpritePool(Icons::SkillsPath, names);
    }();
    return pool;
}

RUzevivur::SpritePool& StatsSprites() {
    static RUzevivur::SpritePool pool = [] {
        std::vector<std::string> names;
        for (MainStats id : engine::EnumValues<MainStats>())
            if (id != MainStats::None) names.push_back(engine::Str(id));
        return RUzevivur::SpritePool(Icons::StatsPath, names);
    }();
    return pool;
}

}  // namespace

// A skill without a sprite of its own falls back to the Omnivize one.
engine::Sprite* Icons::Get(SkillId id) {
    if (engine::Sprite* s = SkillSprites().Get(engine::Str(id))) return s;
    return SkillSprites().Get(engine::Str(SkillId::Omnivize));
}

// Has no fallback, unlike skills; None was left out of the pool's names.
engine::Sprite* Icons::Get(MainStats id) {
    return StatsSprites().Get(engine::Str(id));
}
