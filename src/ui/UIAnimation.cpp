/*
 * Holds shared motion recipes for cards, panels, titles, resource counters, stats and building
 * sprites. Most stop the target's running tweens, bring it to a known pose and then start new
 * ones. Where a tween uses From, its goal is usually the pose read at the call, so the reset has
 * to come before it. The recipes keep no state between calls; several callbacks hold a Ref and
 * test it, since the object may be gone when they run.
 */
#include "ui/UIAnimation.h"

#include "engine/core/Log.h"
#include "library/Maths.h"
#include "library/ZBColors.h"
#include "library/ZBExtTransform.h"
#include "presentation/EffectHelper.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "ui/ButtonType.h"

namespace RUzevivur::UI {

using engine::Color;
using engine::Ease;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

namespace {
Vector3 Uniform(float s) {
    return {s, s, s};
}

/// A recipe kills what it animates first: the element's transform and, for widgets, its rectangle
/// (anchored moves and shakes are tweens of the rectangle).
void KillElement(ZBUIElement& e) {
    Tweens::KillTarget(e.transform());
    if (engine::RectTransform* r = e.Rect()) Tweens::KillTarget(r);
}

// Counts characters of UTF-8 text by skipping continuation bytes, whose top bits are 10. An "é"
// stored as two bytes counts as one.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// Durations grow with the index, so cards dealt together land one after another: the move takes
// 0.15 s for index 0 and 0.65 s for index 3.
void UIAnimation::CardIn(int index, ZBUIElement& card, float MoveIntensity, bool fade,
                         bool enableOnComplete) {
    engine::Transform& t = card.transform();
    Tweens::KillTarget(t);
    float i = static_cast<float>(index);
    Vector3 start = (card.Display().PosOrigin() + Vector3{-75, -100, 0}) * MoveIntensity;
    // Puts the card in its resting pose, which the three tweens below read as their goal.
    card.Display().Reset();
    if (fade) card.FadeGroup(1, 0.3f).SetDelay(i / 7.f + 0.3f);
    Tweens::LocalRotate(t, t.LocalEulerAngles(), i / 10.f + 0.15f)
        .From(Vector3{0, 0, (i + 2) * MoveIntensity})
        .SetEase(EaseSmooth());
    Tweens::LocalMove(t, t.LocalPosition(), i / 6.f + 0.15f).From(start).SetEase(EaseDiscreet());
    // This is longer than the turn and the move for every index from 0 up (at index 9, 2.2 s
    // against 1.05 s and 1.65 s), so the completion hangs on it. The delayed fade can still be
    // running then.
    engine::Tween scale = Tweens::Scale(t, t.LocalScale(), i / 4.5f + 0.2f)
                              .From(Uniform(MoveIntensity * 1.55f))
                              .SetEase(EaseSmooth());
    if (enableOnComplete) {
        engine::Ref<ZBUIElement> ref(&card);
        scale.OnComplete([ref] {
            if (ref) ref->SetEnabled(true);
        });
    }
}

// All parts share one short duration, so the card leaves as a whole: 0.1 s for index 0 and 0.2 s
// for index 3.
void UIAnimation::CardOut(int index, ZBUIElement& card, float MoveIntensity, bool fade) {
    engine::Transform& t = card.transform();
    Tweens::KillTarget(t);
    float i = static_cast<float>(index);
    float d = i / 30.f + 0.1f;
    if (fade) card.FadeGroup(0, d);
    Vector3 angles = t.LocalEulerAngles();
    // Turns z alone and keeps x and y. At intensity 1, index 0 ends at -2 degrees, index 2 upright
    // and index 4 at 2.
    Tweens::LocalRotate(t, {angles.x, angles.y, (i - 2) * MoveIntensity}, d).SetEase(Ease::OutQuad);
    Tweens::LocalMove(t, card.Display().PosOrigin() + Vector3{56, 75, 0} * MoveIntensity, d)
        .SetEase(Ease::OutQuad);
    Tweens::Scale(t, Uniform(1 - 0.3f * MoveIntensity), d).SetEase(Ease::OutQuad);
}

void UIAnimation::PanelBottomIn(ZBUIElement& e, float outScreen, float duration) {
    e.ForceAwake();
    engine::RectTransform* r = e.Rect();
    if (!r) return;
    // Moved out before it is enabled, so the panel does not show for a moment at its old height.
    r->SetAnchoredPosition({r->AnchoredPosition().x, outScreen});
    e.Enable();
    Tweens::AnchorMoveY(*r, 0.f, duration).SetEase(Ease::OutCubic);
}

void UIAnimation::PanelBottomOut(ZBUIElement& e, float outScreen, float duration) {
    e.Enable();
    engine::RectTransform* r = e.Rect();
    if (!r) return;
    // The panel is disabled when the slide ends, not before, or the move would not be seen. The
    // Ref covers a panel destroyed on the way.
    engine::Ref<ZBUIElement> ref(&e);
    Tweens::AnchorMoveY(*r, outScreen, duration).SetEase(Ease::OutSine).OnComplete([ref] {
        if (ref) ref->Disable();
    });
}

void UIAnimation::TitleBigIn(ZBUIElement& title) {
    title.ForceAwake();
    engine::Text* text = title.Text();
    if (text) Tweens::KillTarget(text);
    engine::Transform& t = title.transform();
    Tweens::KillTarget(t);
    title.Display().Reset();
    float y = title.Display().PosOrigin().y;
    // Drops from 90 above into the resting place set by Reset. Real time lets the title play while
    // game time is slowed or stopped.
    Tweens::LocalMoveY(t, t.LocalPosition().y, 0.4f).From(y + 90).SetEase(Ease::OutBack).SetRealtime();
    if (text) {
        text->SetColor(ZBColors::Alpha0);
        Tweens::ColorTo(*text, Color::White(), 0.32f).SetRealtime();
    }
}

void UIAnimation::TitleBigOut(ZBUIElement& title) {
    title.ForceAwake();
    engine::Text* text = title.Text();
    if (text) Tweens::KillTarget(text);
    engine::Transform& t = title.transform();
    Tweens::KillTarget(t);
    // Measured from the origin, so an entrance cut short still leaves to the same height.
    Tweens::LocalMoveY(t, title.Display().PosOrigin().y + 180, 0.2f).SetEase(Ease::OutSine).SetRealtime();
    if (text) Tweens::ColorTo(*text, ZBColors::Alpha0, 0.2f).SetRealtime();
}

engine::Tween UIAnimation::ResourceIncrease(ZBUIElement& e, float scaleRatio) {
    engine::Transform& t = e.transform();
    Tweens::KillTarget(t);
    // Without this, a call during a running tween would take the half-way scale as its goal, and
    // the element would not return to its size.
    e.Display().ResetScale();
    return Tweens::Scale(t, t.LocalScale(), 0.3f).From(Uniform(scaleRatio)).SetEase(EaseStrong());
}

engine::Tween UIAnimation::ResourceDecrease(ZBUIElement& e) {
    engine::Transform& t = e.transform();
    Tweens::KillTarget(t);
    e.Display().ResetScale();
    // Starts at a share of the element's own scale: an origin of 2 starts at 1.7. ResourceIncrease
    // instead takes its ratio as the starting scale itself.
    return Tweens::Scale(t, t.LocalScale(), 0.25f)
        .From(e.Display().ScaleOrigin() * 0.85f)
        .SetEase(EaseSmooth());
}

void UIAnimation::ResourceDenied(ZBUIElement& e, engine::Image* image, engine::Text* text) {
    e.ForceAwake();
    KillElement(e);
    Sfx::Play("Denied", 1);
    // A shake stopped half-way leaves the element off its place, so it is put back before the next
    // one starts.
    e.Display().ResetPos(true);
    if (engine::RectTransform* r = e.Rect())
        Tweens::ShakeAnchorMove(*r, 0.25f, 5.f, 40, 90, false, true);
    else
        Tweens::ShakePosition(e.transform(), 0.25f, 5.f, 40, 90, false, true);
    if (image) EffectHelper::PulseImageColor(image, ColorResourceDenied, Color::White(), 0.07f);
    if (text) EffectHelper::PulseTextColor(text, ColorResourceDenied, Color::White(), 0.07f);
}

void UIAnimation::RequirementMsg(ZBUIElement& e, const std::string& msg) {
    e.ForceAwake();
    engine::Text* text = e.Text();
    if (!text) {
        engine::Log::Error("RequirementMsg needs a text on " + e.Owner().Name(), &e);
        return;
    }
    // Stops the fade of an earlier message; the white colour then brings back the alpha that fade
    // had lowered.
    Tweens::KillTarget(text);
    text->SetColor(Color::White());
    text->SetText(msg);
    ResourceDenied(e, nullptr, text);
    // The message stays for 1 s, then fades for 1 s, so it is gone 2 s after the call.
    Tweens::Fade(*text, 0.f, 1.f).SetDelay(1.f);
}

void UIAnimation::ActionTry(bool success, ZBUIElement& e) {
    if (success)
        ActionUse(e);
    else
        ActionDenied(e);
}

void UIAnimation::ActionUse(ZBUIElement&) {
    Sfx::Play("ButtonEnter" + std::string(engine::Str(ButtonType::Base)), 1);
}

void UIAnimation::ActionDenied(ZBUIElement& e) {
    Sfx::Play("ButtonEnter" + std::string(engine::Str(ButtonType::Base)), 1, 0.7f);
    engine::Transform& t = e.transform();
    Tweens::KillTarget(t);
    // Clears the tilt left by a stopped swing. The tween then springs back to 0 from 10 degrees on
    // a randomly chosen side.
    t.SetLocalRotation(engine::Quaternion());
    Tweens::LocalRotate(t, {0, 0, 0}, 0.3f, engine::RotateMode::Fast)
        .From(Vector3{0, 0, 10.f * static_cast<float>(Maths::RandSign())})
        .SetEase(Ease::OutElastic);
}

// The four outline fades stop the previous one and go on from the current alpha, so quick changes
// between on and off do not fight or jump.
void UIAnimation::OutlineButtonOn(engine::Image& outline) {
    Tweens::KillTarget(&outline);
    Tweens::Fade(outline, 1.f, 0.15f);
}
void UIAnimation::OutlineButtonOn(engine::SpriteRenderer& outline) {
    Tweens::KillTarget(&outline);
    Tweens::Fade(outline, 1.f, 0.15f);
}
void UIAnimation::OutlineButtonOff(engine::Image& outline) {
    Tweens::KillTarget(&outline);
    Tweens::Fade(outline, 0.f, 0.1f);
}
void UIAnimation::OutlineButtonOff(engine::SpriteRenderer& outline) {
    Tweens::KillTarget(&outline);
    Tweens::Fade(outline, 0.f, 0.1f);
}

// Estimates the room the added text needs from its length, at 8 for each character plus 13: "+12"
// gives 37. A closing percent sign adds 5 more, so "+5%" gives 42.
float UIAnimation::StatsVariationShift(const std::string& valueAddText) {
    float shift = 8.f * static_cast<float>(CodePoints(valueAddText)) + 13.f;
    if (valueAddText.ends_with("%")) shift += 5.f;
    return shift;
}

// The text of valueAdd has to be set before the call, since the shift is worked out from it. Its
// colour is left to the caller; just a running fade is stopped.
void UIAnimation::StatsVariationOn(engine::Text& value, engine::Text& valueAdd, Vector2 posOrigin) {
    engine::RectTransform& rect = value.GetRectTransform();
    Tweens::KillTarget(&rect);
    Tweens::KillTarget(&valueAdd);
    float shift = StatsVariationShift(valueAdd.GetText());
    // Counts from posOrigin and not from the current place, so repeated calls do not push the
    // value further left.
    Tweens::AnchorMove(rect, posOrigin - Vector2{shift, 0}, 0.18f).SetEase(Ease::OutExpo);
}

void UIAnimation::StatsVariationOff(engine::Text& value, engine::Text& valueAdd, Vector2 posOrigin) {
    engine::RectTransform& rect = value.GetRectTransform();
    Tweens::KillTarget(&rect);
    Tweens::KillTarget(&valueAdd);
    if (rect.AnchoredPosition() != posOrigin) Tweens::AnchorMove(rect, posOrigin, 0.15f);
    // The whole colour is compared, so a text that is transparent in another tint is still tweened
    // to this one.
    Color hidden = ColorValueUp.WithAlpha(0);
    if (valueAdd.GetColor() != hidden) Tweens::ColorTo(valueAdd, hidden, 0.15f);
}

// The old number stays during the 0.2 s shake. The new one is written at its end, just before the
// text springs up from a scale of 0.4.
void UIAnimation::UpgradeValue(engine::Text& value, std::function<void()> updateValue) {
    engine::Transform& t = value.GetTransform();
    Tweens::KillTarget(&value);
    Tweens::KillTarget(t);
    t.SetLocalScale(1.f);
    engine::Ref<engine::Text> ref(&value);
    ZBExtTransform::DOShakePositionIn(t, 0.2f, 3.f, 35, 4)
        .SetLink(&value)
        .OnComplete([ref, updateValue = std::move(updateValue)] {
            if (updateValue) updateValue();
            Sfx::Play("UpgradeValueUp", 1, 1.25f);
            // Looked up after updateValue has run, so a text that is gone by then skips the scale
            // and the particles.
            engine::Text* text = ref.Get();
            if (!text) return;
            engine::Transform& tr = text->GetTransform();
            Tweens::Scale(tr, tr.LocalScale(), 0.45f).From(Uniform(0.4f)).SetEase(EaseStrong());
            Vector3 pos = tr.Position();
            if (engine::ParticleSystem* p = Particles::Play(ParticleId::EyeCatcher, pos))
                p->GetTransform().SetLocalScale(0.8f);
            Particles::Play(ParticleId::ExplosionWhite, pos, 0, "particles4");
        });
}

void UIAnimation::MessageUp(ZBUIElement& e, float duration, float offsetFrom) {
    e.ForceAwake();
    engine::Text* text = e.Text();
    if (text) Tweens::KillTarget(text);
    engine::Transform& t = e.transform();
    Tweens::KillTarget(t);
    e.Owner().SetActive(true);
    e.Display().ResetPos(false);
    float y = e.Display().PosOrigin().y;
    // duration covers the rise alone. With an offsetFrom of -20 the element starts 20 below its
    // origin and ends on it.
    Tweens::LocalMoveY(t, t.LocalPosition().y, duration).From(y + offsetFrom).SetEase(EaseDiscreet());
    if (text) {
        text->SetAlpha(0);
        // Two yoyo loops make one fade in and one fade out, 1.25 s each, so the text is
        // transparent again after 2.5 s whatever duration is.
        Tweens::Fade(*text, 1.f, 1.25f).SetEase(Ease::OutExpo).SetLoops(2, engine::LoopType::Yoyo);
    }
}

void UIAnimation::Build(engine::SpriteRenderer& sprite, std::function<void()> buildPop, float duration,
                        bool cleanable) {
    Sfx::Play("UpgradeLoad", 1);
    // A cleanable sprite keeps its colour and stays visible; another is made transparent and fades
    // in over the build.
    if (!cleanable) {
        sprite.SetColor(ZBColors::Alpha0);
        Tweens::Fade(sprite, 1.f, duration);
    }
    engine::Sequence shake = ZBExtTransform::DOShakePositionIn(sprite.GetTransform(), duration, 0.06f, 50, 8);
    shake.SetLink(&sprite);
    // Runs when the shake ends, which is also when the flash below reaches full white.
    if (buildPop) shake.OnComplete(std::move(buildPop));
    EffectHelper::Flash(sprite.GetMaterial(), Color::White(), 0, 1, duration, Ease::InQuad, {}, &sprite);
}

void UIAnimation::BuildPop(engine::SpriteRenderer& sprite) {
    Sfx::Play("Upgrade", 1);
    // Takes the flash from 1 back to 0, picking up where the one in Build ends.
    EffectHelper::Flash(sprite.GetMaterial(), Color::White(), 1, 0, 0.25f, Ease::Unset, {}, &sprite);
    engine::Bounds bounds = sprite.GetBounds();
    if (engine::ParticleSystem* p =
            Particles::Play(ParticleId::UpgradeTraining, sprite.GetTransform().Position())) {
        Vector3 ext = bounds.extents;
        // Extents are half sizes, hence the 2. The axes go in as z, x, y: extents of (1, 0.5, 0)
        // give a scale of (0, 2, 1).
        p->GetTransform().SetLocalScale(Vector3{ext.z, ext.x, ext.y} * 2.f);
    }
}

}  // namespace RUzevivur::UI
