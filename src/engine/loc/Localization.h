#pragma once
// Localisation: one term table per language in assets/Localization/<Language>.json, mapping term
// paths ("Common/Empty", "HeroSkills/Name/Fireball") to texts. A table is either flat
// ({"Common/Empty": "Empty"}) or nested ({"Common": {"Empty": "Empty"}}), which reads as the
// same paths; both may be mixed.
//
// Lookups have no fallback: a term the current language lacks gives no text, and Find tells a
// missing term (nullopt) from one whose text is empty. The localise component of the UI listens
// to LanguageChanged to translate its text again.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Localization {
public:
    static constexpr std::string_view DefaultLanguage = "English";
    /// The longest text a term may have, in bytes: pages beyond the longest line of the game (a
    /// few hundred bytes). A longer one is left out with an error naming the file and the term, so
    /// no screen lays out or types a text of unbounded length.
    static constexpr size_t MaxTermBytes = 16 * 1024;

    /// The current language's name ("English" until set).
    static const std::string& Language();
    /// Switches to a language, loading its table. False (with a warning) when it has no table,
    /// in which case the current language stays. Raises LanguageChanged when the language changed.
    static bool SetLanguage(std::string_view language);
    /// The languages that have a table, sorted by name.
    static std::vector<std::string> Languages();

    /// The text of a term, or nullopt when the current language has no such term.
    static std::optional<std::string> Find(std::string_view term);
    /// The same without a copy: the table's own text, or nullptr. It stays valid until the
    /// language changes or the table is read again.
    static const std::string* Text(std::string_view term);
    static bool Has(std::string_view term) { return Text(term) != nullptr; }
    /// The text of a term; empty when it is missing.
    static std::string Get(std::string_view term);
    /// The texts of the terms joined with one blank each; a missing term gives an empty text
    /// between its blanks ({"A", "Missing", "B"} -> "a  b").
    static std::string Get(std::span<const std::string> terms);
    static std::string Get(std::initializer_list<std::string_view> terms);
    /// Every term of the current language, in file order (for tools).
    static std::vector<std::string> Terms();

    /// Raised with the new language's name after it was switched.
    static Event<const std::string&>& LanguageChanged();

    /// Reads the current language's table again (after the files changed or the assets folder
    /// moved). Raises no event.
    static void Reload();
    /// Back to the default language with its table unread (tests).
    static void Reset();
};

}  // namespace engine
