/*
 * Hands out random given names and normalises name text. The two pools are loaded on first use and
 * kept for the life of the process; Init shuffles them in place and resets the positions, after
 * which GetName walks each pool with its own index. Clamp and Length share one UTF-8 decoder, so
 * they agree on which bytes form a character, and both pass over malformed ones.
 */
#include "state/HeroNames.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "library/Maths.h"
#include "library/ZBDebug.h"
#include "library/ZBExtCollection.h"

namespace Hero {

namespace {

// A missing key or a value that is not an array is logged and gives an empty pool; entries that
// are not strings are dropped without a message.
std::vector<std::string> ReadPool(const engine::Json& json, const char* key) {
    std::vector<std::string> out;
    auto it = json.find(key);
    if (it == json.end() || !it->is_array()) {
        engine::Log::Error(std::string("HeroNames: no list \"") + key + "\" in " + HeroNames::ResourcePath);
        return out;
    }
    for (const auto& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

// Takes a copy, because sorting must not disturb the shuffled order that GetName follows. Sorting
// makes equal names neighbours, and the check of the last entry reports a name once however often
// it occurs: A, B, A, A gives just A.
std::vector<std::string> Duplicates(std::vector<std::string> pool) {
    std::sort(pool.begin(), pool.end());
    std::vector<std::string> twice;
    for (size_t i = 1; i < pool.size(); ++i)
        if (pool[i] == pool[i - 1] && (twice.empty() || twice.back() != pool[i])) twice.push_back(pool[i]);
    return twice;
}

const std::string& Next(const std::vector<std::string>& pool, int& index) {
    static const std::string none;
    if (pool.empty()) return none;
    // An index outside the pool restarts at 0, so the access below stays in range.
    if (index < 0 || index >= static_cast<int>(pool.size())) index = 0;
    const std::string& name = pool[static_cast<size_t>(index)];
    index = (index + 1) % static_cast<int>(pool.size());
    return name;
}

/// Decodes one code point at `i` and advances; a malformed byte gives -1 and is skipped.
int32_t Decode(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length. For 0xC3 0xA9, 0xC3 >> 5 is 6, so two bytes; the mask 0x1F
    // leaves 3, and (3 << 6) | 0x29 is 0xE9.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return -1;
    }
    int32_t cp = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((c >> 6) != 2) {
            // Skips the lead byte alone, so decoding resumes right after it and a valid character
            // that follows is not lost.
            ++i;
            return -1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<size_t>(len);
    return cp;
}

void Encode(int32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// 0xF7 is the division sign and has no capital; 0xFF is left alone because its capital lies
// outside Latin-1.
int32_t Upper(int32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 0x20;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20;  // Latin-1 letters
    if (cp >= 0x430 && cp <= 0x44F) return cp - 0x20;                // Cyrillic а..я
    if (cp >= 0x450 && cp <= 0x45F) return cp - 0x50;                // Cyrillic ѐ..џ
    return cp;
}

bool IsControl(int32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

}  // namespace

HeroNames::Pools& HeroNames::pools() {
    static Pools p = [] {
        Pools made;
        if (auto json = engine::Resources::LoadJson(ResourcePath)) {
            made.female = ReadPool(*json, "female");
            made.male = ReadPool(*json, "male");
        }
        return made;
    }();
    return p;
}

void HeroNames::Init() {
    indexFemale = 0;
    indexMale = 0;
    RUzevivur::ZBExtCollection::Randomize(pools().male);
    RUzevivur::ZBExtCollection::Randomize(pools().female);
    if (!RUzevivur::ZBDebug::DebugOn()) return;
    if (auto twice = Duplicates(pools().male); !twice.empty()) RUzevivur::ZBExtCollection::Log(twice, "Male name", true);
    if (auto twice = Duplicates(pools().female); !twice.empty())
        RUzevivur::ZBExtCollection::Log(twice, "Female name", true);
}

std::string HeroNames::GetName(Gender gender) {
    if (gender == Gender::Male || (gender == Gender::Other && RUzevivur::Maths::FlipCoin()))
        return Next(pools().male, indexMale);
    return Next(pools().female, indexFemale);
}

std::string HeroNames::Clamp(std::string_view text) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < text.size() && count < MaxNameLength;) {
        const int32_t cp = Decode(text, i);
        // Dropped characters do not use up the limit: a tab followed by 15 letters keeps all 15.
        if (cp < 0 || IsControl(cp)) continue;
        Encode(Upper(cp), out);
        ++count;
    }
    return out;
}

// Control characters count here, although Clamp removes them.
int HeroNames::Length(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size();)
        if (Decode(text, i) >= 0) ++count;
    return count;
}

}  // namespace Hero
