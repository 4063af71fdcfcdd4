#pragma once
// ZBExtString: splitting and reshaping identifiers, and enumeration values from their names.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

namespace RUzevivur {

class ZBExtString {
public:
    /// A blank before every character but the first that is an upper-case letter or a digit:
    /// "LeftArrow" -> "Left Arrow", "F10" -> "F 1 0".
    static std::string CamelSpace(std::string_view input);
    /// The input cut before every such character: "GoblinArcher" -> [Goblin, Archer]; the last
    /// piece is always added, so "" gives [""].
    static std::vector<std::string> CamelList(std::string_view input);
    /// First character upper-cased, the rest unchanged ("" stays "").
    static std::string FirstToUpper(std::string_view str);
    /// The last nbChars characters (the whole text when it is shorter).
    static std::string GetLastChars(std::string_view str, int nbChars);
    /// The text between two double quotes.
    static std::string Quote(std::string_view str);
    /// Whether str begins with any of the starters (tried in order); none gives false.
    static bool StartsWith(std::string_view str, const std::vector<std::string>& starters);

    /// The value named exactly `strEnumValue`; throws std::invalid_argument for an unknown or
    /// empty name.
    template <engine::NamedEnum TEnum>
    static TEnum ToEnum(std::string_view strEnumValue) {
        return engine::ToEnum<TEnum>(strEnumValue);
    }

    /// Upper-case letter or decimal digit (the game's identifiers are ASCII).
    static bool IsUpperOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
    /// Locale-independent case changes of ASCII letters.
    static char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
    static char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    static std::string ToUpper(std::string_view s);
};

}  // namespace RUzevivur
