/*
 * Builds a capsule from convex pieces: a rectangle for the straight part and a circle at each end,
 * or a single circle when there is no straight part. Setting the size or direction marks the shape
 * dirty.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>
#include "engine/core/Reflect.h"

ENGINE_REGISTER(engine::CapsuleCollider2D)

namespace engine {

void CapsuleCollider2D::Reflect(TypeBuilder<CapsuleCollider2D>& t) {
    t.Field("size", &CapsuleCollider2D::size_).Field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeDirty();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    MarkShapeDirty();
}

void CapsuleCollider2D::AppendPieces(std::vector<ShapePiece>& out) const {
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float along = std::fabs(vertical ? size_.y : size_.x);
    float across = std::fabs(vertical ? size_.x : size_.y);
    float r = across / 2;
    Vector2 o = Offset();
    ShapePiece circle;
    circle.kind = ShapePiece::Kind::Circle;
    circle.radius = r;
    // A vertical capsule of size (2, 1) ends here as a circle of radius 1: the width wins over the
    // shorter length.
    if (along <= across) {
        circle.center = o;
        out.push_back(circle);
        return;
    }
    // Vertical size (0.5, 1) gives r = 0.25 and h = 0.25: a straight part of 0.5 plus two caps of
    // 0.25 restores the length of 1.
    float h = (along - across) / 2;  // half the straight part
    Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
    Vector2 side = vertical ? Vector2{1, 0} : Vector2{0, 1};
    ShapePiece box;
    box.kind = ShapePiece::Kind::Polygon;
    box.points[0] = o - axis * h - side * r;
    box.points[1] = o - axis * h + side * r;
    box.points[2] = o + axis * h + side * r;
    box.points[3] = o + axis * h - side * r;
    box.count = 4;
    out.push_back(box);
    // The same piece serves both ends, as push_back stores a copy.
    circle.center = o + axis * h;
    out.push_back(circle);
    circle.center = o - axis * h;
    out.push_back(circle);
}

}  // namespace engine
