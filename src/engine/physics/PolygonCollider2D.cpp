/*
 * Stores closed paths and turns them into convex pieces when asked. Edits only change the stored
 * paths and call MarkShapeDirty; the geometry itself is produced in AppendPieces, which shifts
 * each path by the collider's offset and lets shape_geometry split it.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/ShapeGeometry.h"

ENGINE_REGISTER(engine::PolygonCollider2D)

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
    // A new polygon collider starts as a unit square, like a fresh box.
    paths_ = {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    t.Field("paths", &PolygonCollider2D::paths_);
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(std::max(0, count)));
    MarkShapeDirty();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    // Gives an out-of-range index something to refer to that outlives the call.
    static const std::vector<Vector2> none;
    if (index < 0 || index >= PathCount()) return none;
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) {
        Log::Warning("PolygonCollider2D.SetPath: a negative path index", this);
        return;
    }
    // Growing fills the gap with empty paths: with one path stored, SetPath(3, ...) leaves paths 1
    // and 2 empty.
    if (index >= PathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    paths_.assign(1, std::move(points));
    MarkShapeDirty();
}

void PolygonCollider2D::AppendPieces(std::vector<ShapePiece>& out) const {
    Vector2 o = Offset();
    std::vector<Vector2> moved;
    for (auto& path : paths_) {
        // Empty paths are normal gaps, so they are skipped here; AppendConvexPieces would return
        // false for them and cause a warning.
        if (path.empty()) continue;
        moved.clear();
        for (Vector2 v : path) moved.push_back(v + o);
        if (!shape_geometry::AppendConvexPieces(moved, out))
            Log::Warning("PolygonCollider2D: a path is degenerate or crosses itself; it is left out", this);
    }
}

}  // namespace engine
