#pragma once
// UIAnimation: the catalogue of the game's recurring screen animations (cards flying in and out,
// bottom panels, big titles, resource counters, tried and refused actions, outlines, stat
// variations, upgraded values, rising messages, the build effect of a sprite), so the same event
// looks the same everywhere. Recipes carry no ids: each first kills the running tweens of what it
// animates, so a recipe started again replaces the previous one. It also holds the four shared
// ease curves (copied in by UISettings) and six shared colours.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class UIAnimation {
public:
    static constexpr engine::Color ColorBrown{0.078f, 0.047f, 0.019f, 1};
    static constexpr engine::Color ColorYellow{0.97f, 0.67f, 0.22f, 1};
    static constexpr engine::Color ColorGolden{0.9f, 0.42f, 0, 1};
    static constexpr engine::Color ColorResourceDenied{1, 0.26f, 0, 1};
    static constexpr engine::Color ColorValueUp{0.46f, 0.85f, 0, 1};
    static constexpr engine::Color ColorValueDown{1, 0.26f, 0, 1};

    /// The shared eases; empty (the default ease applies) until UISettings is created.
    static const engine::AnimationCurve& EaseDiscreet() { return easeDiscreet_; }
    static void SetEaseDiscreet(engine::AnimationCurve c) { easeDiscreet_ = std::move(c); }
    static const engine::AnimationCurve& EaseInDiscreet() { return easeInDiscreet_; }
    static void SetEaseInDiscreet(engine::AnimationCurve c) { easeInDiscreet_ = std::move(c); }
    static const engine::AnimationCurve& EaseSmooth() { return easeSmooth_; }
    static void SetEaseSmooth(engine::AnimationCurve c) { easeSmooth_ = std::move(c); }
    static const engine::AnimationCurve& EaseStrong() { return easeStrong_; }
    static void SetEaseStrong(engine::AnimationCurve c) { easeStrong_ = std::move(c); }

    // ---- cards and panels ----
    /// A card of a row flies in from below-left: every tween is a from-tween, so the card ends at
    /// its origin; a higher index starts later and takes longer.
    static void CardIn(int index, ZBUIElement& card, float MoveIntensity, bool fade, bool enableOnComplete);
    static void CardOut(int index, ZBUIElement& card, float MoveIntensity, bool fade);
    static void PanelBottomIn(ZBUIElement& e, float outScreen, float duration);
    /// Leaves the panel disabled at the end.
    static void PanelBottomOut(ZBUIElement& e, float outScreen, float duration);
    /// Real time: big titles come and go while the game is paused.
    static void TitleBigIn(ZBUIElement& title);
    static void TitleBigOut(ZBUIElement& title);

    // ---- resources and actions ----
    static engine::Tween ResourceIncrease(ZBUIElement& e, float scaleRatio);
    static engine::Tween ResourceDecrease(ZBUIElement& e);
    /// The counter shakes, the image and text pulse to ColorResourceDenied, "Denied" sounds.
    static void ResourceDenied(ZBUIElement& e, engine::Image* image, engine::Text* text);
    static void RequirementMsg(ZBUIElement& e, const std::string& msg);
    static void ActionTry(bool success, ZBUIElement& e);
    static void ActionUse(ZBUIElement& e);
    static void ActionDenied(ZBUIElement& e);

    // ---- outlines ----
    static void OutlineButtonOn(engine::Image& outline);
    static void OutlineButtonOn(engine::SpriteRenderer& outline);
    static void OutlineButtonOff(engine::Image& outline);
    static void OutlineButtonOff(engine::SpriteRenderer& outline);
    /// A white fill of every slot of the figure except the named ones (the animation wrapper's
    /// smooth slot fill).
    template <typename Animation>
    static void OutlineNpcOn(Animation& anim, const std::vector<std::string>& slotsNotToFills) {
        anim.FillSmoothSlotsExcept(engine::Color::White(), 0.1f, 0.1f, engine::Ease::Linear, slotsNotToFills);
    }
    template <typename Animation>
    static void OutlineNpcOff(Animation& anim, const std::vector<std::string>& slotsNotToFills) {
        anim.FillSmoothSlotsExcept(engine::Color::White(), 0.f, 0.1f, engine::Ease::Linear, slotsNotToFills);
    }

    // ---- values and messages ----
    /// Moves a stat value left to make room for the added value shown beside it: 8 units per
    /// character of `valueAdd`, plus 13, plus 5 for a percentage.
    static void StatsVariationOn(engine::Text& value, engine::Text& valueAdd, engine::Vector2 posOrigin);
    static void StatsVariationOff(engine::Text& value, engine::Text& valueAdd, engine::Vector2 posOrigin);
    /// A growing shake, then the update, the "UpgradeValueUp" sound, a pop and two particles.
    static void UpgradeValue(engine::Text& value, std::function<void()> updateValue);
    static void MessageUp(ZBUIElement& e, float duration, float offsetFrom);

    // ---- building ----
    static void Build(engine::SpriteRenderer& sprite, std::function<void()> buildPop, float duration,
                      bool cleanable);
    static void BuildPop(engine::SpriteRenderer& sprite);

    /// The shift StatsVariationOn gives a value for an added text.
    static float StatsVariationShift(const std::string& valueAddText);

private:
    static inline engine::AnimationCurve easeDiscreet_;
    static inline engine::AnimationCurve easeInDiscreet_;
    static inline engine::AnimationCurve easeSmooth_;
    static inline engine::AnimationCurve easeStrong_;
};

}  // namespace RUzevivur::UI
