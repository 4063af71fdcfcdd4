#pragma once
// Thick polylines as triangles: two vertices per point, offset along the mitred normal, so that
// segments join without gaps. Used by LineRenderer and TrailRenderer.

#include <span>

#include "engine/render/DrawList.h"

namespace engine {

/// Appends a strip through `points` with a width and colour per point (widths in the points'
/// units). Fewer than two distinct points draw nothing.
void AddLineStrip(DrawList& list, const DrawCommand& header, std::span<const Vector2> points,
                  std::span<const float> widths, std::span<const Color> colors, bool loop = false);

/// One segment of a given width and colour.
void AddLine(DrawList& list, const DrawCommand& header, Vector2 a, Vector2 b, float width, Color color);

}  // namespace engine
