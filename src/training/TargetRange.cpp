#include "training/TargetRange.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(Training::TargetRange)
ENGINE_REGISTER(Training::TargetGround)

namespace Training {

void TargetRange::setScale() {
    if (RUzevivur::ZBAnimation* a = anim_.Get())
        depth_ = std::make_unique<RUzevivur::Depth>(currData_.DepthLimits, a);
    else
        depth_ = std::make_unique<RUzevivur::Depth>(currData_.DepthLimits, sprites_);
    const float r = engine::Random::Value();
    const float shaped = ScaleByDepth ? ScaleByDepth->Evaluate(r) : r;
    depth_->SetLevel(currData_.DepthLimits.ByRatio(1 - shaped, true));
    scale_ = currData_.ScaleLimits.ByRatio(1 - (currData_.DepthLimits.max > 0 ? depth_->Ratio() : 0), true);
    GetTransform().SetLocalScale({scale_, scale_, scale_});
}

void TargetRange::setPosition() {
    const float q = currData_.DepthLimits.max > 0 ? depth_->Ratio() : 0;
    const float widen = (1 - q) * TargetData::Perspective;
    const float left = TopL ? TopL->Position().x : 0, right = TopR ? TopR->Position().x : 0;
    xSpawnArea_ = {left - widen, right + widen};
    ySpawnArea_ = {BotL ? BotL->Position().y : 0, TopL ? TopL->Position().y : 0};
    float x = engine::Random::Range(xSpawnArea_.min, xSpawnArea_.max);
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
    return dx * dx + dy * dy < StarRadius() * StarRadius();
}

void TargetGround::displaySpawn() {
    engine::Transform& t = GetTransform();
    t.SetLocalScale({scale_ * 0.25f, scale_ * 0.25f, scale_ * 0.25f});
    engine::Tweens::Scale(t, scale_, 0.4f).SetEase(engine::Ease::OutBack).SetLink(this);
    if (engine::SpriteRenderer* s = targetSprite_.Get()) {
        engine::Transform& st = s->GetTransform();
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

}  // namespace Training
