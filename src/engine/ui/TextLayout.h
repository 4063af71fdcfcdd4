#pragma once
// Lays a text out in a rectangle: rich-text spans, upper-casing, word wrapping, line spacing,
// alignment, vertical truncation and best fit (the largest size up to the font size at which
// the text fits). Sizes are canvas units; one unit is one pixel of the font at scale 1.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
ENGINE_ENUM_NAMES(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                  LowerCenter, LowerRight)

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
ENGINE_ENUM_NAMES(FontStyle, Normal, Bold, Italic, BoldAndItalic)

struct TextSettings {
    std::string face = "DejaVuSans";
    int fontSize = 32;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;      // horizontal overflow: wrap, else overflow
    bool truncate = true;  // vertical overflow: drop lines that do not fit, else overflow
    bool bestFit = false;
    int bestFitMinSize = 10;
    bool upperCase = false;
    bool operator==(const TextSettings&) const = default;
};

struct TextRun {
    std::string text;  // UTF-8 of the run's characters as shown (after upper-casing)
    int pixelSize = 0;
    bool bold = false, italic = false;
    bool hasColor = false;
    Color color = Color::White();
    float x = 0, top = 0;          // rectangle-local: left edge, top edge
    float width = 0, height = 0;   // advance width, font height
    size_t firstChar = 0;          // index of its first character among the visible ones
    size_t line = 0;
    /// Caret x of each character boundary, relative to x: caret[0] = 0 ... caret[n] = width.
    std::vector<float> caret;
    size_t CharCount() const { return caret.empty() ? 0 : caret.size() - 1; }
};

struct TextLine {
    float top = 0, height = 0, baseline = 0;
    float x = 0, width = 0;
    size_t firstChar = 0, charCount = 0;
};

struct TextLayoutResult {
    std::vector<TextRun> runs;
    std::vector<TextLine> lines;
    /// Characters laid out (visible characters that fit; a newline counts as one).
    size_t charCount = 0;
    /// Characters of the text in all (including those truncated away).
    size_t totalChars = 0;
    float width = 0, height = 0;  // of the laid-out block
    int fontSize = 0;             // the size used (best fit may shrink it)

    /// Where the caret stands before character `index` (rectangle-local x and the line).
    Vector2 CaretPosition(size_t index, size_t* line = nullptr) const;
    /// The character boundary nearest to a rectangle-local point.
    size_t IndexAt(Vector2 point) const;
};

class TextLayout {
public:
    /// Lays `text` out in `rect` (the widget's local rectangle).
    static TextLayoutResult Build(std::string_view text, const TextSettings& settings, Rect rect);
    /// The same into `out`, whose lines, runs and their buffers are reused: a text laid out again
    /// (a changing number) allocates nothing once they have grown to its size.
    static void Build(std::string_view text, const TextSettings& settings, Rect rect, TextLayoutResult& out);
    /// The size the text wants without wrapping (width) or wrapped at `width` (height).
    static Vector2 Preferred(std::string_view text, const TextSettings& settings, float wrapWidth = -1);
};

}  // namespace engine
