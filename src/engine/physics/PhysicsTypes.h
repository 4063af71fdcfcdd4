#pragma once
// The vocabulary of 2D physics shared by bodies, colliders, queries and contact listeners.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
ENGINE_ENUM_NAMES(RigidbodyType2D, Dynamic, Kinematic, Static)

/// Force: a continuous push over the step (mass x acceleration). Impulse: an instant change of
/// momentum (mass x velocity change).
enum class ForceMode2D { Force, Impulse };
ENGINE_ENUM_NAMES(ForceMode2D, Force, Impulse)

enum class CapsuleDirection2D { Vertical, Horizontal };
ENGINE_ENUM_NAMES(CapsuleDirection2D, Vertical, Horizontal)

/// Every layer (bit i is layer i).
inline constexpr uint32_t kAllLayers = 0xffffffffu;

struct ContactPoint2D {
    Vector2 point;
    /// Points from the other collider toward this one.
    Vector2 normal;
    float separation = 0;
};

/// What a collision listener learns about one contact, seen from its own side.
struct Collision2D {
    Ref<Collider2D> collider;       // this side
    Ref<Collider2D> otherCollider;  // the other side
    Ref<Rigidbody2D> rigidbody;     // empty for a collider without a body
    Ref<Rigidbody2D> otherRigidbody;
    /// The other body's velocity relative to this one, when the contact was read.
    Vector2 relativeVelocity;
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    /// The other collider's object (nullptr once it is destroyed).
    SceneObject* OtherObject() const;
};

/// The result of a ray cast: empty (false) when nothing was hit.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    /// Distance as a fraction of the cast's length.
    float fraction = 0;
    explicit operator bool() const { return !collider.IsEmpty(); }
};

/// Implemented by components that want contact notifications. Every active and enabled
/// component on a touching collider's object (and on its body's object, when that is another)
/// receives them, after the physics step that found them:
///   Enter once when two colliders start touching, Stay on every step while they touch
///   (including the first), Exit once when they stop, are disabled or deactivated.
/// Pairs where either collider is a trigger get the Trigger calls, the others the Collision calls.
/// A destroyed collider gets nothing and is not reported to the others. Destroying either object
/// inside a callback is safe.
class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    /// When not empty, only contacts with colliders whose object has this tag reach this listener.
    virtual std::string_view ContactTagFilter() const { return {}; }
};

}  // namespace engine
