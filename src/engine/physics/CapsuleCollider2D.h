#pragma once
// A capsule: a box with round ends along its direction. When the size along the direction is no
// longer than across it, the capsule is a circle.
#include "engine/physics/Collider2D.h"

namespace engine {

class CapsuleCollider2D final : public Collider2D {
    ENGINE_TYPE(CapsuleCollider2D, Collider2D)
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    CapsuleDirection2D Direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);
    void AppendPieces(std::vector<ShapePiece>& out) const override;
    static void Reflect(TypeBuilder<CapsuleCollider2D>& t);

private:
    Vector2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
