#pragma once
// ScreenOptions: the options panel of the pause menu. It edits the user settings at once, at each
// change: the master, music and sound-effect volumes (each slider shows its value in percent in
// its child "Value"), the keyboard layout, the window mode (a window or the full screen) and the
// screen-shake, screen-flash, text-shake and vertical-sync switches.

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {
class ZBButton;
class ZBButtonGroup;
class ZBButtonSwitch;
}  // namespace RUzevivur::UI

namespace System {

class ScreenOptions : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(ScreenOptions, RUzevivur::UI::ZBUIElement)
public:
    engine::Ref<RUzevivur::UI::ZBButtonGroup> btnGroupKeyboard;
    /// One button per window mode, named `Window` and `Fullscreen`.
    engine::Ref<RUzevivur::UI::ZBButtonGroup> btnGroupWindowMode;
    engine::Ref<engine::Slider> sliderMaster;
    engine::Ref<engine::Slider> sliderMusic;
    engine::Ref<engine::Slider> sliderEffects;
    engine::Ref<RUzevivur::UI::ZBButtonSwitch> screenShake;
    engine::Ref<RUzevivur::UI::ZBButtonSwitch> screenFlash;
    engine::Ref<RUzevivur::UI::ZBButtonSwitch> textShake;
    engine::Ref<RUzevivur::UI::ZBButtonSwitch> vsync;

    static void Reflect(engine::TypeBuilder<ScreenOptions>& t);

    /// Shows the three sliders' values and stores them as the volumes.
    void setVolume();

protected:
    void Start() override;
    /// The window mode may have changed since the panel was last shown (the desktop's Alt+Enter).
    void OnEnable() override;
    void OnDestroy() override;

private:
    void onSlider(float) { setVolume(); }
    void onKeyboardChange(RUzevivur::UI::ZBButton* b);
    void onWindowModeChange(RUzevivur::UI::ZBButton* b);
    void showWindowMode();
    void onSwitched(bool activated);
};

}  // namespace System
