#pragma once
// ScreenBlack: the full-screen black overlay ("RUzevivur/ScreenBlack") that hides scene changes.
// It has no operations of its own: the scene navigator enables it, fades its image's alpha and
// disables it again.

#include "ui/ZBUIElement.h"

namespace RUzevivur {

class ScreenBlack : public UI::ZBUIElement {
    ENGINE_TYPE(ScreenBlack, UI::ZBUIElement)
public:
    static constexpr const char* TemplatePath = "RUzevivur/ScreenBlack";

protected:
    /// Starts hidden, unless a fade already runs on it (a navigation asked for in the frame the
    /// overlay was made).
    void Start() override;
};

}  // namespace RUzevivur
