// How the combat screen moves: the stage title coming in, the result's texts, panels and buttons,
// the wave row sliding in, its slots filling and the crown's fall. Only looks: what the screen
// shows and when is decided in CombatUI.cpp.

#include "combat/CombatUI.h"

#include "combat/HeroUI.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "ui/UIAnimation.h"
#include "ui/ZBUIElement.h"

namespace Combat {

using engine::Ease;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;
using RUzevivur::UI::UIAnimation;
using RUzevivur::UI::ZBUIElement;

namespace {

// Null for an object without a RectTransform, so callers test the result before moving it.
engine::RectTransform* rectOf(const engine::Component& c) { return c.Owner().GetComponent<engine::RectTransform>(); }

/// Into its place from `drop` lower and 1.5 times its scale (0.5 s, out-back), from transparent
/// (0.25 s), after `delay`.
void comeIn(engine::Text& text, float drop, float delay) {
    engine::Transform& t = text.GetTransform();
    Tweens::KillTarget(t);
    // The scale and anchored position read here become the tweens' end values, so the text must
    // already stand at its final place and size. With a drop of 80, it starts at p.y - 80 and ends
    // at p.y.
    const Vector3 scale = t.LocalScale();
    Tweens::Scale(t, scale, 0.5f).From(scale * 1.5f).SetDelay(delay).SetEase(Ease::OutBack).SetLink(&text.Owner());
    if (engine::RectTransform* rect = rectOf(text)) {
        const Vector2 p = rect->AnchoredPosition();
        Tweens::AnchorMove(*rect, p, 0.5f).From(Vector2{p.x, p.y - drop}).SetDelay(delay).SetEase(Ease::OutBack).SetLink(&text.Owner());
    }
    Tweens::Fade(text, 1.f, 0.25f).From(0.f).SetDelay(delay).SetLink(&text.Owner());
}

/// Fades the element's group out over `duration` after `delay` (an element without a group only
/// waits); with `thenDisable`, disables the element at the end.
void fadeAway(ZBUIElement& element, float duration, float delay, bool thenDisable) {
    engine::Ref<ZBUIElement> ref(&element);
    auto end = [ref, thenDisable] {
        if (ZBUIElement* gone = ref.Get(); gone && thenDisable) gone->Disable();
    };
    // Both ways finish at the same moment, so a disable at the end comes on time with or without a
    // group: delay 1 and duration 0.3 end after 1.3 s.
    if (!element.Owner().GetComponent<engine::CanvasGroup>()) {
        Tweens::DelayedCall(&element, delay + duration, end);
        return;
    }
    // The wait may outlast the element, so the ref is asked again before the fade starts.
    Tweens::DelayedCall(&element, delay, [ref, duration, end] {
        if (ZBUIElement* e = ref.Get()) e->FadeGroup(0, duration).OnComplete(end);
    });
}

}  // namespace

void CombatUI::introLooks() {
    engine::Text* jingle = battleJingle_.Get();
    engine::Text* title = battleTitle_.Get();
    if (jingle) comeIn(*jingle, 80, 0);
    if (title) comeIn(*title, 60, 0.25f);
    // The title has finished coming in at 0.25 + 0.5 = 0.75 s, well before this fade starts at 2
    // s. It ends at 2.5 s, exactly when DisplayIntro switches the intro object off; a longer delay
    // or fade here would be cut short.
    for (engine::Text* t : {jingle, title})
        if (t) Tweens::Fade(*t, 0.f, 0.5f).SetDelay(2).SetLink(&t->Owner());
}

// Expects DisplayResult to have switched the result object and the chosen text on already. The
// hero's panel is disabled once faded, while the fighters' panels fade a second later and stay
// enabled.
void CombatUI::resultLooks(bool victory, bool newlyCompleted) {
    if (Combat::HeroUI* panel = heroUI_.Get()) fadeAway(*panel, 0.3f, 0, true);
    if (engine::SceneObject* panels = fightersUI_.Get())
        if (auto* e = panels->GetComponent<ZBUIElement>()) fadeAway(*e, 0.3f, 1, false);
    engine::Text* text = (victory ? victoryText_ : defeatText_).Get();
    if (!text) return;
    engine::Transform& t = text->GetTransform();
    Tweens::KillTarget(t);
    engine::Color c = text->GetColor();
    // Made transparent at once, because the text is already active and its fade waits 1.85 s on a
    // win or 1.2 s on a loss; otherwise it would stand there in full during the wait.
    c.a = 0;
    text->SetColor(c);
    if (victory) {
        // Timed after the crown: crownLooks waits 0.5 s and moves it sideways for 1.25 s, so it
        // has landed at 1.75 s. Change these delays together.
        Tweens::Fade(*text, 1.f, 0.2f).SetDelay(1.85f).SetLink(&text->Owner());
        const Vector3 scale = t.LocalScale();
        Tweens::Scale(t, scale, 0.5f).From(scale * 1.2f).SetDelay(1.85f).SetEase(UIAnimation::EaseStrong()).SetLink(&text->Owner());
        Sfx::Play(Sfx::Jingle::MissionComplete, 1, std::nullopt, 2.15f);
        Sfx::Play(Sfx::Impact::Deep, 0.5f, std::nullopt, 2.15f);
        // Winning a stage again stops here; the three bursts at x offsets -3, 0 and 3 belong to a
        // new completion only.
        if (!newlyCompleted) return;
        const Vector3 at = t.Position();
        for (float dx : {-3.f, 0.f, 3.f}) {
            const float dy = static_cast<float>(engine::Random::CosmeticRange(-1, 1));
            RUzevivur::Particles::Play(ParticleId::Victory, at + Vector3{dx, dy, 0}, 2.3f);
        }
        return;
    }
    // Only a loss fades the row. On a win crownLooks sends it up instead, and a fade here would
    // hide the crown's fall.
    if (Combat::WaveView* waves = waveView_.Get(); waves && waves->Owner().GetComponent<engine::CanvasGroup>())
        waves->FadeGroup(0, 0.3f);
    Tweens::Fade(*text, 1.f, 0.4f).SetDelay(1.2f).SetLink(&text->Owner());
    if (engine::RectTransform* rect = rectOf(*text)) {
        const Vector2 p = rect->AnchoredPosition();
        Tweens::AnchorMove(*rect, p, 2.f).From(Vector2{p.x, p.y - 50}).SetDelay(1.2f).SetEase(Ease::OutElastic).SetLink(&text->Owner());
    }
}

void CombatUI::buttonsLooks(ZBUIElement& group) {
    engine::RectTransform* rect = rectOf(group);
    if (!rect) return;
    Tweens::KillTarget(rect);
    // Put below before the 0.7 s delay, so the enabled group doesn't show at its old height
    // meanwhile. It settles at y = -100 after 1.2 s; x is kept.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -500});
    Tweens::AnchorMoveY(*rect, -100, 0.5f).SetDelay(0.7f).SetEase(UIAnimation::EaseDiscreet()).SetLink(&group.Owner());
}

void WaveView::slideIn() {
    engine::RectTransform* rect = rectOf(*this);
    if (!rect) return;
    // The resting place is read only once. Later calls may find the row displaced, for example 300
    // higher after crownLooks, and would otherwise take that as its home.
    if (!origin_) origin_ = rect->AnchoredPosition();
    Tweens::KillTarget(rect);
    rect->SetAnchoredPosition({origin_->x, origin_->y + 100});
    Tweens::AnchorMove(*rect, *origin_, 0.5f).SetEase(Ease::InOutQuad).SetLink(&Owner());
}

void WaveView::fillLooks(WaveSlot& slot) {
    engine::SceneObject* full = slot.Full.Get();
    if (!full) return;
    engine::Transform& t = full->GetTransform();
    Tweens::KillTarget(t);
    // A killed tween may leave the picture at some size in between, so the full size is restored
    // before the new pop from 0.4 to 1.
    t.SetLocalScale(1);
    Tweens::Scale(t, 1.f, 0.5f).From(Vector3{0.4f, 0.4f, 0.4f}).SetEase(Ease::OutElastic).SetLink(full);
    RUzevivur::Particles::Play(ParticleId::CollectStar, slot.GetTransform().Position());
}

void WaveView::crownLooks() {
    ZBUIElement* crown = crown_.Get();
    if (!crown) return;
    engine::Transform& t = crown->GetTransform();
    // The resting position is taken before the wait; the sideways move and the hop are both
    // measured from it.
    const Vector3 p = t.LocalPosition();
    engine::Ref<WaveView> self(this);
    Tweens::DelayedCall(this, 0.5f, [self, p] {
        WaveView* view = self.Get();
        ZBUIElement* c = view ? view->crown_.Get() : nullptr;
        if (!c) return;
        engine::Transform& ct = c->GetTransform();
        const Vector3 scale = ct.LocalScale();
        Tweens::Scale(ct, scale * 1.2f, 1).SetEase(Ease::OutBack).SetLink(&c->Owner());
        Tweens::LocalMoveX(ct, p.x + 50, 1.25f).SetEase(Ease::OutSine).SetLink(&c->Owner());
        // Up 30 and back down in 2 x 0.625 = 1.25 s, the same time as the sideways move, so the
        // two axes together draw one arc.
        Tweens::NewSequence()
            .Append(Tweens::LocalMoveY(ct, p.y + 30, 0.625f).SetEase(Ease::OutCubic))
            .Append(Tweens::LocalMoveY(ct, p.y, 0.625f).SetEase(Ease::OutCubic))
            .SetLink(&c->Owner());
        Tweens::LocalRotate(ct, Vector3{0, 0, 270}, 1.5f, engine::RotateMode::FastBeyond360).SetEase(Ease::OutBack).SetLink(&c->Owner());
        // Starts at the top of the hop and ends on landing. A crown without an Image isn't faded,
        // but still leaves with the row.
        if (c->Owner().GetComponent<engine::Image>()) c->Fade(-1, 0, 0.625f).SetDelay(0.625f);
        Sfx::Play(Sfx::Combat::CrownFall);
        // Then the whole row goes up out of the way.
        if (engine::RectTransform* rect = rectOf(*view)) {
            // Read when the crown starts to fall, 0.5 s into the win. The row leaves 1.5 s later,
            // once the crown's turn is over, and is gone at 2.5 s.
            const Vector2 at = rect->AnchoredPosition();
            Tweens::AnchorMove(*rect, Vector2{at.x, at.y + 300}, 0.5f).SetDelay(1.5f).SetEase(Ease::InOutCirc).SetLink(&view->Owner());
        }
    });
}

}  // namespace Combat
