/*
 * A collider whose shape is one circle, described by its radius alone.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
    ENGINE_TYPE(CircleCollider2D, Collider2D)
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    void AppendPieces(std::vector<ShapePiece>& out) const override;
    static void Reflect(TypeBuilder<CircleCollider2D>& t);

private:
    // Makes a new circle one unit across, like the default box.
    float radius_ = 0.5f;
};

}  // namespace engine
