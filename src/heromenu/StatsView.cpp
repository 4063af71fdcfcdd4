/*
 * Animates one row of statistics around a resting state that Awake records: the title's colour and
 * the positions of title and value. Highlight and the two variation displays move away from that
 * state, and HighlightOut returns to it. Public methods that may come first call ForceAwake, so
 * the resting state is known before anything moves.
 */
#include "heromenu/StatsView.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/StatsHelper.h"
#include "library/ZBExtWorldObject.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(StatsView)

using RUzevivur::ZBExtWorldObject;
using RUzevivur::UI::UIAnimation;

namespace {
engine::RectTransform* RectOf(engine::Text* t) { return t ? t->Owner().GetComponent<engine::RectTransform>() : nullptr; }
}  // namespace

void StatsView::Awake() {
    if (Awaken()) return;
    ZBBehaviour::Awake();
    engine::SceneObject& o = Owner();
    statsTitle = ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "StatsTitle", true);
    statsValue = ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "StatsValue", true);
    statsValueAdd = ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "StatsValueAdd", true);
    card = ZBExtWorldObject::GetComponentNamed<engine::Image>(o, "Card", true);
    // These are read once, before any animation. Read during a slide, they would make a shifted
    // place the new resting place. The title's colour also serves for the value.
    if (engine::Text* t = statsTitle.Get()) colorOrigin = t->GetColor();
    if (engine::RectTransform* r = RectOf(statsTitle.Get())) titleOrigin = r->AnchoredPosition();
    if (engine::RectTransform* r = RectOf(statsValue.Get())) anchoredOrigin = r->AnchoredPosition();
    if (engine::Text* t = statsValueAdd.Get()) t->SetText("");
}

void StatsView::Highlight() {
    ForceAwake();
    highlighted_ = true;
    if (engine::RectTransform* r = RectOf(statsTitle.Get())) {
        // The old slide is stopped so that two do not pull at the title. The target counts from
        // the recorded origin, so repeated calls do not add up: from x 20 it is 31 each time.
        engine::Tweens::KillTarget(r);
        engine::Tweens::AnchorMove(*r, {titleOrigin.x + HighlightOffset, titleOrigin.y}, HighlightDuration);
    }
    for (engine::Text* t : {statsTitle.Get(), statsValue.Get()})
        if (t) t->SetColor(engine::Color::White());
}

void StatsView::HighlightOut() {
    ForceAwake();
    highlighted_ = false;
    engine::RectTransform* r = RectOf(statsTitle.Get());
    if (r) engine::Tweens::KillTarget(r);
    for (engine::Text* t : {statsValue.Get(), statsTitle.Get()})
        if (t) t->SetColor(colorOrigin);
    // A title already at rest needs no new slide.
    if (r && r->AnchoredPosition() != titleOrigin) engine::Tweens::AnchorMove(*r, titleOrigin, HighlightDuration);
    HideVariation();
}

void StatsView::DisplayVariationMainStats(float variation) {
    ForceAwake();
    engine::Text* add = statsValueAdd.Get();
    if (!add) return;
    // A variation of 3 reads "+3".
    add->SetText(variation == 0 ? std::string() : "+" + engine::format::Shortest(variation));
    // A fade still running would overwrite the transparent colour set below, from which the new
    // fade starts.
    engine::Tweens::KillTarget(add);
    if (engine::Text* v = statsValue.Get()) engine::Tweens::KillTarget(v);
    add->SetColor(UIAnimation::ColorValueUp.WithAlpha(0));
    engine::Tweens::ColorTo(*add, UIAnimation::ColorValueUp, 0.18f).SetEase(engine::Ease::OutExpo);
}

void StatsView::DisplayVariationDerivedStats(float variation, bool forcePositive) {
    ForceAwake();
    engine::Text* add = statsValueAdd.Get();
    engine::Text* value = statsValue.Get();
    if (!add || !value) return;
    // The object's name serves as the statistic's id, so renaming the row's object changes how its
    // number is formatted.
    add->SetText(StatsHelper::Format(Owner().Name(), variation, true));
    UIAnimation::StatsVariationOn(*value, *add, anchoredOrigin);
    // A change of 0 takes the down colour like a loss, unless forcePositive is set; with it, even
    // -2 takes the up colour.
    const engine::Color c = variation > 0 || forcePositive ? UIAnimation::ColorValueUp : UIAnimation::ColorValueDown;
    if (engine::Text* t = statsTitle.Get()) t->SetColor(c);
    add->SetColor(c);
    value->SetColor(colorOrigin);
}

void StatsView::HideVariation() {
    engine::Text* add = statsValueAdd.Get();
    engine::Text* value = statsValue.Get();
    // Both texts are needed, because the value slides back as the variation goes.
    if (add && value) UIAnimation::StatsVariationOff(*value, *add, anchoredOrigin);
}
