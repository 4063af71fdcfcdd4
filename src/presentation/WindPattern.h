#pragma once
// Wind gusts: WindConfig holds the settings of one kind of gust; WindPattern spawns such a gust
// again and again as a trail carried along a spline path among its children, somewhere in the
// upper part of the view, at a random size. Every delayed call carries one shared id, so the
// destruction of any pattern cancels the pending gusts of all of them.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/SplineCursor.h"
#include "engine/physics/SplineCursorMover.h"
#include "engine/render/TrailRenderer.h"
#include "library/Couple.h"

class WindConfig : public engine::Component {
    ENGINE_TYPE(WindConfig, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<WindConfig>& t);
    float speed = 1;
    float width = 0.1f;
    engine::Color trailColor = engine::Color::White();
    RUzevivur::Couple scale{0.8f, 1.2f};
    RUzevivur::Couple interval{3, 6};

    float Speed() const { return speed; }
    float Width() const { return width; }
    engine::Color TrailColor() const { return trailColor; }
    const RUzevivur::Couple& Scale() const { return scale; }
    const RUzevivur::Couple& Interval() const { return interval; }
};

class WindPattern : public engine::Component {
    ENGINE_TYPE(WindPattern, engine::Component)
public:
    static constexpr const char* TweenDelayedCall = "WindPatternDelayedCall";
    static void Reflect(engine::TypeBuilder<WindPattern>& t);

    engine::Ref<WindConfig> data;
    /// The current gust's size.
    float size = 1;

    engine::TrailRenderer* Trail() const { return trail.Get(); }
    engine::SplineCursor* Cursor() const { return cursor.Get(); }
    engine::SplineCursorMover* Mover() const { return cursorChangeLinear.Get(); }
    /// Starts a gust now (what the delayed call does).
    void Spawn();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void emit(bool on);
    void scheduleNext();

    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::SplineCursorMover> cursorChangeLinear;
    engine::Ref<engine::SplineCursor> cursor;
};
