#pragma once
// Text: a string drawn with SDL_ttf in a widget's rectangle. Colour, font face and size, style,
// alignment, line spacing, wrapping, vertical truncation, best fit, upper-casing and the small
// rich-text subset. Shadow and Outline components on the same object draw offset copies.
//
// The glyphs are rendered once into a texture of the text's own (white, so colours and alpha are
// applied when drawing and tweening them costs nothing); the texture is drawn again only when the
// layout changes (string, font, size, rectangle) or the screen's pixel density does. The text
// keeps its texture (and its layout's buffers) when it is drawn again, so a changing number
// allocates nothing.
// SetMaxVisibleCharacters shows a prefix of the laid-out text without moving any word, which is
// what the typed-out reveal uses.

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Texture;

enum class HorizontalWrapMode { Wrap, Overflow };
ENGINE_ENUM_NAMES(HorizontalWrapMode, Wrap, Overflow)
enum class VerticalWrapMode { Truncate, Overflow };
ENGINE_ENUM_NAMES(VerticalWrapMode, Truncate, Overflow)

class Text : public Graphic {
    ENGINE_TYPE(Text, Graphic)
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    const std::string& Font() const { return settings_.face; }
    void SetFont(std::string face);
    int FontSize() const { return settings_.fontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return settings_.style; }
    /// Whether the face, in this text's style, draws the code point (true when no font opens:
    /// nothing can be told then).
    bool CanDraw(char32_t c) const;
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor a);
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float s);
    bool SupportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool v);
    HorizontalWrapMode HorizontalOverflow() const { return settings_.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode VerticalOverflow() const { return settings_.truncate ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool BestFit() const { return settings_.bestFit; }
    void SetBestFit(bool v);
    int BestFitMinSize() const { return settings_.bestFitMinSize; }
    void SetBestFitMinSize(int s);
    /// Shows the text in capitals (accented and Cyrillic letters included).
    bool UpperCase() const { return settings_.upperCase; }
    void SetUpperCase(bool v);

    /// Shows only the first `count` visible characters (-1: all).
    int MaxVisibleCharacters() const { return maxVisible_; }
    void SetMaxVisibleCharacters(int count) { maxVisible_ = count; }

    /// The layout for the current rectangle (rebuilt when something changed).
    const TextLayoutResult& Layout() const;
    /// The font size in use (below FontSize under best fit).
    int UsedFontSize() const { return Layout().fontSize; }
    /// The size the text needs on one line per paragraph, and its height wrapped at its width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    /// Times the glyph texture was built (to see the cache at work).
    int TextureBuilds() const { return textureBuilds_; }
    const Texture* GlyphTexture() const { return texture_.get(); }

    /// Lays the text out and draws its glyph texture now, as its first drawing would (its fonts
    /// opened at the size it shows at): a pooled text made ready before it first shows.
    void Prepare();
    /// Opens its fonts at each density it draws at while its scale goes from `from` to `to` times
    /// the one it has now (every quarter step of density is a font size of its own): a text that
    /// pops up or shrinks away, made ready before it first does.
    void PrepareScaling(float from, float to);

    void Populate(UiMesh& mesh) override;

    static void Reflect(TypeBuilder<Text>& t);

private:
    void Dirty() { layoutValid_ = false; }
    void BuildTexture(float rasterScale);
    /// Builds the glyph texture when the layout, the density or the device changed.
    void EnsureTexture();
    float RasterScale() const;

    std::string text_;
    TextSettings settings_;
    int maxVisible_ = -1;
    mutable TextLayoutResult layout_;
    mutable bool layoutValid_ = false;
    mutable Vector2 layoutRectSize_{-1, -1};
    mutable uint64_t layoutVersion_ = 0;
    std::unique_ptr<Texture> texture_;
    uint64_t textureVersion_ = ~0ull;
    float textureScale_ = 0;
    std::vector<Rect> runAtlas_;  // each run's rectangle in the texture, in texels
    int textureBuilds_ = 0;
    void* textureDevice_ = nullptr;  // the renderer the texture was made on
};

}  // namespace engine
