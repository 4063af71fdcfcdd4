#pragma once
// Collider2D: the base of every 2D collider. A collider takes part in the simulation while it is
// enabled and its object is active. It belongs to the nearest enabled Rigidbody2D on its object
// or above it; without one it is a static collider placed by its object's transform. Its shape
// follows the object's scale and, on a child of the body's object, the child's pose.

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;
class Rigidbody2D;

/// One convex piece of a collider's outline, in the collider's own space (offset applied).
struct ShapePiece {
    enum class Kind { Circle, Polygon, Edge };
    Kind kind = Kind::Polygon;
    Vector2 center;    // circle
    float radius = 0;  // circle
    static constexpr int kMaxPoints = 8;
    std::array<Vector2, kMaxPoints> points{};  // polygon (convex) or edge (two)
    int count = 0;
};

class Collider2D : public Component {
    ENGINE_TYPE(Collider2D, Component)
public:
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    float Density() const { return density_; }
    void SetDensity(float density);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    /// Whether the world point lies inside or on the outline (edges have no inside). False while
    /// the collider takes no part in the simulation.
    bool OverlapPoint(Vector2 worldPoint);
    /// The world-space bounding box of the shape; empty (zero size at the object) when inactive.
    Rect Bounds();
    /// The body this collider belongs to, or nullptr.
    Rigidbody2D* AttachedRigidbody() const;
    /// Whether the two colliders touched at the last physics step.
    bool IsTouching(const Collider2D& other) const;

    /// The convex pieces of the outline in the collider's space.
    virtual void AppendPieces(std::vector<ShapePiece>& out) const = 0;

    static void Reflect(TypeBuilder<Collider2D>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Shape fields changed: the simulation rebuilds the shape before its next use.
    void MarkShapeDirty();

private:
    friend class PhysicsSystem;
    Vector2 offset_{};
    bool isTrigger_ = false;
    float density_ = 1;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    uint32_t entryId_ = 0;  // the physics system's record, 0 while not simulated
};

}  // namespace engine
