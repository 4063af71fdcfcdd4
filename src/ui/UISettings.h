#pragma once
// UISettings: carries the designers' UI settings ("UI/UISettings") into the code: the font of
// Russian texts, the card-fan curve and the four shared eases of the tween catalogue. It also
// hosts the global UI input gate: UIClear answers whether nothing modal or animated holds the
// interface, UIClearAndUnpaused adds that the game is not paused.

#include <string>

#include "engine/tween/AnimationCurve.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur::UI {

class UISettings : public ZBBehaviour {
    ENGINE_TYPE(UISettings, ZBBehaviour)
public:
    engine::AnimationCurve cardFanLayoutY;
    /// A font face (SDL_ttf) that covers Cyrillic.
    std::string russianFont;
    engine::AnimationCurve discreet;
    engine::AnimationCurve inDiscreet;
    engine::AnimationCurve smooth;
    engine::AnimationCurve strong;

    static void Reflect(engine::TypeBuilder<UISettings>& t);

    /// The values of the last UISettings created (empty before the first).
    static const std::string& RussianFont() { return russianFont_; }
    static void SetRussianFont(std::string font) { russianFont_ = std::move(font); }
    static const engine::AnimationCurve& CardFanLayoutY() { return cardFanLayoutY_; }
    static void SetCardFanLayoutY(engine::AnimationCurve curve) { cardFanLayoutY_ = std::move(curve); }

    // ---- the UI input gate ----
    /// True when none of the gate's flags is up (tested in order, stopping at the first).
    static bool UIClear();
    /// UIClear and the game not paused.
    static bool UIClearAndUnpaused();
    /// The text UILockLog writes: every flag with its value, the white screen first.
    static std::string UILockText();
    /// Writes that text to the log at error level (a developer shortcut).
    static void UILockLog();

protected:
    void Awake() override;

private:
    static inline std::string russianFont_;
    static inline engine::AnimationCurve cardFanLayoutY_;
};

}  // namespace RUzevivur::UI
