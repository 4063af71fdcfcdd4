#pragma once
// Outline helpers for colliders: splitting a simple polygon into convex pieces that the solver
// accepts (at most ShapePiece::kMaxPoints corners each).

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine::shape_geometry {

/// Twice the signed area (positive when counter-clockwise).
float SignedArea2(const Vector2* points, int count);
bool IsConvex(const std::vector<Vector2>& path);
/// Appends convex pieces covering the simple polygon `path` (either winding). A convex path is
/// split into fans; a concave one into triangles by ear clipping. Returns false when the path is
/// degenerate or self-intersecting (nothing usable is appended for the failing part).
bool AppendConvexPieces(const std::vector<Vector2>& path, std::vector<ShapePiece>& out);

}  // namespace engine::shape_geometry
