#pragma once
// TextFormat: day numbers with their English ordinal and numbers with digit grouping.
// TextHelper: first letter upper-case, vowel tests and vowel stretching (a shouted name).
// TimeHelper: seconds as hours and minutes. Loc: the texts of term paths.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// The one entry point to the localisation: the text of a term path in the current language (no
/// fallback: an unknown term gives no text), or of several terms joined by one blank.
class Loc {
public:
    static std::string Get(std::string_view term);
    static std::string Get(const std::vector<std::string>& terms);
    /// The text without a copy (empty when unknown), valid until the language changes: for texts
    /// written again every frame or score.
    static const std::string& Text(std::string_view term);
};

class TimeHelper {
public:
    /// "1h 2m" for 3725 seconds.
    static std::string HMFromSec(float sec);
};
