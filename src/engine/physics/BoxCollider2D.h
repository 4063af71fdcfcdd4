/*
 * A collider whose shape is one box, sized in code or through its reflected field.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
    ENGINE_TYPE(BoxCollider2D, Collider2D)
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    void AppendPieces(std::vector<ShapePiece>& out) const override;
    static void Reflect(TypeBuilder<BoxCollider2D>& t);

private:
    // Full width and height; AppendPieces halves them.
    Vector2 size_{1, 1};
};

}  // namespace engine
