/*
 * Takes one floating text through its pooled life. Reset wakes the object and restores its scale
 * and colour, SetTerm or SetText fills and places it, and PopLinear or PopGravity sets it moving
 * and books the fade that ends in Sleep. Prepare looks up the parts a single time; later steps go
 * through those references and skip a part that is absent. The booked fade carries an id built
 * from the instance, so a reuse can cancel it.
 */
#include "ui/TextPop.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBExtWorldObject.h"

ENGINE_REGISTER(RUzevivur::TextPop)

void RUzevivur::TextPop::Reflect(engine::TypeBuilder<RUzevivur::TextPop>& t) {
    t.Field("outline1", &TextPop::outline1)
        .Field("outline2", &TextPop::outline2)
        .Field("fadeDuration", &TextPop::fadeDuration);
}

namespace RUzevivur {

using engine::Tweens;

void TextPop::Awake() {
    ZBBehaviour::Awake();
    Prepare();
}

// Awake, SetTerm, SetText and Reset all call this, so the parts are ready whichever comes first.
// The flag is raised before the lookups, so a part that was not found is not searched for again.
void TextPop::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    text_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Text", true);
    if (engine::Text* t = text_.Get()) {
        localize_ = t->Owner().GetComponent<engine::Localize>();
        // Read before Place paints the text for the first time; Reset puts this colour back.
        colorOrigin_ = t->GetColor();
    }
    body2D_ = GetComponent<engine::Rigidbody2D>();
    Display().Set(nullptr, {}, {}, ZBDisplay::KeepAngle, true);
}

TextPop& TextPop::Place(engine::Vector3 pos, engine::Color color, int fontSize, bool preventOverlap,
                        float scale) {
    if (engine::Text* t = text_.Get()) {
        t->SetFontSize(fontSize);
        t->SetColor(color);
    }
    GetTransform().SetPosition(pos);
    // Multiplies the scale the pop has now, so it counts on Reset having restored it: two
    // placements at 1.5 without a Reset between them give 2.25 times the size.
    GetTransform().SetLocalScale(GetTransform().LocalScale() * scale);
    preventOverlap_ = preventOverlap;
    return *this;
}

TextPop& TextPop::SetTerm(const std::string& term, engine::Vector3 pos, engine::Color color, int fontSize,
                          bool preventOverlap, float scale) {
    Prepare();
    // A pop used for a plain text before keeps its localisation switched off unless we switch it on.
    if (engine::Localize* l = localize_.Get()) {
        l->SetEnabled(true);
        l->SetTerm(term);
    }
    return Place(pos, color, fontSize, preventOverlap, scale);
}

TextPop& TextPop::SetText(const std::string& txt, engine::Vector3 pos, engine::Color color, int fontSize,
                          bool preventOverlap, float scale) {
    Prepare();
    if (engine::Localize* l = localize_.Get()) l->SetEnabled(false);
    if (engine::Text* t = text_.Get()) t->SetText(txt);
    return Place(pos, color, fontSize, preventOverlap, scale);
}

TextPop& TextPop::SetOutline1(engine::Color color, engine::Vector2 distance) {
    if (engine::Outline* o = outline1.Get()) {
        o->SetEffectColor(color);
        o->SetEffectDistance(distance);
    }
    return *this;
}

TextPop& TextPop::SetOutline2(engine::Color color, engine::Vector2 distance) {
    if (engine::Outline* o = outline2.Get()) {
        o->SetEffectColor(color);
        o->SetEffectDistance(distance);
    }
    return *this;
}

TextPop& TextPop::DoColor(engine::Color from, float duration, engine::Ease ease) {
    // The goal is the colour at the moment of the call, so the text has to be placed and coloured
    // before this.
    if (engine::Text* t = text_.Get()) Tweens::ColorTo(*t, t->GetColor(), duration).From(from).SetEase(ease);
    return *this;
}

TextPop& TextPop::PopLinear(engine::Vector3 moveRelative, float moveDuration, float duration,
                            engine::Ease ease) {
    if (engine::Rigidbody2D* body = body2D_.Get()) {
        // Takes the body out of the simulation, so that physics does not pull against the position
        // tween.
        body->SetSimulated(false);
        body->SetIsKinematic(true);
    }
    Tweens::Move(GetTransform(), GetTransform().Position() + moveRelative, moveDuration).SetEase(ease);
    ScheduleDisappear(duration);
    return *this;
}

TextPop& TextPop::PopGravity(engine::Vector2 force, float duration) {
    if (engine::Rigidbody2D* body = body2D_.Get()) {
        // Undoes what an earlier PopLinear left on the body, before the impulse is added.
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetSimulated(true);
        body->AddForce(force, engine::ForceMode2D::Impulse);
    }
    ScheduleDisappear(duration);
    return *this;
}

void TextPop::ScheduleDisappear(float duration) {
    // A second pop replaces the fade booked by the first instead of adding another.
    Tweens::Kill(DisappearId());
    Tweens::DelayedCall(this, duration, [this] { disappear(); }).SetId(DisappearId());
}

void TextPop::disappear() {
    engine::Text* t = text_.Get();
    if (!t) {
        Sleep();
        return;
    }
    Tweens::Fade(*t, 0.f, fadeDuration).SetLink(this).OnComplete([this] { Sleep(); });
}

IPoolable* TextPop::Reset() {
    Prepare();
    // A fade booked or still running from the last use would otherwise put the pop to sleep in the
    // middle of its new one.
    Tweens::Kill(DisappearId());
    if (engine::Text* t = text_.Get()) Tweens::KillTarget(t);
    Tweens::KillTarget(GetTransform());
    Owner().SetActive(true);
    Display().ResetScale();
    // Comes after the tweens are killed, and brings back the alpha that the last fade took to 0.
    if (engine::Text* t = text_.Get()) t->SetColor(colorOrigin_);
    return this;
}

void TextPop::Sleep() {
    Owner().SetActive(false);
}

std::string TextPop::ToString() const {
    const engine::Text* t = text_.Get();
    return Owner().Name() + ", content = " + (t ? t->GetText() : std::string()) +
           ", preventOverlap = " + (preventOverlap_ ? "True" : "False");
}

}  // namespace RUzevivur
