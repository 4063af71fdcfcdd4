/*
 * Reshapes ASCII identifiers character by character. CamelSpace and CamelList share the test
 * IsUpperOrDigit, so they break a name at the same places.
 */
#include "library/ZBExtString.h"

namespace RUzevivur {

std::string ZBExtString::CamelSpace(std::string_view input) {
    std::string out;
    // Twice the input length covers the worst case, a blank before nearly every character.
    out.reserve(input.size() * 2);
    for (size_t i = 0; i < input.size(); ++i) {
        if (i > 0 && IsUpperOrDigit(input[i])) out += ' ';
        out += input[i];
    }
    return out;
}

std::vector<std::string> ZBExtString::CamelList(std::string_view input) {
    std::vector<std::string> out;
    std::string piece;
    for (size_t i = 0; i < input.size(); ++i) {
        // The i > 0 test keeps a leading capital from producing an empty first piece.
        if (i > 0 && IsUpperOrDigit(input[i])) {
            out.push_back(piece);
            piece.clear();
        }
        piece += input[i];
    }
    out.push_back(piece);
    return out;
}

std::string ZBExtString::FirstToUpper(std::string_view str) {
    std::string out(str);
    if (!out.empty()) out[0] = ToUpper(out[0]);
    return out;
}

std::string ZBExtString::GetLastChars(std::string_view str, int nbChars) {
    // This must precede the cast: a negative count would become a huge size_t and return the whole
    // text.
    if (nbChars <= 0) return {};
    size_t n = static_cast<size_t>(nbChars);
    return n >= str.size() ? std::string(str) : std::string(str.substr(str.size() - n));
}

std::string ZBExtString::Quote(std::string_view str) { return "\"" + std::string(str) + "\""; }

// An empty starter matches every text, while an empty list matches none.
bool ZBExtString::StartsWith(std::string_view str, const std::vector<std::string>& starters) {
    for (const auto& s : starters)
        if (str.starts_with(s)) return true;
    return false;
}

std::string ZBExtString::ToUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = ToUpper(c);
    return out;
}

}  // namespace RUzevivur
