/*
 * Flies a pooled arrow through depth and turns its overlaps into hits, scores and an ending. Reset
 * arms it at the mouse position, Update advances depth and position, and Overlap records each
 * target passed and starts the pierce countdown. FixedUpdate runs that countdown and picks stick
 * or bounce from the last target's collision mode, while Update itself ends a shot that reaches
 * full depth without a hit. Both endings go through hitCommon, which scores and disables the
 * arrow, and then through fadeThenSleep, which deactivates the object until the next Reset.
 */
#include "training/Arrow.h"

#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "library/ZBColors.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBTime.h"
#include "presentation/Sfx.h"
#include "training/TargetBase.h"

ENGINE_REGISTER(Training::Arrow)

namespace Training {

void Arrow::Reflect(engine::TypeBuilder<Arrow>& t) {
    t.Field("scaleByDepth", &Arrow::scaleByDepth)
        .Field("speed", &Arrow::speed)
        .Field("spriteShot", &Arrow::spriteShot)
        .Field("spriteStick", &Arrow::spriteStick);
}

void Arrow::Awake() {
    ZBBehaviour::Awake();
    if (engine::SceneObject* s = Owner().FindChild("Sprite")) sprite_ = s->GetComponent<engine::SpriteRenderer>();
    depth_ = std::make_unique<RUzevivur::Depth>(DepthLimits, sprite_.Get());
    // Room for the targets one arrow pierces, so that a hit grows no list.
    targetsHit_.reserve(TargetsRoom);
    scoring_.reserve(TargetsRoom);
}

void Arrow::OnDestroy() {
    // Its fade and its sleep call die with it.
    engine::Tweens::KillTarget(GetTransform());
    if (engine::SpriteRenderer* s = sprite_.Get()) engine::Tweens::KillTarget(s);
    ZBBehaviour::OnDestroy();
}

// Undoes what the last shot left behind: hitCommon disabled the component, the fade made the
// sprite transparent, and a stick may have swapped the sprite. Running tweens are killed first, or
// an old fade would go on changing the new shot.
RUzevivur::IPoolable* Arrow::Reset() {
    SetEnabled(true);
    tryPierce_ = false;
    collided_ = false;
    targetsHit_.clear();
    cntTickBeforeCollision_ = 0;
    engine::Tweens::KillTarget(GetTransform());
    if (engine::SpriteRenderer* s = sprite_.Get()) {
        engine::Tweens::KillTarget(s);
        s->SetColor(engine::Color::White());
        if (spriteShot) s->SetSprite(spriteShot);
    }
    GetTransform().SetLocalEulerAngles({0, 0, -15});
    SetDepthLevel(DepthLimits.min);
    crosshairPosition_ = ZBExtCameraOrtho::MousePos2D();
    // The arrow starts half a unit left of and below its aim point, and Update closes that gap
    // while the depth grows.
    GetTransform().SetPosition(crosshairPosition_ + engine::Vector3{-0.5f, -0.5f, 0});
    setScaleByDepth();
    return this;
}

void Arrow::Sleep() { Owner().SetActive(false); }

void Arrow::SetDepthLevel(float level) {
    if (depth_) depth_->SetLevel(level);
}

void Arrow::setScaleByDepth() {
    // The curve is read at the depth ratio, so this has to follow a change of level for the size
    // to match it.
    const float s = scaleByDepth.Evaluate(depth_ ? depth_->Ratio() : 0);
    GetTransform().SetLocalScale({s * 0.92f, s, 1});
}

void Arrow::Update() {
    ZBBehaviour::Update();
    setScaleByDepth();
    const float dt = RUzevivur::ZBTime::SmoothScaled();
    if (DepthLevel() < DepthLimits.max) {
        // At the default speed of 85 the 38 levels from -8 to 30 take about 0.45 s. The clamp
        // lands exactly on the maximum, which lets the next frame take the wall branch.
        SetDepthLevel(std::min(DepthLimits.max, DepthLevel() + speed * dt));
        engine::Transform& t = GetTransform();
        const engine::Vector3 p = t.Position();
        const engine::Vector3 gap = crosshairPosition_ - p;
        // The share of the gap closed in a frame is capped at 1, so a long frame lands on the aim
        // point instead of overshooting it.
        t.SetPosition(p + gap * std::min(1.f, 10 * dt));
    } else if (!collided_ && !tryPierce_) {
        Sfx::Play(Sfx::Combat::ArrowBounce);
        hitAndStick(true);
    }
}

void Arrow::Overlap(engine::Collider2D& other) {
    if (!Enabled()) return;
    TargetBase* target = other.Owner().GetComponentInParent<TargetBase>();
    if (!target) return;
    const float targetLevel = target->GetDepth() ? target->GetDepth()->Level() : 0;
    const float level = DepthLevel();
    // A target still ahead restarts the countdown even before it is hit, so the arrow does not
    // stop in the first target while it overlaps a second one further back.
    if (targetLevel >= level) cntTickBeforeCollision_ = 0;  // not past that target yet
    if (collided_) return;
    // The overlap is reported again on each step, so a target already in the list must not be hit
    // twice.
    for (const auto& t : targetsHit_)
        if (t.Get() == target) return;
    // A target at level 10 is hit from arrow level 10 up to, but not including, 15. At speed 85
    // that window lasts about 0.06 s.
    if (std::abs(targetLevel - level) < HitDepthRange && level >= targetLevel) {
        GetTransform().SetPosition(crosshairPosition_);
        Sfx::Play(Sfx::Combat::ArrowHit);
        targetsHit_.emplace_back(target);
        target->GetHit(GetTransform().Position(), &other);
        tryPierce_ = true;
        cntTickBeforeCollision_ = 0;
        collMode_ = target->GetCollisionMode();
    }
}

void Arrow::FixedUpdate() {
    ZBBehaviour::FixedUpdate();
    if (!tryPierce_) return;
    // With PierceSteps at 2, the third step without a reset ends the shot.
    if (++cntTickBeforeCollision_ > PierceSteps) {
        if (collMode_ == CollisionMode::Bounce) hitAndBounce(false);
        else hitAndStick(false);
    }
}

void Arrow::hitCommon(bool hitWall) {
    if (!hitWall && !targetsHit_.empty()) {
        // Two or more targets on one arrow force a star for each of them.
        const bool forceStar = targetsHit_.size() > 1;
        // A target's score may end the wave and reuse targets: read the last level first.
        float lastLevel = DepthLevel() + 1;
        if (TargetBase* last = targetsHit_.back().Get(); last && last->GetDepth()) lastLevel = last->GetDepth()->Level();
        // Scored from a copy: a score that ends the wave can send this arrow back to its pool.
        scoring_.assign(targetsHit_.begin(), targetsHit_.end());
        for (const auto& t : scoring_)
            if (TargetBase* target = t.Get()) target->GetScored(forceStar);
        scoring_.clear();
        // The arrow is drawn one level before the last target. If that target is gone, lastLevel
        // is the arrow's own level plus one, so the depth stays as it was.
        SetDepthLevel(lastLevel - 1);
    }
    if (!hitWall) setScaleByDepth();
    collided_ = true;
    // Overlap tests Enabled first, so overlaps reported after the ending are dropped.
    SetEnabled(false);
    tryPierce_ = false;
}

void Arrow::fadeThenSleep(float delay, float duration) {
    engine::SpriteRenderer* s = sprite_.Get();
    if (!s) {
        // Without a sprite there is nothing to fade, but the arrow must still go to sleep after
        // the same total time.
        engine::Tweens::DelayedCall(this, delay + duration, [self = engine::Ref<Arrow>(this)] {
            if (self) self->Sleep();
        });
        return;
    }
    engine::Tweens::ColorTo(*s, RUzevivur::ZBColors::Alpha0, duration)
        .SetDelay(delay)
        .SetLink(this)
        .OnComplete([self = engine::Ref<Arrow>(this)] {
            if (self) self->Sleep();
        });
}

void Arrow::hitAndStick(bool hitWall) {
    hitCommon(hitWall);
    if (engine::SpriteRenderer* s = sprite_.Get(); s && spriteStick) s->SetSprite(spriteStick);
    engine::Tweens::ShakeRotation(GetTransform(), 0.35f, 50, 80, 90, true).SetLink(this);
    // The delay and fade add up to 0.34 s, so the arrow sleeps just before the 0.35 s shake would
    // end.
    fadeThenSleep(0.22f, 0.12f);
}

void Arrow::hitAndBounce(bool hitWall) {
    hitCommon(hitWall);
    const float d = engine::Random::Value() < 0.5f ? -1.f : 1.f;
    engine::Transform& t = GetTransform();
    // A turn of 200 degrees is more than half a circle, so this mode is needed to keep the
    // direction d chose rather than take the shorter way round.
    engine::Tweens::Rotate(t, {0, 0, d * 200}, 1.2f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(this);
    const engine::Vector3 p = t.Position();
    engine::Tweens::MoveX(t, p.x + d * engine::Random::Range(1.f, 2.f), 1.2f).SetEase(engine::Ease::OutQuad).SetLink(this);
    // Up for 0.6 s and back down for 0.6 s makes an arc as long as the 1.2 s sideways move. The
    // fade starts at the top and ends with the landing.
    engine::Tweens::MoveY(t, p.y + engine::Random::Range(1.5f, 2.f), 0.6f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(this);
    fadeThenSleep(0.6f, 0.6f);
}

}  // namespace Training
