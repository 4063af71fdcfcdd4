/*
 * Describes a box as one four-cornered polygon piece centred on the collider's offset, and marks
 * the shape dirty when its size is set.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>
#include "engine/core/Reflect.h"

ENGINE_REGISTER(engine::BoxCollider2D)

namespace engine {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
    t.Field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider2D::AppendPieces(std::vector<ShapePiece>& out) const {
    // Size (-2, 1) gives half extents 1 and 0.5; without fabs, one negative side would reverse the
    // corner order.
    float hx = std::fabs(size_.x) / 2, hy = std::fabs(size_.y) / 2;
    Vector2 o = Offset();
    ShapePiece p;
    p.kind = ShapePiece::Kind::Polygon;
    p.points[0] = {o.x - hx, o.y - hy};
    p.points[1] = {o.x + hx, o.y - hy};
    p.points[2] = {o.x + hx, o.y + hy};
    p.points[3] = {o.x - hx, o.y + hy};
    p.count = 4;
    out.push_back(p);
}

}  // namespace engine
