#pragma once
// A collider made of one or more closed paths (any simple polygon, convex or not). Paths can be
// replaced at run time.
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
    ENGINE_TYPE(PolygonCollider2D, Collider2D)
public:
    PolygonCollider2D();
    int PathCount() const { return static_cast<int>(paths_.size()); }
    /// Keeps the first `count` paths, adding empty ones.
    void SetPathCount(int count);
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    /// Replaces every path with one.
    void SetPoints(std::vector<Vector2> points);
    void AppendPieces(std::vector<ShapePiece>& out) const override;
    static void Reflect(TypeBuilder<PolygonCollider2D>& t);

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace engine
