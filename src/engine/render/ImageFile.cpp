/*
 * Finds a picture's size from its header or root svg tag, and turns picture files into RGBA
 * surfaces whose pixels can be tested, whitened or copied. ReadInfo comes first: its Info tells
 * LoadSurface whether to rasterise an SVG or decode a bitmap, and ReadPixels runs the two in that
 * order. Surfaces travel as void* but are SDL_Surface pointers, and one that is returned belongs
 * to the caller. No state is kept here between calls.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace engine::image {

namespace {

// The value of attribute `name` inside one tag's text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must follow white space, so "width" is not found inside "stroke-width"; the '='
        // test below likewise turns down longer names.
        bool startOk = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (startOk && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                char quote = tag[p];
                size_t end = tag.find(quote, p + 1);
                if (end == std::string_view::npos) return {};
                return tag.substr(p + 1, end - p - 1);
            }
        }
        // Goes on behind the rejected match; p is always past `at`, so the search ends.
        at = p;
    }
    return {};
}

// Numbers separated by spaces or commas.
int Numbers(std::string_view s, float* out, int max) {
    int n = 0;
    // strtof needs a terminated string, which a view into a larger text is not, hence the copy.
    std::string text(s);
    const char* p = text.c_str();
    while (*p && n < max) {
        while (*p && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
        if (!*p) break;
        char* end = nullptr;
        float v = std::strtof(p, &end);
        // Not a number: stop with the count so far. "0 0 x 9" gives 2, and a caller that wants
        // four values turns it down.
        if (end == p) break;
        out[n++] = v;
        p = end;
    }
    return n;
}

// A length in pixels ("64", "64px"); 0 for percentages and other units.
float Length(std::string_view s) {
    float v = 0;
    if (Numbers(s, &v, 1) != 1) return 0;
    // The set holds 'e' for exponents, so "2em" is cut at 'm'; what is left is still not "px", and
    // the length is 0.
    size_t unit = s.find_first_not_of("0123456789.+-eE \t");
    if (unit != std::string_view::npos) {
        std::string_view u = s.substr(unit);
        while (!u.empty() && std::isspace(static_cast<unsigned char>(u.back()))) u.remove_suffix(1);
        if (!u.empty() && u != "px") return 0;
    }
    return v;
}

}  // namespace

// `svg` is set even when the text turns out unusable; `ok` becomes true only at the end, once both
// sides are at least one pixel.
Info ReadSvgInfo(std::string_view text) {
    Info info;
    info.svg = true;
    size_t at = 0;
    // The root element: the first "<svg" that is not inside a comment.
    while (true) {
        at = text.find("<svg", at);
        if (at == std::string_view::npos) return info;
        // The nearest comment opened before the tag still encloses it when its "-->" comes after
        // `at`; one never closed gives npos, which counts as after.
        size_t comment = text.rfind("<!--", at);
        if (comment != std::string_view::npos && text.find("-->", comment) > at) {
            at = text.find("-->", at);
            if (at == std::string_view::npos) return info;
            continue;
        }
        break;
    }
    size_t end = text.find('>', at);
    if (end == std::string_view::npos) return info;
    std::string_view tag = text.substr(at, end - at);
    float w = Length(Attribute(tag, "width")), h = Length(Attribute(tag, "height"));
    float box[4];
    // The viewBox only fills in what is missing. One known side keeps the box's proportions:
    // height 50 with viewBox "0 0 200 100" gives width 50 * 200 / 100 = 100.
    if ((w <= 0 || h <= 0) && Numbers(Attribute(tag, "viewBox"), box, 4) == 4) {
        if (w <= 0 && h > 0 && box[3] > 0) w = h * box[2] / box[3];
        else if (h <= 0 && w > 0 && box[2] > 0) h = w * box[3] / box[2];
        else {
            w = box[2];
            h = box[3];
        }
    }
    float pivot[2];
    if (Numbers(Attribute(tag, "data-pivot"), pivot, 2) == 2) {
        info.hasPivot = true;
        info.pivot = {pivot[0], pivot[1]};
    }
    float ppu = 0;
    if (Numbers(Attribute(tag, "data-ppu"), &ppu, 1) == 1 && ppu > 0) info.pixelsPerUnit = ppu;
    float rasterMax = 0;
    if (Numbers(Attribute(tag, "data-raster-max"), &rasterMax, 1) == 1 && rasterMax > 0) info.rasterMax = rasterMax;
    // Sizes beyond any picture (or not numbers) are no size, never an int overflow.
    constexpr float kLargest = 1 << 20;
    // Rounds to the nearest pixel: 63.5 becomes 64, while 0.4 becomes 0 and leaves `ok` false. NaN
    // fails the first comparison and also ends as 0.
    info.width = w > 0 && w <= kLargest ? static_cast<int>(w + 0.5f) : 0;
    info.height = h > 0 && h <= kLargest ? static_cast<int>(h + 0.5f) : 0;
    info.ok = info.width > 0 && info.height > 0;
    return info;
}

// Reads just the start of the file: 24 bytes of a PNG, or 64 KB of an SVG, within which the root
// tag must close for a size to be found.
Info ReadInfo(const std::filesystem::path& file) {
    Info info;
    std::ifstream in(file, std::ios::binary);
    if (!in) return info;
    std::string ext = file.extension().string();
    if (ext == ".svg") {
        std::string text(64 * 1024, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<size_t>(in.gcount()));
        return ReadSvgInfo(text);
    }
    unsigned char head[24];
    in.read(reinterpret_cast<char*>(head), sizeof head);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG opens with its 8-byte signature, then a chunk of 4 length bytes and the type at 12;
    // IHDR holds the width at 16 and the height at 20. A shorter file or another format stays not
    // ok.
    if (in.gcount() != sizeof head || std::memcmp(head, signature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return info;
    // PNG stores the highest byte first: 00 00 01 00 is 256. With the top bit set the result is
    // negative, and the > 0 test below turns it down.
    auto be32 = [&](int o) {
        return static_cast<int>((uint32_t(head[o]) << 24) | (uint32_t(head[o + 1]) << 16) |
                                (uint32_t(head[o + 2]) << 8) | uint32_t(head[o + 3]));
    };
    info.width = be32(16);
    info.height = be32(20);
    info.ok = info.width > 0 && info.height > 0;
    return info;
}

// The size asked for matters only to an SVG; a bitmap comes back at its stored size. `error` is
// written only on failure.
void* LoadSurface(const std::filesystem::path& file, const Info& info, int width, int height, std::string& error) {
    SDL_Surface* raw = nullptr;
    if (info.svg) {
        SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
        if (rw) {
            raw = IMG_LoadSizedSVG_RW(rw, width, height);
            // The SVG loader leaves the stream open, so it is closed here whether or not the
            // loading worked.
            SDL_RWclose(rw);
        }
    } else {
        raw = IMG_Load(file.string().c_str());
    }
    if (!raw) {
        error = "Could not read the picture " + file.string() + ": " + IMG_GetError();
        return nullptr;
    }
    // (An SVG is rasterised in RGBA already: a copy of it would double what a large one takes.)
    if (raw->format->format == SDL_PIXELFORMAT_RGBA32 && !(raw->flags & SDL_PREALLOC)) return raw;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the raw one goes even when converting failed.
    SDL_FreeSurface(raw);
    if (!rgba) error = "Could not convert the picture " + file.string() + ": " + SDL_GetError();
    return rgba;
}

void* LoadSurface(const std::filesystem::path& file, const Info& info, int width, int height) {
    std::string error;
    void* s = LoadSurface(file, info, width, height, error);
    if (!s) Log::Error(error);
    return s;
}

// Works on a converted copy, so the given picture keeps its colours. The caller owns the copy.
void* MakeSilhouette(void* rgbaSurface, bool& opaque) {
    opaque = false;
    auto* rgba = static_cast<SDL_Surface*>(rgbaSurface);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    Uint8 alpha = 255;
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + x * 4;  // RGBA32 is R, G, B, A in memory order
            p[0] = p[1] = p[2] = 255;
            // ANDing stays at 255 only while every alpha is 255: 255 & 254 is 254, and no later
            // pixel can bring the lost bit back.
            alpha &= p[3];
        }
    }
    SDL_UnlockSurface(s);
    Uint32 key = 0;
    // SDL_GetColorKey returns 0 when a key is set, so non-zero means that no colour is cut out of
    // the picture.
    opaque = alpha == 255 && SDL_GetColorKey(rgba, &key) != 0;
    return s;
}

bool Opaque(void* rgbaSurface) {
    auto* s = static_cast<SDL_Surface*>(rgbaSurface);
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    Uint32 key = 0;
    if (SDL_GetColorKey(s, &key) == 0) return false;
    SDL_LockSurface(s);
    Uint8 alpha = 255;
    // One pixel short of full alpha settles the answer, so no further row is read after it.
    for (int y = 0; y < s->h && alpha == 255; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) alpha &= row[x * 4 + 3];
    }
    SDL_UnlockSurface(s);
    return alpha == 255;
}

bool WhiteOnly(void* surface, bool& opaque) {
    opaque = false;
    auto* s = static_cast<SDL_Surface*>(surface);
    // Any 32-bit format with alpha, read by its masks: the decoded pictures' RGBA32 and the texts'
    // ARGB8888 (SDL_ttf's glyphs).
    if (!s || s->format->BytesPerPixel != 4 || !s->format->Amask) return false;
    // Testing whole pixels against the combined masks works for any channel order.
    const Uint32 rgb = s->format->Rmask | s->format->Gmask | s->format->Bmask, amask = s->format->Amask;
    SDL_LockSurface(s);
    bool white = true;
    Uint32 alpha = amask;
    for (int y = 0; y < s->h && white; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // Clear pixels too: their colour bleeds into their neighbours' when filtered.
            white &= (row[x] & rgb) == rgb;
            alpha &= row[x];
        }
    }
    SDL_UnlockSurface(s);
    Uint32 key = 0;
    // The loop stops after the first row that is not white, so `alpha` covers the whole picture
    // only while `white` holds; that is why both are needed.
    opaque = white && alpha == amask && SDL_GetColorKey(s, &key) != 0;
    return white;
}

void FreeSurface(void* surface) { SDL_FreeSurface(static_cast<SDL_Surface*>(surface)); }

// The sizes are set only once the pixels are read, so a failed read leaves both at 0.
std::vector<Color> ReadPixels(const std::filesystem::path& file, int& width, int& height) {
    width = height = 0;
    const Info info = ReadInfo(file);
    if (!info.ok) return {};
    auto* s = static_cast<SDL_Surface*>(LoadSurface(file, info, info.width, info.height));
    if (!s) return {};
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, not by width * 4, because SDL may pad them.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x)
            pixels.push_back(Color::Bytes(row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]));
    }
    SDL_UnlockSurface(s);
    width = s->w;
    height = s->h;
    SDL_FreeSurface(s);
    return pixels;
}

}  // namespace engine::image
