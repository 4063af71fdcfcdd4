/*
 * Turns a list of points into edge pieces, one for each neighbouring pair, and marks the shape
 * dirty when the list is replaced.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(engine::EdgeCollider2D)

namespace engine {

void EdgeCollider2D::Reflect(TypeBuilder<EdgeCollider2D>& t) {
    t.Field("points", &EdgeCollider2D::points_);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::AppendPieces(std::vector<ShapePiece>& out) const {
    Vector2 o = Offset();
    // Writing `i + 1 < size` keeps an empty list from wrapping below zero; three points give two
    // edges, one point none.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        ShapePiece p;
        p.kind = ShapePiece::Kind::Edge;
        p.points[0] = points_[i] + o;
        p.points[1] = points_[i + 1] + o;
        p.count = 2;
        out.push_back(p);
    }
}

}  // namespace engine
