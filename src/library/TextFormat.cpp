/*
 * Builds the texts the game displays: ordinals, grouped numbers, altered words, localised terms
 * and play times. Number grouping depends on the current language, whose separator is read from a
 * JSON table and cached until the language changes or the run state is reset. The term functions
 * pass straight on to the localisation.
 */
#include "library/TextFormat.h"

#include <cmath>

#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RunState.h"
#include "engine/loc/Localization.h"
#include "library/Maths.h"
#include "library/ZBExtString.h"
#include "engine/core/Json.h"

namespace RUzevivur {

std::string TextFormat::USDayDate(int day) {
    std::string digits = std::to_string(day);
    // Tested before the last digit, since 11, 12 and 13 would otherwise match the endings below:
    // 11 gives "11th", while 21 falls through to "21st".
    if (day >= 10 && day <= 20) return digits + "th";
    if (digits.ends_with('1')) return digits + "st";
    if (digits.ends_with('2')) return digits + "nd";
    if (digits.ends_with('3')) return digits + "rd";
    return digits + "th";
}

namespace {
// The separator read for a language. Asked for every number shown, so the assets are not looked
// at again until the language changes or a new run starts (a test's new world, a new game).
struct SeparatorCache {
    // Tells "nothing read yet" from a cached result; without it an empty language name would match
    // the empty cached one and skip the read.
    bool read = false;
    std::string language, separator;
};
SeparatorCache separatorCache;
void ResetSeparatorCache() { separatorCache = {}; }
}  // namespace
ENGINE_RUN_STATE_RESET(ResetSeparatorCache)

std::string TextFormat::GroupSeparator() {
    // Per-language marks are designer data; a language without an entry writes like English.
    std::string& cachedLanguage = separatorCache.language;
    std::string& cachedSeparator = separatorCache.separator;
    const std::string& language = engine::Localization::Language();
    if (!separatorCache.read || language != cachedLanguage) {
        separatorCache.read = true;
        cachedLanguage = language;
        // Set before the lookup, so a missing file, a failed load, an unlisted language or a
        // "group" that is not a string all leave the comma.
        cachedSeparator = ",";
        if (engine::Resources::FindFile(NumberFormatsPath, {".json"}))
            if (auto table = engine::Resources::LoadJson(NumberFormatsPath)) {
                auto it = table->find(language);
                if (it != table->end() && it->is_object() && it->contains("group") && (*it)["group"].is_string())
                    cachedSeparator = (*it)["group"].get<std::string>();
            }
    }
    return cachedSeparator;
}

std::string TextFormat::USNumber(float value) {
    // Whole-number formatting rounds halves away from zero.
    long long whole = static_cast<long long>(std::llround(static_cast<double>(value)));
    // Grouped is given a single character, but a language's separator may be several bytes or
    // none. A placeholder marks the places and is swapped below: 1234567 becomes 1, 234 and 567
    // with marks between, then "1,234,567".
    std::string grouped = engine::format::Grouped(whole, '\x01');
    std::string separator = GroupSeparator();
    std::string out;
    for (char c : grouped) {
        if (c == '\x01') out += separator;
        else out += c;
    }
    return out;
}

std::optional<std::string> TextHelper::FirstToUpper(const std::optional<std::string>& str) {
    if (!str) return std::nullopt;
    return FirstToUpper(std::string_view(*str));
}

std::string TextHelper::FirstToUpper(std::string_view str) {
    if (str.size() < 2) return ZBExtString::ToUpper(str);
    return ZBExtString::FirstToUpper(str);
}

bool TextHelper::IsVowel(char c) {
    char l = ZBExtString::ToLower(c);
    for (char v : vowelList)
        if (v == l) return true;
    return false;
}

std::string TextHelper::StretchVowels(std::string_view word, int min, int max, bool randomizeCase) {
    std::string out;
    for (char c : word) {
        out += c;
        if (!IsVowel(c)) continue;
        int copies = 0;
        // The limit is drawn again before each copy, which favours short stretches. With min 2 and
        // max 5 the draws are 2 to 4: two copies are certain, a third needs a draw of 3 or 4, and
        // after four no draw can continue.
        while (copies < engine::Random::Range(min, max)) {
            char copy = c;
            // Only the copies change case; the word's own letter stays as written.
            if (randomizeCase) copy = Maths::FlipCoin() ? ZBExtString::ToUpper(c) : ZBExtString::ToLower(c);
            out += copy;
            ++copies;
        }
    }
    return out;
}

}  // namespace RUzevivur

std::string Loc::Get(std::string_view term) { return engine::Localization::Get(term); }

const std::string& Loc::Text(std::string_view term) {
    // Static, so the reference returned for an unknown term stays valid after the call.
    static const std::string none;
    const std::string* text = engine::Localization::Text(term);
    return text ? *text : none;
}

RUzevivur::KeptText& Loc::TermPath() {
    // Each thread joins paths in its own buffer, so threads do not overwrite each other's.
    thread_local RUzevivur::KeptText path;
    return path;
}

std::string Loc::Get(const std::vector<std::string>& terms) { return engine::Localization::Get(std::span(terms)); }

std::string TimeHelper::HMFromSec(float sec) {
    // No figure outside what a clock shows: nothing below zero, nothing past a whole number of hours.
    constexpr float maxSeconds = 3600.f * 1e9f;
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(sec > 0)) sec = 0;
    // The cap is a thousand million hours, which still fits the int below.
    if (sec > maxSeconds) sec = maxSeconds;
    int hours = static_cast<int>(sec / 3600.f);
    // Whole hours are taken out and leftover seconds dropped: 3725 / 60 is about 62.08, which
    // leaves 2 minutes.
    int minutes = static_cast<int>(std::fmod(sec / 60.f, 60.f));
    return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}
