#pragma once
// ScreenWhite: the full-screen colour overlay ("RUzevivur/ScreenWhite"). Fill fades its image to
// a level and keeps it on until it is filled back to transparent; Flash shows a colour that fades
// out at once. While it is on, the UI input gate stays closed.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "library/WorldSingle.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur {

class ScreenWhite : public UI::ZBUIElement {
    ENGINE_TYPE(ScreenWhite, UI::ZBUIElement)
public:
    static constexpr const char* TemplatePath = "RUzevivur/ScreenWhite";

    /// The first white overlay to start; nullptr when none exists.
    static ScreenWhite* Instance();
    /// Whether the overlay exists and is active and enabled (the gate's reading).
    static bool IsOn();

    /// An alpha tween of its image from `from` to `to` (its colour kept); the overlay is enabled
    /// when it starts. A fill to 1 ends shown and calls `onComplete`; a fill to 0 ends hidden and
    /// calls nothing.
    engine::Tween Fill(float from, float to, float duration, engine::Ease ease = engine::Ease::Unset,
                       std::function<void()> onComplete = {}, bool timeScaled = true);
    /// Only with the user setting "Screen Flash" on and a positive duration: the colour at once,
    /// tweened to transparent white over the duration, then the overlay is disabled.
    void Flash(engine::Color color, float duration, bool timeScaled = true);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void AttachToMainCamera();
};

}  // namespace RUzevivur
