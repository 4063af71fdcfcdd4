#include "engine/ui/TextLayout.h"

#include <cmath>
#include <memory>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextCase.h"

namespace engine {

namespace {

struct Glyph {
    char32_t cp;
    int span;
    float advance;
    bool newline;
    bool space;
};

struct SpanFont {
    TTF_Font* font;
    FontMetrics metrics;
    int pixelSize;
    bool bold, italic;
    const RichSpan* span;
};

struct Range {
    size_t begin, end;  // [begin, end), the newline (if any) included at the end
};

// The working lists of a layout, kept between layouts so that laying a text out again allocates
// nothing once they are large enough. A layout started while one is running (a log listener that
// lays text out) uses lists of its own.
struct Scratch {
    std::vector<RichSpan> spans;
    std::vector<SpanFont> fonts;
    std::vector<Glyph> glyphs;
    std::vector<Range> ranges;
    std::vector<TextRun> spareRuns;  // runs a shorter layout gave back, with their buffers
    TextLayoutResult measure;        // best fit's trial layouts
    bool busy = false;
};

class ScratchLease {
public:
    ScratchLease() {
        thread_local Scratch shared;
        if (shared.busy) {
            own_ = std::make_unique<Scratch>();
            s_ = own_.get();
        } else {
            s_ = &shared;
        }
        s_->busy = true;
    }
    ~ScratchLease() { s_->busy = false; }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    Scratch& operator*() const { return *s_; }
    Scratch* operator->() const { return s_; }

private:
    Scratch* s_;
    std::unique_ptr<Scratch> own_;
};

/// Empties a layout for reuse: its runs go to the spares, their buffers kept.
void Reset(TextLayoutResult& out, Scratch& scratch) {
    for (TextRun& r : out.runs) scratch.spareRuns.push_back(std::move(r));
    out.runs.clear();
    out.lines.clear();
    out.charCount = out.totalChars = 0;
    out.width = out.height = 0;
    out.fontSize = 0;
}

/// A run for the layout: a spare one (its string and carets emptied, their room kept) or a new one.
/// A result laid out with runs for the first time (`fresh`: it makes its list of runs now anyway)
/// makes new ones and leaves the spares to results laid out again: a text that went empty gave its
/// run back, and the texts a scene shows for the first time meanwhile must not take it from it.
TextRun& AddRun(TextLayoutResult& out, Scratch& scratch, bool fresh) {
    if (fresh || scratch.spareRuns.empty()) return out.runs.emplace_back();
    TextRun& r = out.runs.emplace_back(std::move(scratch.spareRuns.back()));
    scratch.spareRuns.pop_back();
    std::string text = std::move(r.text);
    std::vector<float> caret = std::move(r.caret);
    r = TextRun{};
    r.text = std::move(text);
    r.text.clear();
    r.caret = std::move(caret);
    r.caret.clear();
    return r;
}

void LayOut(const std::vector<RichSpan>& spans, const TextSettings& s, Rect rect, int size, bool measureOnly,
            Scratch& scratch, TextLayoutResult& out) {
    const bool fresh = out.runs.capacity() == 0;  // never laid out with runs
    Reset(out, scratch);
    out.fontSize = size;
    const float scale = s.fontSize > 0 ? static_cast<float>(size) / static_cast<float>(s.fontSize) : 1.f;
    const bool baseBold = s.style == FontStyle::Bold || s.style == FontStyle::BoldAndItalic;
    const bool baseItalic = s.style == FontStyle::Italic || s.style == FontStyle::BoldAndItalic;

    std::vector<SpanFont>& fonts = scratch.fonts;
    fonts.clear();
    for (const RichSpan& sp : spans) {
        int px = sp.style.size > 0 ? static_cast<int>(std::lround(sp.style.size * scale)) : size;
        px = std::max(1, px);
        bool b = baseBold || sp.style.bold, i = baseItalic || sp.style.italic;
        TTF_Font* f = FontLibrary::Get(s.face, px, b, i);
        fonts.push_back({f, FontLibrary::Metrics(f), px, b, i, &sp});
    }
    TTF_Font* baseFont = FontLibrary::Get(s.face, std::max(1, size), baseBold, baseItalic);
    FontMetrics baseMetrics = FontLibrary::Metrics(baseFont);

    std::vector<Glyph>& glyphs = scratch.glyphs;
    glyphs.clear();
    for (size_t si = 0; si < spans.size(); ++si) {
        std::string_view t = spans[si].text;
        char32_t prev = 0;
        for (size_t i = 0; i < t.size();) {
            char32_t c = utf8::Next(t, i);
            if (c == '\r') continue;
            if (s.upperCase) c = textcase::ToUpper(c);
            Glyph g{c, static_cast<int>(si), 0, c == '\n', c == ' ' || c == '\t'};
            if (!g.newline) {
                g.advance = FontLibrary::Advance(fonts[si].font, c == '\t' ? U' ' : c) * (c == '\t' ? 4.f : 1.f);
                if (prev && !glyphs.empty()) glyphs.back().advance += FontLibrary::Kerning(fonts[si].font, prev, c);
            }
            prev = g.newline ? 0 : c;
            glyphs.push_back(g);
        }
    }
    out.totalChars = glyphs.size();

    // Line breaking: greedy, at spaces; a word longer than the line breaks between characters.
    std::vector<Range>& ranges = scratch.ranges;
    ranges.clear();
    const float maxWidth = rect.width;
    size_t start = 0;
    float width = 0;
    size_t lastBreak = 0;  // index after the last space of the line, 0 when none
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.newline) {
            ranges.push_back({start, i + 1});
            start = i + 1;
            width = 0;
            lastBreak = 0;
            continue;
        }
        if (s.wrap && !g.space && width + g.advance > maxWidth + 0.01f && i > start) {
            size_t cut = lastBreak > start ? lastBreak : i;
            ranges.push_back({start, cut});
            start = cut;
            width = 0;
            for (size_t k = start; k < i; ++k) width += glyphs[k].advance;
            lastBreak = 0;
        }
        width += g.advance;
        if (g.space) lastBreak = i + 1;
    }
    ranges.push_back({start, glyphs.size()});

    // Lines: heights, widths (trailing spaces do not count), truncation.
    float y = 0;
    for (const Range& r : ranges) {
        TextLine line;
        line.firstChar = r.begin;
        line.charCount = r.end - r.begin;
        float ascent = 0, skip = 0, descent = 0;
        float w = 0, trimmed = 0;
        for (size_t k = r.begin; k < r.end; ++k) {
            const Glyph& g = glyphs[k];
            if (g.newline) continue;
            const FontMetrics& m = fonts[g.span].metrics;
            ascent = std::max(ascent, m.ascent);
            descent = std::max(descent, m.descent);
            skip = std::max(skip, m.lineSkip);
            w += g.advance;
            if (!g.space) trimmed = w;
        }
        if (skip == 0) {
            ascent = baseMetrics.ascent;
            descent = baseMetrics.descent;
            skip = baseMetrics.lineSkip;
        }
        line.height = skip * s.lineSpacing;
        line.width = trimmed;
        line.top = y;  // measured downwards for now
        line.baseline = ascent;
        // Truncation keeps whole lines that fit, and always the first one.
        if (s.truncate && !measureOnly && !out.lines.empty() && y + line.height > rect.height + 0.5f) break;
        out.lines.push_back(line);
        y += line.height;
        out.width = std::max(out.width, trimmed);
    }
    out.height = y;
    out.charCount = out.lines.empty() ? 0 : out.lines.back().firstChar + out.lines.back().charCount;
    if (measureOnly) return;

    // Alignment.
    int h = static_cast<int>(s.alignment) % 3, v = static_cast<int>(s.alignment) / 3;
    float blockTop = rect.YMax();
    if (v == 1) blockTop = rect.YMax() - (rect.height - out.height) / 2;
    else if (v == 2) blockTop = rect.YMin() + out.height;
    for (TextLine& line : out.lines) {
        float x = rect.XMin();
        if (h == 1) x = rect.XMin() + (rect.width - line.width) / 2;
        else if (h == 2) x = rect.XMax() - line.width;
        line.x = x;
        line.top = blockTop - line.top;
        // Runs of one style each.
        float cx = x;
        TextRun* run = nullptr;
        for (size_t k = line.firstChar; k < line.firstChar + line.charCount; ++k) {
            const Glyph& g = glyphs[k];
            if (g.newline) continue;
            const SpanFont& gf = fonts[g.span];
            bool same = run && run->pixelSize == gf.pixelSize && run->bold == gf.bold && run->italic == gf.italic &&
                        run->hasColor == gf.span->style.hasColor &&
                        (!run->hasColor || run->color == gf.span->style.color);
            if (!same) {
                const SpanFont& f = fonts[g.span];
                TextRun& r = AddRun(out, scratch, fresh);
                r.pixelSize = f.pixelSize;
                r.bold = f.bold;
                r.italic = f.italic;
                r.hasColor = f.span->style.hasColor;
                r.color = f.span->style.color;
                r.x = cx;
                r.height = f.metrics.height;
                r.top = line.top - (line.baseline - f.metrics.ascent);
                r.firstChar = k;
                r.line = static_cast<size_t>(&line - out.lines.data());
                r.caret.push_back(0);
                run = &r;
            }
            utf8::Append(run->text, g.cp == '\t' ? U' ' : g.cp);
            run->width += g.advance;
            run->caret.push_back(run->width);
            cx += g.advance;
        }
    }
}

bool Fits(const TextLayoutResult& r, const TextSettings& s, Rect rect) {
    if (r.charCount < r.totalChars) return false;
    if (r.height > rect.height + 0.5f) return false;
    if (!s.wrap && r.width > rect.width + 0.5f) return false;
    return true;
}

}  // namespace

TextLayoutResult TextLayout::Build(std::string_view text, const TextSettings& s, Rect rect) {
    TextLayoutResult out;
    Build(text, s, rect, out);
    return out;
}

void TextLayout::Build(std::string_view text, const TextSettings& s, Rect rect, TextLayoutResult& out) {
    ScratchLease scratch;
    RichText::Parse(text, s.richText, scratch->spans);
    const std::vector<RichSpan>& spans = scratch->spans;
    if (!s.bestFit) return LayOut(spans, s, rect, s.fontSize, false, *scratch, out);
    // Largest size that fits, by bisection between the minimum and the font size.
    int lo = std::max(1, std::min(s.bestFitMinSize, s.fontSize)), hi = s.fontSize;
    TextSettings measure = s;
    measure.truncate = false;
    TextLayoutResult& trial = scratch->measure;
    auto fits = [&](int size) {
        LayOut(spans, measure, rect, size, true, *scratch, trial);
        return Fits(trial, s, rect);
    };
    if (fits(hi)) return LayOut(spans, s, rect, hi, false, *scratch, out);
    while (lo < hi) {
        int mid = (lo + hi + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    LayOut(spans, s, rect, lo, false, *scratch, out);
}

Vector2 TextLayout::Preferred(std::string_view text, const TextSettings& s, float wrapWidth) {
    ScratchLease scratch;
    RichText::Parse(text, s.richText, scratch->spans);
    TextSettings m = s;
    m.truncate = false;
    m.bestFit = false;
    m.wrap = wrapWidth >= 0;
    TextLayoutResult& r = scratch->measure;
    LayOut(scratch->spans, m, {0, 0, wrapWidth >= 0 ? wrapWidth : 1e9f, 1e9f}, s.fontSize, true, *scratch, r);
    return {r.width, r.height};
}

Vector2 TextLayoutResult::CaretPosition(size_t index, size_t* lineOut) const {
    if (lines.empty()) {
        if (lineOut) *lineOut = 0;
        return {0, 0};
    }
    size_t li = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (index >= lines[i].firstChar) li = i;
    if (lineOut) *lineOut = li;
    const TextLine& line = lines[li];
    for (const TextRun& r : runs)
        if (r.line == li && index >= r.firstChar && index <= r.firstChar + r.CharCount())
            return {r.x + r.caret[index - r.firstChar], line.top};
    // Past the runs of the line (after its newline, or an empty line).
    float x = line.x;
    for (const TextRun& r : runs)
        if (r.line == li) x = r.x + r.width;
    return {x, line.top};
}

size_t TextLayoutResult::IndexAt(Vector2 p) const {
    if (lines.empty()) return 0;
    size_t li = lines.size() - 1;
    for (size_t i = 0; i < lines.size(); ++i)
        if (p.y > lines[i].top - lines[i].height) {
            li = i;
            break;
        }
    const TextLine& line = lines[li];
    size_t best = line.firstChar;
    float bestDist = std::fabs(p.x - line.x);
    for (const TextRun& r : runs) {
        if (r.line != li) continue;
        for (size_t k = 0; k < r.caret.size(); ++k) {
            float d = std::fabs(p.x - (r.x + r.caret[k]));
            if (d < bestDist) {
                bestDist = d;
                best = r.firstChar + k;
            }
        }
    }
    return best;
}

}  // namespace engine
