/*
 * Turns a current and a maximum value into a fill and a text. Set, SetCurr and SetMax store their
 * values and end in UpdateBar, which writes the text at once and then moves the fill, directly or
 * by a tween. Awake finds the image and text and, in Width mode, measures the full width that
 * later fills are scaled from. TextFor and the display share WriteText, so both follow the same
 * rounding.
 */
#include "ui/Bar.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"
#include "library/Maths.h"
#include "library/TextFormat.h"
#include "library/ZBExtRectTransform.h"
#include "presentation/EffectHelper.h"

ENGINE_REGISTER(RUzevivur::UI::Bar)

namespace RUzevivur::UI {

void Bar::Reflect(engine::TypeBuilder<Bar>& t) {
    t.Field("bar", &Bar::bar)
        .Field("barFillMode", &Bar::barFillMode)
        .Field("smoothEase", &Bar::smoothEase)
        .Field("smoothDuration", &Bar::smoothDuration)
        .Field("smoothBackToZero", &Bar::smoothBackToZero)
        .Field("reversedFill", &Bar::reversedFill)
        .Field("restrictFillAmount", &Bar::restrictFillAmount)
        .Field("textBar", &Bar::textBar)
        .Field("textDisplayMode", &Bar::textDisplayMode)
        .Field("nbDecimal", &Bar::nbDecimal)
        .Field("roundMode", &Bar::roundMode)
        .Field("prefix", &Bar::prefix)
        .Field("suffix", &Bar::suffix)
        .Field("tweenBar", &Bar::tweenBar);
}

void Bar::Awake() {
    // A second run would measure the width after the bar had been emptied and lose the full size.
    if (Awaken()) return;
    ZBUIElement::Awake();
    // Children only: a bar object is often named "Bar" itself.
    if (!bar)
        if (engine::SceneObject* child = Owner().FindChild("Bar", true))
            bar = child->GetComponent<engine::Image>();
    if (!textBar)
        if (engine::SceneObject* child = Owner().FindChild("Text", true))
            textBar = child->GetComponent<engine::Text>();
    engine::Image* image = bar.Get();
    if (!image) return;
    // Its own copy of the material, so that flashes and pulses of one bar stay on it.
    if (const engine::Material* m = image->GetMaterial()) image->SetMaterial(engine::Material(*m));
    // Scale mode gets no start value here: the image keeps its x scale until the first update.
    if (barFillMode == BarFillMode::FillAmount) {
        image->SetFillAmount(0);
    } else if (barFillMode == BarFillMode::Width) {
        engine::RectTransform& r = image->GetRectTransform();
        // Must be read before the next line sets the width to 0; this is the size at ratio 1.
        barWidthBase = ZBExtRectTransform::Width(r);
        r.SetSizeDelta({0, r.SizeDelta().y});
    }
}

void Bar::Set(float pCurr, float pMax, bool skipSmoothing) {
    curr = pCurr;
    max = pMax;
    UpdateBar(skipSmoothing);
}

void Bar::SetCurr(float value) {
    curr = value;
    UpdateBar(false);
}

void Bar::SetMax(float value) {
    max = value;
    UpdateBar(false);
}

float Bar::Width() const {
    engine::Image* image = bar.Get();
    return image ? ZBExtRectTransform::Width(image->GetRectTransform()) : 0.f;
}

float Bar::Round(float value) const {
    // -1 turns rounding off, whatever the round mode.
    if (nbDecimal == -1) return value;
    switch (roundMode) {
        case TextRoundMode::RoundUp:
            return Maths::RoundUpDecimal(nbDecimal, value);
        case TextRoundMode::RoundDown:
            return Maths::RoundFloorDecimal(nbDecimal, value);
        case TextRoundMode::Closest:
            break;
    }
    return Maths::RoundDecimals(nbDecimal, value);
}

std::string Bar::TextFor(float c, float m) const {
    std::string out;
    WriteText(c, m, out);
    return out;
}

void Bar::WriteText(float c, float m, std::string& out) const {
    out.clear();
    // The caller has to pass a nonzero m for the percentage and ratio texts; UpdateBar returns
    // before this when the maximum is 0.
    float ratio = reversedFill ? 1 - c / m : c / m;
    float rc = Round(c);
    float rm = Round(m);
    // The ratio ignores roundMode and is rounded before it becomes a percentage: 1 of 3 with two
    // decimals gives 0.33 and so 33%, with none it gives 0%. Whole percents therefore need
    // nbDecimal 2.
    float r = nbDecimal == -1 ? ratio : Maths::RoundDecimals(nbDecimal, ratio);
    switch (textDisplayMode) {
        case TextDisplayMode::None:
            return;
        case TextDisplayMode::CurrAndMax:
            // The prefix appears once but the suffix follows both numbers: 5 of 10 with the suffix
            // "s" reads "5s/10s".
            out.append(prefix).append(TextFormat::USNumber(rc)).append(suffix).append("/");
            out.append(engine::format::Shortest(rm)).append(suffix);
            return;
        case TextDisplayMode::CurrOnly:
            out.append(prefix).append(TextFormat::USNumber(rc)).append(suffix);
            return;
        case TextDisplayMode::Percent:
            out.append(prefix).append(engine::format::Shortest(r * 100)).append("%").append(suffix);
            return;
        case TextDisplayMode::Ratio:
            out.append(prefix).append(engine::format::Shortest(r)).append(suffix);
            return;
    }
}

void Bar::UpdateBar(bool skipSmoothing) {
    // A value may arrive before Awake has run; barWidthBase would still be 0 and a Width fill
    // would have no size.
    ForceAwake();
    // Avoids dividing by zero. The values stay stored, so SetCurr(5) shows nothing yet and a later
    // SetMax(10) shows 5 of 10.
    if (max == 0) return;
    // Reversed, 3 of 4 fills 0.25. The ratio is not clamped: a current value above the maximum
    // takes Scale and Width fills past their full size.
    float ratio = reversedFill ? 1 - curr / max : curr / max;
    if (engine::Text* text = textBar.Get()) {
        WriteText(curr, max, shownText_);
        text->SetText(shownText_);  // unchanged words change nothing
    }

    // An empty id would name every tween without one: only a named smoothing is stopped.
    if (!tweenBar.empty()) engine::Tweens::Kill(tweenBar);
    engine::Image* image = bar.Get();
    if (!image) return;
    // A drop to 0 jumps straight there unless smoothBackToZero is set, so an emptied bar does not
    // linger.
    bool smooth = smoothDuration > 0 && (curr != 0 || smoothBackToZero) && !skipSmoothing;
    engine::Tween t;
    switch (barFillMode) {
        case BarFillMode::FillAmount: {
            float target = ratio;
            // A range of 0 to 0 means no restriction, and the plain ratio is used.
            if (!(restrictFillAmount.min == 0 && restrictFillAmount.max == 0))
                target = restrictFillAmount.ByRatio(ratio, true);
            if (smooth)
                t = engine::Tweens::To(image, &engine::Image::FillAmount, &engine::Image::SetFillAmount,
                                       target, smoothDuration);
            else
                image->SetFillAmount(target);
            break;
        }
        case BarFillMode::Scale: {
            engine::Transform& tr = image->GetTransform();
            if (smooth)
                t = engine::Tweens::ScaleX(tr, ratio, smoothDuration);
            else
                tr.SetLocalScale({ratio, tr.LocalScale().y, tr.LocalScale().z});
            break;
        }
        case BarFillMode::Width: {
            engine::RectTransform& r = image->GetRectTransform();
            // Scaled from the width measured in Awake, not the present one, so updates do not
            // build on each other: a base of 200 at ratio 0.25 gives 50.
            engine::Vector2 size{ratio * barWidthBase, r.SizeDelta().y};
            if (smooth)
                t = engine::Tweens::Size(r, size, smoothDuration);
            else
                r.SetSizeDelta(size);
            break;
        }
    }
    // The tween is empty when the fill was set directly. The id lets the next update stop this one
    // before it starts its own.
    if (t) {
        t.SetEase(smoothEase);
        if (!tweenBar.empty()) t.SetId(tweenBar);
    }
}

void Bar::PulseColor(engine::Color pulseColor, float intensity, float duration) {
    engine::Image* image = bar.Get();
    // Call this after Awake, which gives the image its own material; without an image or material
    // nothing pulses.
    if (!image || !image->GetMaterial()) return;
    EffectHelper::Pulse(*image->GetMaterial(), pulseColor, intensity, duration, engine::Ease::Linear, {},
                        image);
}

std::string Bar::ToString() const {
    return "Bar progress : " + engine::format::Shortest(curr) + "/" + engine::format::Shortest(max);
}

}  // namespace RUzevivur::UI
