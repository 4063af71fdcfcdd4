/*
 * Plays gusts as a chain of delayed calls: Awake finds the parts and books the first call, and
 * Spawn places and sizes a gust, books its start, then books the next Spawn. Spawn only prepares
 * the trail and cursor; emit sets them going shortly afterwards. Update follows the cursor and
 * ends the gust when it reaches the end of the path. The size drawn in Spawn is kept in a field
 * because Update needs it for the speed on later frames.
 */
#include "presentation/WindPattern.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtCameraOrtho.h"

ENGINE_REGISTER(WindConfig)
ENGINE_REGISTER(WindPattern)

void WindConfig::Reflect(engine::TypeBuilder<WindConfig>& t) {
    t.Field("speed", &WindConfig::speed)
        .Field("width", &WindConfig::width)
        .Field("trailColor", &WindConfig::trailColor)
        .Field("scale", &WindConfig::scale)
        .Field("interval", &WindConfig::interval);
}

void WindPattern::Reflect(engine::TypeBuilder<WindPattern>& t) {
    t.Field("data", &WindPattern::data);
}

namespace {
// Where and how big a gust is only changes the look: the cosmetic stream.
float cosmetic(const RUzevivur::Couple& range) {
    return engine::Random::CosmeticRange(range.min, range.max);
}
}  // namespace

void WindPattern::Awake() {
    trail = Owner().GetComponentInChildren<engine::TrailRenderer>(true);
    cursor = Owner().GetComponentInChildren<engine::SplineCursor>(true);
    cursorChangeLinear = Owner().GetComponentInChildren<engine::SplineCursorMover>(true);
    if (!trail || !cursor || !cursorChangeLinear || !data) {
        // Once, at creation: without its parts the pattern stays still.
        engine::Log::Warning(
            "WindPattern '" + Owner().Name() + "': no trail, path cursor, mover or settings; no wind", this);
        return;
    }
    cursor->SetDistanceRatio(0);
    emit(false);
    scheduleNext();
}

// Mover and trail are switched together, so the trail draws only while its cursor travels. Either
// may be gone by now, hence the separate checks.
void WindPattern::emit(bool on) {
    if (engine::SplineCursorMover* m = cursorChangeLinear.Get()) m->SetStopped(!on);
    if (engine::TrailRenderer* t = trail.Get()) t->SetEmitting(on);
}

void WindPattern::scheduleNext() {
    if (!data) return;
    engine::Tweens::DelayedCall(this, cosmetic(data->interval), [this] { Spawn(); }).SetId(TweenDelayedCall);
}

void WindPattern::Spawn() {
    WindConfig* config = data.Get();
    // Leaving here also ends the chain, because the next call is booked only on the last line.
    if (!config || !trail || !cursor || !cursorChangeLinear) return;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vector2 e = camera ? ZBExtCameraOrtho::Extents(*camera) : engine::Vector2{};
    // The height is drawn downwards from one unit below the top: with e.y at 10, the gust lies
    // between 1 and 8 units under Top().
    GetTransform().SetPosition(
        {ZBExtCameraOrtho::Left() + e.x * 1.2f * engine::Random::CosmeticRange(0.f, 1.f),
         ZBExtCameraOrtho::Top() - 1 + e.y * -0.7f * engine::Random::CosmeticRange(0.f, 1.f), 0});
    size = cosmetic(config->scale);
    GetTransform().SetLocalScale({size, size, size});
    trail->SetStartColor(config->trailColor);
    trail->SetEndColor(config->trailColor);
    // Width and speed both follow the size: a width of 0.1 at size 1.2 gives 0.12, and the gust
    // runs 1.2 times as fast.
    trail->SetStartWidth(config->width * size);
    cursorChangeLinear->SetSpeed(config->speed * size);
    cursor->SetDistanceRatio(0);
    engine::Tweens::DelayedCall(this, 0.25f, [this] { emit(true); }).SetId(TweenDelayedCall);
    // The interval counts from this spawn, not from the end of the gust.
    scheduleNext();
}

void WindPattern::Update() {
    engine::SplineCursor* c = cursor.Get();
    engine::SplineCursorMover* m = cursorChangeLinear.Get();
    WindConfig* config = data.Get();
    if (!c || !m || !config) return;
    // A ratio of 1 is the end of the path. The test holds on each frame until Spawn puts the
    // cursor back to 0.
    if (c->DistanceRatio() >= 1) emit(false);
    // The gust freezes while the game is paused.
    m->SetSpeed(config->speed * size * engine::Time::TimeScale());
}

void WindPattern::OnDestroy() {
    // The id is shared by every gust: any pattern gone cancels them all, as the designers know.
    engine::Tweens::Kill(TweenDelayedCall);
}
