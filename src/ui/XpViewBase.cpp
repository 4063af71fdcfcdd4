/*
 * Follows an experience object through four of its events. Start finds the child elements,
 * subscribes and draws the first state; from then on an increase redraws the view and a level-up
 * plays its animation, while the start and stop of a count switch counting_, which decides how an
 * increase looks and sounds. The experience has to be set before Start, because the subscription
 * is made there. OnDestroy removes the handlers and kills the level sequence, whose callback uses
 * this view.
 */
#include "ui/XpViewBase.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBColors.h"
#include "library/ZBDebug.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(resources::XpViewBase)

namespace resources {

using engine::Tweens;
using RUzevivur::ZBExtWorldObject;
using RUzevivur::UI::UIAnimation;

// The parts are found by object name, so renaming a child breaks its link; users of these
// references test them and skip an absent part. The bar is woken here because Start sets its
// values straight afterwards.
void XpViewBase::getRef() {
    engine::SceneObject& o = Owner();
    bar_ = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::Bar>(o, "XpBar", true);
    levelText_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "LevelText", true);
    levelUpMsg_ = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::ZBUIElement>(o, "LevelUpMsg", true);
    particlesCountStru_ =
        ZBExtWorldObject::GetComponentNamed<engine::SceneObject>(o, "ParticlesCountStru", true);
    particlesCount_ = ZBExtWorldObject::GetComponentNamed<engine::ParticleSystem>(o, "ParticlesCount", true);
    particlesLevelUp_ =
        ZBExtWorldObject::GetComponentNamed<engine::ParticleSystem>(o, "LevelUpParticles", true);
    if (RUzevivur::UI::Bar* b = bar_.Get()) b->ForceAwake();
}

void XpViewBase::Start() {
    ZBUIElement::Start();
    getRef();
    if (RUzevivur::UI::ZBUIElement* msg = levelUpMsg_.Get()) msg->Owner().SetActive(false);
    if (engine::ParticleSystem* p = particlesCount_.Get()) p->Stop();
    if (engine::ParticleSystem* p = particlesLevelUp_.Get()) p->Stop();
    // subscribedTo_ remembers which object holds the handlers: starting again with the same one
    // adds nothing twice, and with another one the old handlers are removed first.
    if (xp_ && subscribedTo_ != xp_) {
        Unsubscribe();
        subscribedTo_ = xp_;
        xp_->Increased.Add(this, &XpViewBase::onChange);
        xp_->LevelUp.Add(this, &XpViewBase::onLevelUp);
        xp_->StartedCount.Add(this, &XpViewBase::onStartCount);
        xp_->StoppedCount.Add(this, &XpViewBase::onStopCount);
    }
    UpdateView(true);
    levelUpSfxPitch_ = 1;
}

// Works on subscribedTo_ rather than xp_, since SetXp may have changed xp_ after the handlers were
// added. Clearing the reference makes a second call do nothing.
void XpViewBase::Unsubscribe() {
    if (!subscribedTo_) return;
    subscribedTo_->Increased.Remove(this, &XpViewBase::onChange);
    subscribedTo_->LevelUp.Remove(this, &XpViewBase::onLevelUp);
    subscribedTo_->StartedCount.Remove(this, &XpViewBase::onStartCount);
    subscribedTo_->StoppedCount.Remove(this, &XpViewBase::onStopCount);
    subscribedTo_ = nullptr;
}

void XpViewBase::OnDestroy() {
    Unsubscribe();
    levelSequence_.Kill();
    ZBUIElement::OnDestroy();
}

void XpViewBase::UpdateView(bool skipSmoothing) {
    // A call made before Start finds no references yet, so they are looked up here.
    if (!levelText_) getRef();
    if (!xp_) return;
    if (engine::Text* t = levelText_.Get()) t->SetText(std::to_string(xp_->Level()));
    // The bar gets whole numbers, with halves going to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4.
    if (RUzevivur::UI::Bar* b = bar_.Get())
        b->Set(engine::format::RoundHalfEven(xp_->Curr()), engine::format::RoundHalfEven(xp_->Needed()),
               skipSmoothing);
}

void XpViewBase::onChange() {
    UpdateView(true);
    const float r = xp_ ? xp_->ProgressRatio() : 0.f;
    // The last argument climbs with the progress: 0.7 at ratio 0, 0.95 at half and 1.2 at ratio 1.
    Sfx::Play("xpCount", counting_ ? 1.f : 0.3f, 0.7f + 0.5f * r);
    if (counting_) {
        // The stand goes from -65 degrees at ratio 0 to -385 at ratio 1; halfway it is -20 + 0.5 *
        // -320 - 45 = -225.
        if (engine::SceneObject* stand = particlesCountStru_.Get())
            RUzevivur::ZBDisplay::SetLocalAngleZ(
                stand->GetTransform(), ParticleFromAngle + r * (ParticleToAngle - ParticleFromAngle) - 45);
    } else if (RUzevivur::UI::Bar* b = bar_.Get()) {
        UIAnimation::ResourceIncrease(*b, 1.035f);
        b->PulseColor(engine::Color::White(), 0.5f, 0.1f);
    }
}

void XpViewBase::onStartCount() {
    counting_ = true;
    engine::Transform& t = GetTransform();
    Tweens::Scale(t, Display().ScaleOrigin(), 0.6f)
        .From(Display().ScaleOrigin() * 1.15f)
        .SetEase(engine::Ease::OutBack);
    if (RUzevivur::UI::Bar* b = bar_.Get()) b->PulseColor(engine::Color::White(), 0.5f, 0.5f);
    if (engine::ParticleSystem* p = particlesCount_.Get()) p->Play();
    levelUpSfxPitch_ = 1;
}

void XpViewBase::onStopCount() {
    counting_ = false;
    if (engine::ParticleSystem* p = particlesCount_.Get()) p->Stop();
}

void XpViewBase::onLevelUp() {
    if (!xp_) return;
    const int level = xp_->Level();
    engine::Text* text = levelText_.Get();
    // The experience already holds the new level here, so the label is put back to the previous
    // number for the sequence below to replace.
    if (text) text->SetText(std::to_string(level - 1));
    if (RUzevivur::UI::Bar* b = bar_.Get()) b->SetCurr(0);

    engine::Transform& t = GetTransform();
    // A scale tween still running would fight the new one. Killing it can leave the scale partway,
    // hence the reset that follows.
    Tweens::KillTarget(t);
    Display().ResetScale();
    Tweens::Scale(t, Display().ScaleOrigin(), 0.5f)
        .From(Display().ScaleOrigin() * 0.8f)
        .SetEase(engine::Ease::OutBack);
    if (RUzevivur::UI::Bar* b = bar_.Get()) b->PulseColor(RUzevivur::ZBColors::GoldPale, 1, 0.55f);
    if (RUzevivur::UI::ZBUIElement* msg = levelUpMsg_.Get()) UIAnimation::MessageUp(*msg, 2, -40);

    if (text) {
        // Levels can follow each other faster than the 0.36 s this sequence takes. Killing the old
        // one also drops its callback, which would otherwise write an outdated number over the new
        // one.
        levelSequence_.Kill();
        engine::Transform& lt = text->GetTransform();
        engine::Sequence s = Tweens::NewSequence();
        s.SetLink(this);
        s.Append(Tweens::Fade(*text, 0.f, TextOffsetSpd));
        s.Join(Tweens::LocalMoveY(lt, 20, TextOffsetSpd));
        // Runs between the two halves, while the label is faded out: it has risen to 20, takes the
        // new number and jumps to -20, from where it rises to 0. The level is captured by value,
        // so the number is the one of this event even if the experience has moved on.
        s.AppendCallback([this, level] {
            if (engine::Text* lbl = levelText_.Get()) {
                lbl->SetText(std::to_string(level));
                engine::Vector3 p = lbl->GetTransform().LocalPosition();
                lbl->GetTransform().SetLocalPosition({p.x, -20, p.z});
            }
        });
        s.Append(Tweens::Fade(*text, 1.f, TextOffsetSpd));
        s.Join(Tweens::LocalMoveY(lt, 0, TextOffsetSpd));
        levelSequence_ = s;
    }
    if (engine::ParticleSystem* p = particlesLevelUp_.Get()) p->Play();
    if (!RUzevivur::ZBDebug::IsPressing())
        RUzevivur::Particles::Play(ParticleId::Completion, GetTransform().Position(), 0, {}, false);
    Sfx::Play("LevelUp", 1, levelUpSfxPitch_);
    // Level-ups in a row sound higher each time (1, 1.1, 1.2) until the next count sets the pitch
    // back to 1.
    levelUpSfxPitch_ += 0.1f;
}

}  // namespace resources
