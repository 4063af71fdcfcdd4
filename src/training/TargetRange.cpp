/*
 * Places range targets in a perspective field and drives their stands, poles, wheels and arms.
 * Scale is chosen before position, because both depend on one random depth. Moving kinds add
 * looping or crossing tweens under an id of their own instance, which lets killMoveTween stop one
 * target's motion without touching another's.
 */
#include "training/TargetRange.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(Training::TargetRange)
ENGINE_REGISTER(Training::TargetGround)
ENGINE_REGISTER(Training::TargetExtent)
ENGINE_REGISTER(Training::TargetRoll)
ENGINE_REGISTER(Training::TargetRotate)

namespace Training {

RUzevivur::IPoolable* TargetRange::Reset() {
    TargetBase::Reset();
    makeDepth();
    return this;
}

void TargetRange::makeDepth() {
    RUzevivur::ZBAnimation* a = anim_.Get();
    // The depth is reused if it is still the one made here and the target still has, or still
    // lacks, a figure. madeDepth_ serves for this comparison and owns nothing.
    if (depth_ && depth_.get() == madeDepth_ && madeDepthOfFigure_ == (a != nullptr)) return;
    if (a)
        depth_ = std::make_unique<RUzevivur::Depth>(currData_.DepthLimits, a);
    else
        depth_ = std::make_unique<RUzevivur::Depth>(currData_.DepthLimits, sprites_);
    madeDepth_ = depth_.get();
    madeDepthOfFigure_ = a != nullptr;
}

void TargetRange::setScale() {
    // A pooled target spawns again and again with the same figure or sprites: its depth was made
    // as it was reset and only takes the new limits.
    makeDepth();
    depth_->SetLimits(currData_.DepthLimits);
    const float r = engine::Random::Value();
    const float shaped = ScaleByDepth ? ScaleByDepth->Evaluate(r) : r;
    // With limits 0 to 25, no curve and r = 0.2, the depth is 20, ratio 0.8. The scale then takes
    // ratio 0.2 of its own limits, 0.44 between 0.3 and 1, so farther means smaller.
    depth_->SetLevel(currData_.DepthLimits.ByRatio(1 - shaped, true));
    scale_ = currData_.ScaleLimits.ByRatio(1 - (currData_.DepthLimits.max > 0 ? depth_->Ratio() : 0), true);
    GetTransform().SetLocalScale({scale_, scale_, scale_});
}

// Needs setScale first, for depth_ and its level. At ratio 0 the lane is 5.3 wider on each side,
// at 0.8 about 1.06, at 1 not at all, while y climbs from the bottom anchor to the top one. A
// missing anchor counts as 0.
void TargetRange::setPosition() {
    const float q = currData_.DepthLimits.max > 0 ? depth_->Ratio() : 0;
    const float widen = (1 - q) * TargetData::Perspective;
    const float left = TopL ? TopL->Position().x : 0, right = TopR ? TopR->Position().x : 0;
    xSpawnArea_ = {left - widen, right + widen};
    ySpawnArea_ = {BotL ? BotL->Position().y : 0, TopL ? TopL->Position().y : 0};
    float x = engine::Random::Range(xSpawnArea_.min, xSpawnArea_.max);
    // Pulls a dummy towards x = 0, to less than half its drawn distance.
    if (type_ == TargetType::Dummy) x *= 0.45f;
    GetTransform().SetPosition({x, ySpawnArea_.ByRatio(q, true), 0});
}

engine::Vector3 TargetGround::Center() const {
    if (engine::SpriteRenderer* s = targetSprite_.Get()) return s->GetTransform().Position();
    return GetTransform().Position();
}

float TargetGround::StarRadius() const {
    return (type_ == TargetType::Ground ? TargetData::StillTargetCenterRadius : TargetData::MovingTargetCenterRadius) *
           scale_;
}

bool TargetGround::getStarHit(engine::Vector3 pos, engine::Collider2D*) {
    const engine::Vector3 c = Center();
    const float dx = pos.x - c.x, dy = pos.y - c.y;
    // Compares squares, which spares a root, and ignores z. A hit exactly on the edge is no star.
    return dx * dx + dy * dy < StarRadius() * StarRadius();
}

void TargetGround::growIn() {
    engine::Transform& t = GetTransform();
    t.SetLocalScale({scale_ * 0.25f, scale_ * 0.25f, scale_ * 0.25f});
    engine::Tweens::Scale(t, scale_, 0.4f).SetEase(engine::Ease::OutBack).SetLink(this);
}

void TargetGround::displaySpawn() {
    growIn();
    if (engine::SpriteRenderer* s = targetSprite_.Get()) {
        engine::Transform& st = s->GetTransform();
        // The sprite drops from 0.85 above its stored origin. Starting from that origin, not from
        // its current place, keeps repeated spawns from drifting.
        st.SetLocalPosition(targetSpriteOrigin_ + engine::Vector3{0, 0.85f, 0});
        engine::Tweens::LocalMove(st, targetSpriteOrigin_, 0.75f).SetEase(engine::Ease::OutBounce).SetLink(this);
    }
}

void TargetGround::displayHitFx(engine::Vector3 pos) {
    displayHitFxBase(pos);
    engine::Sequence seq = engine::Tweens::NewSequence();
    if (engine::SpriteRenderer* s = targetSprite_.Get()) {
        engine::Transform& st = s->GetTransform();
        const engine::Vector3 base = st.LocalScale();
        st.SetLocalScale(base * (starHit_ ? 1.2f : 1.1f));
        seq.Append(engine::Tweens::Scale(st, base, 0.4f).SetEase(engine::Ease::OutBounce));
    }
    seq.Append(engine::Tweens::Scale(GetTransform(), 0.005f, 0.19f).SetEase(engine::Ease::InQuad));
    seq.SetLink(this);
}

void TargetExtent::Awake() {
    TargetGround::Awake();
    auto child = [this](const char* name) -> engine::Transform* {
        engine::SceneObject* o = Owner().FindChild(name);
        return o ? &o->GetTransform() : nullptr;
    };
    // A child that isn't found leaves its pointer null, and the code that moves the parts checks
    // for that.
    axis_ = child("Axis");
    bar_ = child("Bar");
    disc_ = child("Target");
}

RUzevivur::IPoolable* TargetExtent::Reset() {
    TargetGround::Reset();
    // An oscillating target stops at whatever tilt it had, so the pole is set upright for the next
    // use.
    if (axis_) axis_->SetLocalRotation(engine::Quaternion::Identity());
    return this;
}

// Bar length and disc height take the same ratio, which keeps the disc at the bar's end.
void TargetExtent::setExtent(float ratio) {
    if (bar_) bar_->SetLocalScale({1, BarScaleLimit.ByRatio(ratio, true), 1});
    if (disc_) {
        const engine::Vector3 p = disc_->LocalPosition();
        disc_->SetLocalPosition({p.x, TargetPosY.ByRatio(ratio, true), p.z});
    }
}

// Ends the previous motion first, so two loops don't pull at the same parts. Types other than
// Extent and Oscilate get no new motion here.
TargetExtent* TargetExtent::SetMove(TargetType type, float /*randAngleValue*/, float difficulty) {
    killMoveTween();
    auto ease = [](engine::Tween t, const engine::AnimationCurve* curve) {
        if (curve) t.SetEase(*curve);
        else t.SetEase(engine::Ease::Linear);
        return t;
    };
    if (type == TargetType::Extent) {
        setExtent(0);
        // Difficulty 0 rises to 0.6 of the full extent, 0.5 to 0.8 and 1 to the whole. Disc and
        // bar share duration, curve and loop, so they travel in step.
        const float ratio = ExtentMoveMin + (1 - ExtentMoveMin) * difficulty;
        if (disc_)
            ease(engine::Tweens::LocalMoveY(*disc_, TargetPosY.ByRatio(ratio, true), ExtentDuration), easeExtent)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetId(moveId())
                .SetLink(this);
        if (bar_)
            ease(engine::Tweens::ScaleY(*bar_, BarScaleLimit.ByRatio(ratio, true), ExtentDuration), easeExtent)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetId(moveId())
                .SetLink(this);
    } else if (type == TargetType::Oscilate) {
        // The height is fixed for the swing, at a random ratio between 0.4 and the difficulty: 0.9
        // with a random 0.5 gives 0.65.
        setExtent(ExtentOscilateMin + engine::Random::Value() * (difficulty - ExtentOscilateMin));
        const float angle = OscilationMinMax.ByRatio(difficulty, true) * (engine::Random::Value() < 0.5f ? -1.f : 1.f);
        if (axis_) {
            // Starting at one extreme and running to its opposite makes the yoyo a full swing, 2 s
            // each way; the random sign picks the starting side.
            axis_->SetLocalEulerAngles({0, 0, angle});
            ease(engine::Tweens::LocalRotate(*axis_, {0, 0, -angle}, OscilationDuration), easeOscilate)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetId(moveId())
                .SetLink(this);
        }
    }
    return this;
}

void TargetExtent::killMoveTween() { engine::Tweens::Kill(moveId()); }

// The pivot's growth multiplies with that of the whole target, and its bounce lasts 0.3 s longer
// than growIn.
void TargetGround::growInWithPivot() {
    growIn();
    if (spritePivot_) {
        spritePivot_->SetLocalScale({0.5f, 0.5f, 0.5f});
        engine::Tweens::Scale(*spritePivot_, 1, 0.7f).SetEase(engine::Ease::OutBounce).SetLink(this);
    }
}

void TargetExtent::displaySpawn() { growInWithPivot(); }

namespace {
engine::Transform* childTransform(engine::SceneObject& owner, const char* name) {
    engine::SceneObject* o = owner.FindChild(name);
    return o ? &o->GetTransform() : nullptr;
}
float randomSign() { return engine::Random::Value() < 0.5f ? -1.f : 1.f; }
}  // namespace

// ---- TargetRoll ----

void TargetRoll::Awake() {
    TargetGround::Awake();
    wheel1_ = childTransform(Owner(), "Wheel1");
    wheel2_ = childTransform(Owner(), "Wheel2");
}

void TargetRoll::setPosition() {
    // The base must run first: it sets the height and the lane's ends. Its random x is then
    // replaced by the end where the crossing starts.
    TargetRange::setPosition();
    direction_ = static_cast<int>(randomSign());
    engine::Transform& t = GetTransform();
    const engine::Vector3 p = t.Position();
    t.SetPosition({direction_ > 0 ? xSpawnArea_.min : xSpawnArea_.max, p.y, p.z});
    // A row duration of 4 gives 6.5 s for the crossing. Near lanes are wider, so near targets roll
    // faster.
    const float crossing = currData_.Duration + TargetData::WarningDuration;
    engine::Tweens::MoveX(t, direction_ > 0 ? xSpawnArea_.max : xSpawnArea_.min, crossing)
        .SetEase(engine::Ease::Linear)
        .SetId(moveId())
        .SetLink(this);
    for (engine::Transform* w : {wheel1_, wheel2_})
        if (w)
            engine::Tweens::Rotate(*w, {0, 0, direction_ * WheelTurn}, crossing, engine::RotateMode::WorldAxisAdd)
                .SetEase(engine::Ease::Linear)
                .SetLink(this);
}

void TargetRoll::killMoveTween() { engine::Tweens::Kill(moveId()); }

// ---- TargetRotate ----

void TargetRotate::Awake() {
    TargetGround::Awake();
    axis1_ = childTransform(Owner(), "Axis1");
    axis2_ = childTransform(Owner(), "Axis2");
}

RUzevivur::IPoolable* TargetRotate::Reset() {
    TargetGround::Reset();
    // SetMove leaves the swinging axis alone for a plain Rotate, so a tilt from an earlier swing
    // has to be cleared here.
    if (axis1_) axis1_->SetLocalRotation(engine::Quaternion::Identity());
    if (axis2_) axis2_->SetLocalRotation(engine::Quaternion::Identity());
    return this;
}

TargetRotate* TargetRotate::SetMove(TargetType type, float difficulty) {
    killMoveTween();
    const bool swings = type == TargetType::RotateOscilate;
    // The couple runs from 3.4 down to 2, so difficulty shortens a turn. When the arm swings too,
    // the turn is slowed by 1.3: at full difficulty 2.6 s instead of 2.
    turnDuration_ = RotateDuration.ByRatio(difficulty, true) * (swings ? 1.3f : 1.f);
    if (axis2_) {
        // A random start angle and a random direction keep targets spawned together from turning
        // alike.
        axis2_->SetLocalEulerAngles({0, 0, engine::Random::Range(0.f, 360.f)});
        engine::Tweens::LocalRotate(*axis2_, {0, 0, randomSign() * 359}, turnDuration_, engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetId(moveId())
            .SetLink(this);
    }
    if (swings && axis1_) {
        // The arm goes from 45 to -45 degrees and back, each way lasting as long as one turn of
        // the disc.
        axis1_->SetLocalEulerAngles({0, 0, 45});
        engine::Tween swing = engine::Tweens::LocalRotate(*axis1_, {0, 0, -45}, turnDuration_);
        if (easeOscilate) swing.SetEase(*easeOscilate);
        else swing.SetEase(engine::Ease::Linear);
        swing.SetLoops(-1, engine::LoopType::Yoyo).SetId(moveId()).SetLink(this);
    }
    return this;
}

void TargetRotate::killMoveTween() { engine::Tweens::Kill(moveId()); }

}  // namespace Training
