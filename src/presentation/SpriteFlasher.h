#pragma once
// Small scene pieces: OutlineConsistency keeps the outline thickness of screen widgets constant
// while their object is scaled; SpriteFlasher flashes every visible sprite under its object to
// full brightness and back; BlinkWorldObject switches an object on and off at a fixed interval
// of game time.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "library/ZBBehaviour.h"

class OutlineConsistency : public engine::Component {
    ENGINE_TYPE(OutlineConsistency, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<OutlineConsistency>& t);
    /// Records the outlines' current distances.
    void setup();
    std::vector<engine::Ref<engine::Shadow>> outlines;

protected:
    void Awake() override { setup(); }
    void Update() override;

private:
    std::vector<engine::Vector2> valueOrigin;
};

class SpriteFlasher : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(SpriteFlasher, RUzevivur::ZBBehaviour)
public:
    static constexpr float Duration = 0.3f;
    /// "_FlashAmount" of every active sprite's material to 1, then back to 0 over 0.3 s.
    void Flash();

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
};

class BlinkWorldObject : public engine::Component {
    ENGINE_TYPE(BlinkWorldObject, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<BlinkWorldObject>& t);
    float interval = 1;
    float delayInit = 0;
    engine::Ref<engine::SceneObject> target;

protected:
    void Awake() override { time = -delayInit; }
    void Update() override;

private:
    float time = 0;
};
