/*
 * Turns a string and its settings into textured quads in three cached stages. Setters only mark
 * the layout stale; Layout rebuilds it on demand and raises layoutVersion_, and EnsureTexture
 * compares that version, the raster scale and the device with those of the glyph texture before
 * BuildTexture redraws it. Populate then emits one quad per visible run. Layout has to run before
 * EnsureTexture, which looks at the version and not at the stale flag.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <climits>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/CameraLink.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER(Text)

namespace {
template <typename V>
using Get = std::function<V(const Text&)>;
template <typename V>
using Set = std::function<void(Text&, V)>;
}  // namespace

// Values are written through the setters, so each one gets the same checks as a call from code and
// marks the layout stale when it differs.
void Text::Reflect(TypeBuilder<Text>& t) {
    t.Property<std::string>("text", Get<std::string>([](const Text& x) { return x.text_; }),
                            Set<std::string>([](Text& x, std::string v) { x.SetText(std::move(v)); }))
        .Property<std::string>("font", Get<std::string>([](const Text& x) { return x.settings_.face; }),
                               Set<std::string>([](Text& x, std::string v) { x.SetFont(std::move(v)); }))
        .Property<int>("fontSize", Get<int>([](const Text& x) { return x.settings_.fontSize; }),
                       Set<int>([](Text& x, int v) { x.SetFontSize(v); }))
        .Property<FontStyle>("fontStyle", Get<FontStyle>([](const Text& x) { return x.settings_.style; }),
                             Set<FontStyle>([](Text& x, FontStyle v) { x.SetFontStyle(v); }))
        .Property<TextAnchor>("alignment", Get<TextAnchor>([](const Text& x) { return x.settings_.alignment; }),
                              Set<TextAnchor>([](Text& x, TextAnchor v) { x.SetAlignment(v); }))
        .Property<float>("lineSpacing", Get<float>([](const Text& x) { return x.settings_.lineSpacing; }),
                         Set<float>([](Text& x, float v) { x.SetLineSpacing(v); }))
        .Property<bool>("richText", Get<bool>([](const Text& x) { return x.settings_.richText; }),
                        Set<bool>([](Text& x, bool v) { x.SetSupportRichText(v); }))
        .Property<HorizontalWrapMode>("horizontalOverflow",
                                      Get<HorizontalWrapMode>([](const Text& x) { return x.HorizontalOverflow(); }),
                                      Set<HorizontalWrapMode>([](Text& x, HorizontalWrapMode v) { x.SetHorizontalOverflow(v); }))
        .Property<VerticalWrapMode>("verticalOverflow",
                                    Get<VerticalWrapMode>([](const Text& x) { return x.VerticalOverflow(); }),
                                    Set<VerticalWrapMode>([](Text& x, VerticalWrapMode v) { x.SetVerticalOverflow(v); }))
        .Property<bool>("bestFit", Get<bool>([](const Text& x) { return x.settings_.bestFit; }),
                        Set<bool>([](Text& x, bool v) { x.SetBestFit(v); }))
        .Property<int>("bestFitMinSize", Get<int>([](const Text& x) { return x.settings_.bestFitMinSize; }),
                       Set<int>([](Text& x, int v) { x.SetBestFitMinSize(v); }))
        .Property<bool>("upperCase", Get<bool>([](const Text& x) { return x.settings_.upperCase; }),
                        Set<bool>([](Text& x, bool v) { x.SetUpperCase(v); }));
}

// Defined here because the header only forward-declares Texture, and the unique_ptr to it needs
// the complete type to destroy it.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    // Setting the same text again keeps the layout and the glyph texture, so a caller may do it
    // every frame.
    if (text == text_) return;
    text_.assign(text);  // in the room the string has
    Dirty();
}
void Text::SetFont(std::string face) {
    // An empty name selects the default face, and is replaced before the comparison so that
    // clearing an already default font changes nothing.
    if (face.empty()) face = FontLibrary::kDefaultFace;
    if (face == settings_.face) return;
    settings_.face = std::move(face);
    Dirty();
}
void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == settings_.fontSize) return;
    settings_.fontSize = size;
    Dirty();
}
void Text::SetFontStyle(FontStyle style) {
    if (style != settings_.style) settings_.style = style, Dirty();
}
void Text::SetAlignment(TextAnchor a) {
    if (a != settings_.alignment) settings_.alignment = a, Dirty();
}
void Text::SetLineSpacing(float s) {
    if (s != settings_.lineSpacing) settings_.lineSpacing = s, Dirty();
}
void Text::SetSupportRichText(bool v) {
    if (v != settings_.richText) settings_.richText = v, Dirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    bool wrap = m == HorizontalWrapMode::Wrap;
    if (wrap != settings_.wrap) settings_.wrap = wrap, Dirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    bool truncate = m == VerticalWrapMode::Truncate;
    if (truncate != settings_.truncate) settings_.truncate = truncate, Dirty();
}
void Text::SetBestFit(bool v) {
    if (v != settings_.bestFit) settings_.bestFit = v, Dirty();
}
void Text::SetBestFitMinSize(int s) {
    if (s != settings_.bestFitMinSize) settings_.bestFitMinSize = s, Dirty();
}
void Text::SetUpperCase(bool v) {
    if (v != settings_.upperCase) settings_.upperCase = v, Dirty();
}

bool Text::CanDraw(char32_t c) const {
    const bool bold = settings_.style == FontStyle::Bold || settings_.style == FontStyle::BoldAndItalic;
    const bool italic = settings_.style == FontStyle::Italic || settings_.style == FontStyle::BoldAndItalic;
    // Asked at the text's own size and style; bold, italic or size tags inside the text play no
    // part.
    TTF_Font* font = FontLibrary::Get(settings_.face, std::max(1, settings_.fontSize), bold, italic);
    return !font || FontLibrary::HasGlyph(font, c);
}

// Const for its callers, with the cache in mutable members. The returned reference is to that
// cache, so its contents change at the next rebuild.
const TextLayoutResult& Text::Layout() const {
    Rect rect = GetRectTransform().GetRect();
    // The rectangle can be resized without any setter here being called, so its size is compared
    // on each call. The first call builds because layoutValid_ starts false.
    if (!layoutValid_ || rect.Size() != layoutRectSize_) {
        TextLayout::Build(text_, settings_, rect, layout_);
        layoutRectSize_ = rect.Size();
        layoutValid_ = true;
        // Tells EnsureTexture that the glyph texture shows an older layout.
        ++layoutVersion_;
    }
    return layout_;
}

// Both measure from the text and settings directly and leave the cached layout alone, so they can
// be asked before the rectangle has its final size.
float Text::PreferredWidth() const { return TextLayout::Preferred(text_, settings_).x; }
float Text::PreferredHeight() const {
    return TextLayout::Preferred(text_, settings_, settings_.wrap ? GetRectTransform().GetRect().width : -1).y;
}

// Texels to render per layout unit, so that glyphs match the screen's pixels. It stays 1 without a
// canvas, or when a world canvas has no view with a positive orthographic size.
float Text::RasterScale() const {
    float s = 1;
    if (Canvas* canvas = GetCanvas()) {
        const Canvas& root = canvas->RootCanvas();
        float local = GetTransform().LossyScale().y;
        float rootScale = root.GetTransform().LossyScale().y;
        if (root.IsScreenSpace()) {
            // The text's scale relative to the root canvas, times the canvas's own factor: factor
            // 2 with the text at half the root's scale gives 1. A root scale of 0 is left out of
            // the division.
            s = root.ScaleFactor() * (rootScale != 0 ? std::fabs(local / rootScale) : 1.f);
        } else if (auto view = cameralink::ViewOf(root.EffectiveCamera()); view && view->orthographicSize > 0) {
            // Pixels per world unit times the object's scale: a view 1080 pixels high with
            // orthographic size 5 has 108 pixels per unit, so a scale of 0.01 gives 1.08.
            s = view->pixelRect.height / (2 * view->orthographicSize) * std::fabs(local);
        }
    }
    // Quarter steps keep a scale tween from rebuilding the texture every frame: 1.08 becomes 1 and
    // 1.3 becomes 1.25. The clamp bounds the font sizes opened and the texture's size.
    s = std::round(s * 4) / 4;
    return math::Clamp(s, 0.25f, 4.f);
}

// Renders each run to its own surface, stacks them in one atlas, and hands that to the texture.
// runAtlas_ gets exactly one entry per run, blank ones included, because Populate uses the same
// index for both. Expects layout_ to be up to date.
void Text::BuildTexture(float scale) {
    ++textureBuilds_;
    runAtlas_.clear();
    // Recorded for EnsureTexture, which rebuilds when either no longer matches.
    textureVersion_ = layoutVersion_;
    textureScale_ = scale;
    const auto& L = layout_;
    RenderSystem& rs = RenderSystem::Get();
    auto* renderer = static_cast<SDL_Renderer*>(rs.Renderer());
    if (textureDevice_ != renderer) texture_.reset();  // made on another device: made anew
    textureDevice_ = renderer;

    // The runs' pictures, in a list kept between builds (nothing below starts another build).
    thread_local std::vector<SDL_Surface*> surfaces;
    surfaces.assign(L.runs.size(), nullptr);
    int width = 1, height = 0;
    for (size_t i = 0; i < L.runs.size(); ++i) {
        const TextRun& run = L.runs[i];
        bool blank = run.text.find_first_not_of(" \t") == std::string::npos;
        // The size in texels, at least 1: a run of 24 at scale 1.25 opens the font at 30.
        int px = std::max(1, static_cast<int>(std::lround(run.pixelSize * scale)));
        int w = 0, h = 0;
        if (!blank) {
            TTF_Font* font = FontLibrary::Get(settings_.face, px, run.bold, run.italic);
            if (renderer && font) {
                surfaces[i] = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
                if (surfaces[i]) {
                    w = surfaces[i]->w;
                    h = surfaces[i]->h;
                }
            } else {
                // With no renderer or no font there is nothing to measure, so the room comes from
                // the layout, rounded up. The run keeps a rectangle and its quad.
                w = static_cast<int>(std::ceil(run.width * scale));
                h = static_cast<int>(std::ceil(run.height * scale));
            }
        }
        // One run per row, a texel of space around each against bleeding.
        runAtlas_.push_back(w > 0 ? Rect{1, static_cast<float>(height + 1), static_cast<float>(w), static_cast<float>(h)}
                                  : Rect{});
        // Two runs of 40x20 and 30x20 land at (1, 1) and (1, 23), in an atlas 42 wide and 44 high.
        // A run without a picture takes no row.
        if (w > 0) {
            height += h + 2;
            width = std::max(width, w + 2);
        }
    }
    // When every run is blank no row was added, and a texture still needs a height.
    height = std::max(height, 1);
    SDL_Surface* atlas = nullptr;
    if (renderer) {
        atlas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (atlas) {
            // Transparent but white, so that filtering at a glyph's edge mixes in white and not a
            // dark fringe.
            SDL_FillRect(atlas, nullptr, SDL_MapRGBA(atlas->format, 255, 255, 255, 0));
            for (size_t i = 0; i < surfaces.size(); ++i) {
                if (!surfaces[i]) continue;
                // Copies colour and alpha as they are instead of blending them onto the atlas.
                SDL_SetSurfaceBlendMode(surfaces[i], SDL_BLENDMODE_NONE);
                SDL_Rect dst{static_cast<int>(runAtlas_[i].x), static_cast<int>(runAtlas_[i].y), surfaces[i]->w,
                             surfaces[i]->h};
                SDL_BlitSurface(surfaces[i], nullptr, atlas, &dst);
            }
        }
    }
    for (SDL_Surface* s : surfaces)
        if (s) SDL_FreeSurface(s);
    surfaces.clear();
    if (renderer && !atlas) texture_.reset();  // no picture: a blank stand-in, never the old words
    if (texture_) {
        // The same texture object takes the new picture: a new size, new device pictures and a
        // new serial, so nothing kept from the old words (a scaled copy) is drawn for the new.
        if (texture_->Width() != width || texture_->Height() != height) texture_->Resize(width, height);
        if (atlas) rs.UpdateTexture(*texture_, atlas);
    } else {
        // Without an atlas the size is passed instead, since Populate divides by the texture's
        // width and height.
        texture_ = rs.MakeTexture("Text " + Owner().Name(), atlas, atlas ? 0 : width, atlas ? 0 : height);
    }
    if (atlas) SDL_FreeSurface(atlas);
}

// Call Layout first: a stale layout is not noticed here, and the old picture would be kept.
void Text::EnsureTexture() {
    float scale = RasterScale();
    if (!texture_ || textureVersion_ != layoutVersion_ || textureScale_ != scale ||
        textureDevice_ != RenderSystem::Get().Renderer())
        BuildTexture(scale);
}

void Text::Prepare() {
    // Text without runs needs no texture, and Populate returns early for it too.
    if (!Layout().runs.empty()) EnsureTexture();
}

// Only opens fonts, building no texture. The rounding must stay the same as in RasterScale and
// BuildTexture, or the sizes opened here are not the ones drawn later.
void Text::PrepareScaling(float from, float to) {
    const bool bold = settings_.style == FontStyle::Bold || settings_.style == FontStyle::BoldAndItalic;
    const bool italic = settings_.style == FontStyle::Italic || settings_.style == FontStyle::BoldAndItalic;
    const float now = RasterScale();
    auto step = [](float s) { return math::Clamp(std::round(s * 4) / 4, 0.25f, 4.f); };
    const float last = step(now * std::max(from, to));
    // From and to may come in either order. At density 1, going from 0 to 1.2 covers 0.25 to 1.25,
    // which for font size 20 opens 5, 10, 15, 20 and 25. Quarters are exact in a float, so the
    // last step is not missed.
    for (float s = step(now * std::min(from, to)); s <= last; s += 0.25f)
        FontLibrary::Get(settings_.face, std::max(1, static_cast<int>(std::lround(settings_.fontSize * s))), bold,
                         italic);
}

void Text::Populate(UiMesh& mesh) {
    const TextLayoutResult& L = Layout();
    if (L.runs.empty()) return;
    EnsureTexture();
    const float tw = static_cast<float>(texture_->Width()), th = static_cast<float>(texture_->Height());
    // Any negative limit means no limit.
    const size_t visible = maxVisible_ < 0 ? SIZE_MAX : static_cast<size_t>(maxVisible_);
    mesh.Begin(texture_.get());
    for (size_t i = 0; i < L.runs.size(); ++i) {
        const TextRun& run = L.runs[i];
        // Relies on runs being in character order. It also keeps the subtraction below from
        // wrapping around.
        if (run.firstChar >= visible) break;
        const Rect& a = runAtlas_[i];
        if (a.width <= 0) continue;
        size_t k = std::min(run.CharCount(), visible - run.firstChar);
        if (k == 0) continue;
        // The quad and its part of the atlas are cut at the same fraction, so glyphs are not
        // squeezed: with 3 characters shown, caret[3] = 40 in a run 100 wide draws 40 units from
        // the first 0.4 of its picture.
        float frac = run.width > 0 ? run.caret[k] / run.width : 1.f;
        Color c = color_;
        // A colour tag replaces the text's colour, but its alpha is still multiplied by the
        // text's, so fading the text fades tagged words too.
        if (run.hasColor) c = {run.color.r, run.color.g, run.color.b, run.color.a * color_.a};
        mesh.AddQuad({run.x, run.top - run.height}, {run.x + run.caret[k], run.top}, c, {a.x / tw, a.y / th},
                     {(a.x + a.width * frac) / tw, (a.y + a.height) / th});
    }
}

}  // namespace engine
