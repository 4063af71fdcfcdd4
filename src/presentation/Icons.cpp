/*
 * Finds interface sprites by name in pools that are each built once, on first use, as
 * function-local statics. A pool receives a resource path and the full list of names it serves,
 * and the Icons getters build one of those names from an id or a rank. Each name is therefore
 * spelled twice, in the pool's list and in its getter, and the two must change together.
 */
#include "presentation/Icons.h"

#include <functional>
#include <string>
#include <vector>

#include "library/SpritePool.h"
#include "state/Trophy.h"
#include "ids/MedalId.h"

namespace {

using Names = std::vector<std::string>;
using RUzevivur::SpritePool;

// Builds one name per enum value, so a new value joins the pool without an edit here, but its
// sprite must carry the enum's printed name plus the suffix.
template <typename E>
Names enumNames(const std::string& suffix = "") {
    Names names;
    for (E id : engine::EnumValues<E>()) names.push_back(engine::Str(id) + suffix);
    return names;
}

/// prefix + n for n from 0 to max, each followed by the other prefixes' names of that n.
Names numbered(std::initializer_list<const char*> prefixes, int max) {
    Names names;
    // The bound is inclusive: prefixes "ShellA" and "ShellB" with max 1 give ShellA0, ShellB0,
    // ShellA1, ShellB1.
    for (int n = 0; n <= max; ++n)
        for (const char* prefix : prefixes) names.push_back(prefix + std::to_string(n));
    return names;
}

SpritePool& shells() {
    static SpritePool pool(Icons::ShellsPath, numbered({"ShellA", "ShellB"}, Icons::ShellRankMax));
    return pool;
}

SpritePool& skills() {
    static SpritePool pool(Icons::SkillsPath, enumNames<SkillId>());
    return pool;
}

SpritePool& trophies() {
    static SpritePool pool = [] {
        Names names;
        for (TrophyId id : engine::EnumValues<TrophyId>())
            if (!Trophy::IsLostChild(id)) names.push_back(engine::Str(id));
        names.push_back("LostChildGirl");
        names.push_back("LostChildBoy");
        return SpritePool(Icons::TrophyPath, names);
    }();
    return pool;
}

SpritePool& fish() {
    static SpritePool pool(Icons::FishPath, enumNames<Fishing::CatchId>());
    return pool;
}

SpritePool& fishBlur() {
    static SpritePool pool(Icons::FishBlurPath, enumNames<Fishing::CatchId>("Blur"));
    return pool;
}

SpritePool& mainStats() {
    static SpritePool pool(Icons::StatsPath, enumNames<MainStats>());
    return pool;
}

SpritePool& statsFrameRank() {
    static SpritePool pool(Icons::CardsPath, numbered({"StatsFrameRank"}, Icons::CardRankMax));
    return pool;
}

SpritePool& cards() {
    static SpritePool pool(Icons::CardsPath, numbered({"CardRank", "CardLiteRank"}, Icons::CardRankMax));
    return pool;
}

SpritePool& medals() {
    static SpritePool pool = [] {
        // Two families share this pool: numbered names such as "Medal0", and "MedalIcon" followed
        // by a medal's id.
        Names names = numbered({"Medal"}, Icons::MedalGradeMax);
        for (MedalId id : engine::EnumValues<MedalId>()) names.push_back("MedalIcon" + engine::Str(id));
        return SpritePool(Icons::MedalsPath, names);
    }();
    return pool;
}

}  // namespace

engine::Sprite* Icons::Get(int rank, ShellType type) {
    // The type's printed name must be the letter used in the pool's prefixes: A with rank 3 gives
    // "ShellA3".
    return shells().Get("Shell" + engine::Str(type) + std::to_string(rank));
}

engine::Sprite* Icons::Get(SkillId id) {
    // A skill without a sprite falls back to the Omnivize icon; the other getters have no such
    // substitute.
    if (engine::Sprite* s = skills().Get(engine::Str(id))) return s;
    return skills().Get(engine::Str(SkillId::Omnivize));
}

engine::Sprite* Icons::Get(TrophyId id) {
    return trophies().Get(Trophy::ToChildGender(id));
}

engine::Sprite* Icons::Get(Fishing::CatchId id, bool blurred) {
    // Both pools are fetched before the choice, so the first call builds the plain and the blurred
    // one whichever is asked for.
    SpritePool& plain = fish();
    SpritePool& blur = fishBlur();
    return blurred ? blur.Get(engine::Str(id) + "Blur") : plain.Get(engine::Str(id));
}

engine::Sprite* Icons::Get(MainStats id) {
    return mainStats().Get(engine::Str(id));
}

engine::Sprite* Icons::GetStatsFrameRank(int rank) {
    return statsFrameRank().Get("StatsFrameRank" + std::to_string(rank));
}

engine::Sprite* Icons::GetCards(int rank, bool lite) {
    // Rank 2 gives "CardRank2", or "CardLiteRank2" when lite.
    return cards().Get(std::string("Card") + (lite ? "Lite" : "") + "Rank" + std::to_string(rank));
}

engine::Sprite* Icons::GetMedal(const std::string& name) {
    // The name is used as it comes, so the caller passes the full form, prefix included.
    return medals().Get(name);
}
