#pragma once
// Fonts by face name over SDL_ttf. A face is a file of the font folder (the DejaVu fonts of
// fonts-dejavu-core: "DejaVuSans", "DejaVuSansCondensed", "DejaVuSerif", "DejaVuSansMono", ...);
// bold and italic use the face's own bold and oblique files when it has them. Fonts are opened
// once per face, style and pixel size and shared by every text. They belong to the scenes that
// ask for them, as pictures and sounds do: at a scene change the fonts the coming scene never
// asked for (on this visit's load or an earlier visit) are closed, and opened again when asked.
// No text keeps a font past its layout or its texture's build, so a font closed is never held.

#include <filesystem>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontMetrics {
    float ascent = 0;   // above the baseline
    float descent = 0;  // below the baseline (positive)
    float height = 0;   // ascent + descent
    float lineSkip = 0; // baseline to baseline
};

class FontLibrary {
public:
    static constexpr const char* kDefaultFace = "DejaVuSans";

    /// The folder of the font files ($VIZE_FONTS, else /usr/share/fonts/truetype/dejavu).
    static std::filesystem::path Directory();
    /// Whether the face has a file.
    static bool HasFace(std::string_view face);
    /// The font at a pixel size (sizes are clamped to 1..512). An unknown face falls back to the
    /// default face (logged once); nullptr only when no font can be opened at all.
    static TTF_Font* Get(std::string_view face, int pixelSize, bool bold = false, bool italic = false);
    static FontMetrics Metrics(TTF_Font* font);
    /// Horizontal advance of a code point, in pixels.
    static float Advance(TTF_Font* font, char32_t c);
    static float Kerning(TTF_Font* font, char32_t previous, char32_t c);
    /// Whether the font has a glyph of its own for the code point (else it draws an empty box).
    static bool HasGlyph(TTF_Font* font, char32_t c);
    /// Closes every font (tests and shutdown).
    static void CloseAll();
    /// A scene has loaded: what was asked for since the last load belongs to the scene left,
    /// what was asked for in this frame to the one loaded; the fonts the loaded scene never asked
    /// for are closed. How many were closed.
    static size_t OnSceneLoaded(std::string_view scene);
    /// The fonts open (a face at a size and style each, with its glyph cache).
    static size_t OpenCount();
};

}  // namespace engine
