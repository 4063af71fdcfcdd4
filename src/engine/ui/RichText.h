#pragma once
// The small rich-text subset texts understand: <b>, <i>, <color=name|#RRGGBB[AA]>, <size=N> and
// their closing tags. A tag that is malformed, unknown or closes nothing open is plain text.
// "<lt>" is one visible "<", so a typed text can be shown as typed inside rich text (Escape).
// Also the helpers of the typed-out reveal, which count visible characters and never cut a tag.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichStyle {
    bool bold = false;
    bool italic = false;
    bool hasColor = false;
    Color color = Color::White();
    /// Absolute size from <size=N>, or 0 for the text's own size.
    float size = 0;
    bool operator==(const RichStyle&) const = default;
};

struct RichSpan {
    std::string text;  // visible characters only
    RichStyle style;
};

class RichText {
public:
    /// Splits into spans of one style each. Without `rich`, the whole string is one plain span.
    static std::vector<RichSpan> Parse(std::string_view text, bool rich = true);
    /// The same into `out`, reusing its spans' buffers.
    static void Parse(std::string_view text, bool rich, std::vector<RichSpan>& out);
    /// The text written so that rich text shows it as it is (every "<" as "<lt>").
    static std::string Escape(std::string_view text);
    /// The text without its tags.
    static std::string Strip(std::string_view text);
    /// Number of visible characters (code points outside tags).
    static size_t VisibleLength(std::string_view text);
    /// The first `count` visible characters with the tags met before the last of them, and the
    /// still-open tags closed, so the result is itself valid rich text. At or past the visible
    /// length the original text comes back unchanged.
    static std::string VisiblePrefix(std::string_view text, size_t count);
    /// A colour by name ("red", "white", ...) or "#RRGGBB" / "#RRGGBBAA" / "#RGB"; false if neither.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
