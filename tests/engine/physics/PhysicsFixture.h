/*
 * Tests derive from this fixture to build a scene in a few calls: Make places an object, then
 * Body, Box and Circle attach a component to it and return that component for further tuning.
 */
#pragma once
// A headless world stepping one physics step per frame, and helpers to make bodies.

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace physicstest {

class PhysicsFixture : public ::testing::Test {
protected:
    engine::testing::Harness h{engine::testing::HarnessOptions{1.f / 60.f}};
    // Initialised from the harness's world, so it must stay declared after h.
    engine::PhysicsSystem& physics = h.GetWorld().GetSystem<engine::PhysicsSystem>();

    engine::SceneObject* Make(const char* name, engine::Vector2 at) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        return o;
    }
    engine::Rigidbody2D* Body(engine::SceneObject* o, engine::RigidbodyType2D type) {
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    // Size is in the object's own space and, unless trigger is passed, the collider is solid.
    // Without a Body call the object gets no rigidbody from here.
    engine::BoxCollider2D* Box(engine::SceneObject* o, engine::Vector2 size, bool trigger = false) {
        auto* c = o->AddComponent<engine::BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    engine::CircleCollider2D* Circle(engine::SceneObject* o, float radius, bool trigger = false) {
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
    // Reads the world position and drops z.
    engine::Vector2 Pos(engine::SceneObject* o) { return o->GetTransform().Position().XY(); }
};

}  // namespace physicstest
