#pragma once
// The small rich-text subset texts understand: <b>, <i>, <color=name|#RRGGBB[AA]>, <size=N> and
// their closing tags. A tag that is malformed, unknown or closes nothing open is plain text.
// "<lt>" is one visible "<", so a typed text can be shown as typed inside rich text (Escape).
// Also the helpers of the typed-out reveal, which count visible characters and never cut a tag.

#include <cstdint>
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

/// The visible prefixes of one text (as VisiblePrefix makes them) one more character at a time:
/// the text is walked once, and each next prefix costs only what it adds, so typing a text out
/// takes time in proportion to its length.
class RichPrefixes {
public:
    explicit RichPrefixes(std::string text = {});
    /// The number of visible characters.
    size_t Total() const { return total_; }
    /// The prefix of `count` visible characters; a count below the last one starts over.
    const std::string& At(size_t count);

private:
    struct Step {
        uint32_t begin, end;  // bytes of the text
        int8_t tag;           // -1: a visible character; else the tag's kind
        bool closing;
    };
    std::string text_;
    std::vector<Step> steps_;
    size_t total_ = 0;
    size_t next_ = 0;   // the next step to take
    size_t shown_ = 0;  // visible characters taken
    size_t prefixBytes_ = 0;  // of out_, before the closing tags
    std::vector<int8_t> open_;
    std::string out_;
};

}  // namespace engine
