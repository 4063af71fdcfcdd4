#pragma once
// Reading picture files: the size (and our SVG attributes) without decoding, for headless runs,
// and the decoded picture as an SDL surface for the device.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::image {

struct Info {
    bool ok = false;
    bool svg = false;
    /// Pixel size: a PNG's, or an SVG's width and height (else its viewBox).
    int width = 0;
    int height = 0;
    /// data-pivot on the root <svg> element (0-1, bottom-left origin).
    bool hasPivot = false;
    Vector2 pivot{0.5f, 0.5f};
    /// data-ppu on the root <svg> element.
    float pixelsPerUnit = 0;
    /// data-raster-max on the root <svg> element: the most texels per pixel of its own size it
    /// is rasterised at, however large it is drawn (a smooth picture, a gradient sky, looks the
    /// same stretched), 0: no limit of its own.
    float rasterMax = 0;
};

Info ReadInfo(const std::filesystem::path& file);
/// The <svg ...> attributes of an SVG document's text.
Info ReadSvgInfo(std::string_view text);

/// The picture as an SDL_Surface* in 32-bit RGBA, an SVG rasterised at width x height; nullptr
/// (logged) on failure. The caller frees it with FreeSurface.
void* LoadSurface(const std::filesystem::path& file, const Info& info, int width, int height);
/// The same without logging (any thread): the fault goes to `error`.
void* LoadSurface(const std::filesystem::path& file, const Info& info, int width, int height, std::string& error);
/// A white copy of an RGBA picture with its alpha (the second pass of flash and fill), or
/// nullptr; `opaque` tells whether every pixel of the picture has full alpha. Any thread.
void* MakeSilhouette(void* rgbaSurface, bool& opaque);
/// Whether every pixel of an RGBA picture has full alpha (and no colour key). Any thread.
bool Opaque(void* rgbaSurface);
/// Whether every pixel of a 32-bit picture with alpha (RGBA, or a text's ARGB) is white, clear ones
/// too (a text's glyphs): it is its own silhouette. `opaque` as for MakeSilhouette. Any thread.
bool WhiteOnly(void* surface, bool& opaque);
void FreeSurface(void* surface);

/// Every pixel of a picture at its own size (Info's width and height), row after row from the
/// top; empty (logged) when it cannot be read. Works headless (no device needed).
std::vector<Color> ReadPixels(const std::filesystem::path& file, int& width, int& height);

}  // namespace engine::image
