/*
 * Describes a circle as one piece at the collider's offset with the stored radius.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(engine::CircleCollider2D)

namespace engine {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
    t.Field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    // Has no effect until OnEnable has registered the collider.
    MarkShapeDirty();
}

void CircleCollider2D::AppendPieces(std::vector<ShapePiece>& out) const {
    ShapePiece p;
    p.kind = ShapePiece::Kind::Circle;
    p.center = Offset();
    p.radius = radius_;
    out.push_back(p);
}

}  // namespace engine
