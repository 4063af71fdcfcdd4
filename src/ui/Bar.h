#pragma once
// Bar: a fill bar with an optional value text. The fill follows curr / max (or its reverse) by
// the bar image's width, x scale or fill amount, smoothed by a tween; the text shows the value,
// both values, a percentage or the ratio, with a prefix, a suffix and rounding. A bar whose
// maximum is 0 ignores every change. The bounded value pools keep a bar in step through IBar.

#include <string>

#include "engine/core/Enum.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Couple.h"
#include "library/ResourcePool.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class Bar : public ZBUIElement, public IBar {
    ENGINE_TYPE(Bar, ZBUIElement)
public:
    enum class BarFillMode { Width = 0, Scale = 1, FillAmount = 2 };
    ENGINE_ENUM_NAMES_IN_CLASS(BarFillMode, Width, Scale, FillAmount)
    enum class TextDisplayMode { None = 0, CurrAndMax = 1, CurrOnly = 2, Percent = 3, Ratio = 4 };
    ENGINE_ENUM_NAMES_IN_CLASS(TextDisplayMode, None, CurrAndMax, CurrOnly, Percent, Ratio)
    enum class TextRoundMode { Closest = 0, RoundUp = 1, RoundDown = 2 };
    ENGINE_ENUM_NAMES_IN_CLASS(TextRoundMode, Closest, RoundUp, RoundDown)

    static void Reflect(engine::TypeBuilder<Bar>& t);

    void Set(float curr, float max, bool skipSmoothing) override;
    void Set(const Completion& completion, bool skipSmoothing) {
        Set(completion.Current(), completion.Total(), skipSmoothing);
    }
    /// Stores the value and updates, smoothed.
    void SetCurr(float curr) override;
    float Curr() const { return curr; }
    float Max() const { return max; }
    void SetMax(float value);
    bool Full() const { return curr >= max; }
    /// The bar image's width (its size delta).
    float Width() const;
    engine::Image* BarImage() const { return bar.Get(); }
    engine::Text* TextBar() const { return textBar.Get(); }
    Couple RestrictFillAmount() const { return restrictFillAmount; }
    void SetSmoothDuration(float seconds) { smoothDuration = seconds; }
    int NbDecimal() const { return nbDecimal; }
    void SetNbDecimal(int n) { nbDecimal = n; }
    const std::string& Prefix() const { return prefix; }
    void SetPrefix(std::string p) { prefix = std::move(p); }
    const std::string& Suffix() const { return suffix; }
    void SetSuffix(std::string s) { suffix = std::move(s); }
    /// Pulses the bar image's material with the colour (linear, no callback).
    void PulseColor(engine::Color pulseColor, float intensity, float duration);
    /// "Bar progress : curr/max".
    std::string ToString() const;

    /// The text the bar shows for a value (the rounding and text rules, without the fill).
    std::string TextFor(float curr, float max) const;

    // Designer settings.
    engine::Ref<engine::Image> bar;
    BarFillMode barFillMode = BarFillMode::Width;
    engine::Ease smoothEase = engine::Ease::OutQuad;
    float smoothDuration = 0.1f;
    bool smoothBackToZero = false;
    bool reversedFill = false;
    Couple restrictFillAmount{0, 1};
    engine::Ref<engine::Text> textBar;
    TextDisplayMode textDisplayMode = TextDisplayMode::None;
    int nbDecimal = -1;
    TextRoundMode roundMode = TextRoundMode::Closest;
    std::string prefix;
    std::string suffix;
    std::string tweenBar;

protected:
    void Awake() override;

private:
    void UpdateBar(bool skipSmoothing);
    float Round(float value) const;
    /// TextFor written into `out` (emptied first), so that a kept string is reused.
    void WriteText(float curr, float max, std::string& out) const;

    float curr = 0;
    float max = 0;
    float barWidthBase = 0;
    std::string shownText_;  // the text last written, its room reused for the next value
};

}  // namespace RUzevivur::UI
