#pragma once
// TextFormat: day numbers with their English ordinal and numbers with digit grouping.
// TextHelper: first letter upper-case, vowel tests and vowel stretching (a shouted name).
// TimeHelper: seconds as hours and minutes. Loc: the texts of term paths. KeptText: a text put
// together in a buffer kept between uses.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

namespace RUzevivur {

class TextFormat {
public:
    /// "1st", "2nd", "3rd", "4th", "11th" ... "21st".
    static std::string USDayDate(int day);
    /// The value rounded to a whole number with its digits grouped by thousands, in the marks of
    /// the game's current language (English "1,234,567"), never the system's.
    static std::string USNumber(float value);
    /// The thousands separator of the game's current language.
    static std::string GroupSeparator();
    /// Per-language number marks: {"<Language>": {"group": ","}}.
    static constexpr const char* NumberFormatsPath = "RUzevivur/NumberFormats";
};

class TextHelper {
public:
    static constexpr char vowelList[6] = {'a', 'e', 'i', 'o', 'u', 'y'};

    /// None stays none; shorter than 2 characters: upper-cased whole; else first upper-cased.
    static std::optional<std::string> FirstToUpper(const std::optional<std::string>& str);
    static std::string FirstToUpper(std::string_view str);
    static std::string FirstToUpper(const std::string& str) { return FirstToUpper(std::string_view(str)); }
    static std::string FirstToUpper(const char* str) { return FirstToUpper(std::string_view(str)); }
    /// The first character ('\0' for an empty text).
    static char GetHead(std::string_view str) { return str.empty() ? '\0' : str[0]; }
    static bool IsVowel(char c);
    static bool StartWithVowel(std::string_view word) { return IsVowel(GetHead(word)); }
    /// Every vowel followed by extra copies while their number is below a fresh draw in [min, max).
    static std::string StretchVowels(std::string_view word, int min, int max, bool randomizeCase);
};

}  // namespace RUzevivur

namespace RUzevivur {

/// A text put together piece by piece (texts, enumerators' names, whole numbers) in a buffer of
/// its own kept between uses: a label or term path built again at each notice or score allocates
/// nothing once the buffer has grown to its longest text.
class KeptText {
public:
    static constexpr size_t Room = 64;  // past the usual label and term path
    KeptText() { text_.reserve(Room); }

    KeptText& Clear() {
        text_.clear();
        return *this;
    }
    KeptText& operator<<(std::string_view piece) {
        text_.append(piece);
        return *this;
    }
    KeptText& operator<<(const char* piece) { return *this << std::string_view(piece); }
    KeptText& operator<<(const std::string& piece) { return *this << std::string_view(piece); }
    KeptText& operator<<(char c) {
        text_.push_back(c);
        return *this;
    }
    KeptText& operator<<(int number) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        return *this << std::string_view(digits, static_cast<size_t>(end - digits));
    }
    /// An enumerator by its name (a value without one by its number).
    template <engine::NamedEnum E>
    KeptText& operator<<(E value) {
        if (auto name = engine::EnumTableOf<E>().Name(value)) return *this << *name;
        return *this << static_cast<int>(value);
    }
    const std::string& Str() const { return text_; }
    operator std::string_view() const { return text_; }  // NOLINT: read as a view where texts are

private:
    std::string text_;
};

}  // namespace RUzevivur

/// The one entry point to the localisation: the text of a term path in the current language (no
/// fallback: an unknown term gives no text), or of several terms joined by one blank.
class Loc {
public:
    static std::string Get(std::string_view term);
    static std::string Get(const std::vector<std::string>& terms);
    /// The text without a copy (empty when unknown), valid until the language changes: for texts
    /// written again every frame or score.
    static const std::string& Text(std::string_view term);
    /// The same for the term whose path is the pieces joined ("Interface/MuseumNotif/", a kind,
    /// an id), joined in a kept buffer: no path string is built.
    template <typename... Pieces>
    static const std::string& TextOf(const Pieces&... pieces) {
        return Text(PathOf(pieces...));
    }
    /// The term path of the pieces joined, in that kept buffer (valid until the next path).
    template <typename... Pieces>
    static std::string_view PathOf(const Pieces&... pieces) {
        RUzevivur::KeptText& path = TermPath();
        path.Clear();
        (path << ... << pieces);
        return path;
    }

private:
    static RUzevivur::KeptText& TermPath();
};

class TimeHelper {
public:
    /// "1h 2m" for 3725 seconds.
    static std::string HMFromSec(float sec);
};
