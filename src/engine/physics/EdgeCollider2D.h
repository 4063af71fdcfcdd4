#pragma once
// An open polyline of two-sided segments (ground, walls). It has no inside.
#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
    ENGINE_TYPE(EdgeCollider2D, Collider2D)
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    void AppendPieces(std::vector<ShapePiece>& out) const override;
    static void Reflect(TypeBuilder<EdgeCollider2D>& t);

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
