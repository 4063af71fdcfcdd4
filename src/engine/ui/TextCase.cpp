/*
 * Changes the case of UTF-8 text by decoding one code point at a time, mapping it and encoding the
 * result again. Next and Append are the two ends of that path, and Map joins them with either case
 * function, copying malformed bytes through unchanged. Length and Offset step with the same
 * decoder, so their counts agree with it. Mappings are one code point to one, so a letter such as
 * ß, whose capital form is two letters, stays as it is.
 */
#include "engine/ui/TextCase.h"

namespace engine {

namespace utf8 {

// Reads the code point at i and moves i past it. Needs i < s.size(), and moves at least one byte,
// so loops over it end. Malformed input gives 0xFFFD.
char32_t Next(std::string_view s, size_t& i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // Checks the end of the string too, so a sequence cut short falls through to the one-byte step
    // at the bottom.
    auto cont = [&](size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xE0) == 0xC0 && cont(i + 1)) {
        // C3 A9 gives (3 << 6) | 0x29 = 0xE9, é.
        char32_t r = ((c & 0x1Fu) << 6) | (b(i + 1) & 0x3Fu);
        i += 2;
        // A value that fits a shorter form is refused, though its bytes are consumed: C0 80 is not
        // read as 0.
        if (r >= 0x80) return r;
        return 0xFFFD;
    }
    if ((c & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
        char32_t r = ((c & 0x0Fu) << 12) | ((b(i + 1) & 0x3Fu) << 6) | (b(i + 2) & 0x3Fu);
        i += 3;
        return r >= 0x800 ? r : 0xFFFD;
    }
    if ((c & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
        char32_t r = ((c & 0x07u) << 18) | ((b(i + 1) & 0x3Fu) << 12) | ((b(i + 2) & 0x3Fu) << 6) | (b(i + 3) & 0x3Fu);
        i += 4;
        return r >= 0x10000 && r <= 0x10FFFF ? r : 0xFFFD;
    }
    ++i;
    return 0xFFFD;
}

// Writes the shortest form; c must be at most 0x10FFFF. 0x20AC becomes E2 82 AC.
void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Each malformed step of Next counts as one character.
size_t Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

// Byte offset of a character index, or the string's size when the index is past the end: in "éa",
// index 1 is byte 2.
size_t Offset(std::string_view s, size_t index) {
    size_t i = 0;
    for (size_t n = 0; n < index && i < s.size(); ++n) Next(s, i);
    return i;
}

}  // namespace utf8

namespace textcase {

char32_t ToUpper(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    // Latin-1: à..þ except ÷; ÿ -> Ÿ.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;  // micro sign -> capital mu
    // Latin Extended-A: pairs, upper even then lower odd, except two odd-started runs.
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) return 'I';
        if (c == 0x17F) return 'S';
        if (c == 0x138 || c == 0x149) return c;  // kra, n preceded by apostrophe: no capital
        // In these runs the capital is odd, so 0x13A goes to 0x139; elsewhere in the block 0x101
        // goes to 0x100.
        bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddRun) return (c % 2 == 0) ? c - 1 : c;
        if (c == 0x178) return c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    if (c == 0x192) return 0x191;
    if (c >= 0x1CD && c <= 0x1DC) return (c % 2 == 0) ? c - 1 : c;  // pinyin vowels
    if (c >= 0x1DE && c <= 0x1EF) return (c % 2 == 1) ? c - 1 : c;
    if (c >= 0x1F8 && c <= 0x21F) return (c % 2 == 1) ? c - 1 : c;
    // Greek.
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 37;
    // Final sigma shares its capital with σ. It must come before the range below, which would give
    // the unassigned 0x3A2.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3CB) return c - 32;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 63;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return (c % 2 == 1) ? c - 1 : c;
    if (c == 0x4CF) return 0x4C0;
    // Capitals are odd here, as 0x4C0 has its small letter apart, at 0x4CF.
    if (c >= 0x4C1 && c <= 0x4CE) return (c % 2 == 0) ? c - 1 : c;
    // Latin Extended Additional (Vietnamese and others).
    if (c >= 0x1E00 && c <= 0x1EFF && !(c >= 0x1E96 && c <= 0x1E9F)) return (c % 2 == 1) ? c - 1 : c;
    return c;
}

// Not an exact inverse of ToUpper: ς becomes Σ, which comes back as σ.
char32_t ToLower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // Must precede the block below, whose pairing would turn it into 0x179.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return 'i';
        if (c == 0x138 || c == 0x149 || c == 0x17F || c == 0x131) return c;
        bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddRun) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return (c % 2 == 0) ? c + 1 : c;
    if (c >= 0x1E00 && c <= 0x1EFF && !(c >= 0x1E96 && c <= 0x1E9F)) return (c % 2 == 0) ? c + 1 : c;
    return c;
}

}  // namespace textcase

namespace {
template <typename F>
std::string Map(std::string_view s, F f) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        char32_t c = utf8::Next(s, i);
        // A real U+FFFD is stored as three bytes starting with EF, and no failed read has that
        // shape, so this tells the two apart.
        if (c == 0xFFFD && !(i - start == 3 && static_cast<unsigned char>(s[start]) == 0xEF)) {
            out.append(s.substr(start, i - start));  // keep bytes we could not read
            continue;
        }
        // The byte length may change, as ı (two bytes) becomes I (one), so byte offsets into s do
        // not fit the result.
        utf8::Append(out, f(c));
    }
    return out;
}
}  // namespace

std::string ToUpper(std::string_view s) { return Map(s, textcase::ToUpper); }
std::string ToLower(std::string_view s) { return Map(s, textcase::ToLower); }

}  // namespace engine
