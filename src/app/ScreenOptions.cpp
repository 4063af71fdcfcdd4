/*
 * Connects the option widgets with UserSettings and the window mode. Start copies the stored
 * settings into the widgets and only then attaches the handlers; from there each change is written
 * straight back. The volume and switch handlers ignore which widget changed and store their whole
 * group again, so every widget of a group must hold its stored value before its handler can run.
 * The window mode is read from the engine's input state each time, not from the settings.
 */
#include "app/ScreenOptions.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "library/UserSettings.h"
#include "ui/ZBButtonGroup.h"
#include "ui/ZBButtonSwitch.h"

ENGINE_REGISTER(System::ScreenOptions)

namespace System {

using RUzevivur::UserSettings;

namespace {
// These must match the names of the buttons' owner objects: both are passed to SelectByName, and
// the full-screen one is also compared with the clicked button's name.
constexpr const char* WindowModeWindow = "Window";
constexpr const char* WindowModeFullscreen = "Fullscreen";
}  // namespace

void ScreenOptions::Reflect(engine::TypeBuilder<ScreenOptions>& t) {
    t.Field("btnGroupKeyboard", &ScreenOptions::btnGroupKeyboard)
        .Field("btnGroupWindowMode", &ScreenOptions::btnGroupWindowMode)
        .Field("sliderMaster", &ScreenOptions::sliderMaster)
        .Field("sliderMusic", &ScreenOptions::sliderMusic)
        .Field("sliderEffects", &ScreenOptions::sliderEffects)
        .Field("screenShake", &ScreenOptions::screenShake)
        .Field("screenFlash", &ScreenOptions::screenFlash)
        .Field("textShake", &ScreenOptions::textShake)
        .Field("vsync", &ScreenOptions::vsync);
}

void ScreenOptions::Start() {
    RUzevivur::UI::ZBUIElement::Start();
    if (auto* group = btnGroupKeyboard.Get()) group->SelectByName(engine::Str(UserSettings::KeyboardLayout()));
    // All three sliders have to be filled before setVolume runs below. It stores all of them at
    // once, so a slider not yet filled would overwrite its saved volume with whatever it held.
    if (auto* s = sliderMaster.Get()) s->SetValueWithoutNotify(UserSettings::MasterVolume());
    if (auto* s = sliderMusic.Get()) s->SetValueWithoutNotify(UserSettings::MusicVolume());
    if (auto* s = sliderEffects.Get()) s->SetValueWithoutNotify(UserSettings::SoundsVolume());
    if (auto* s = screenShake.Get()) s->SetOn(UserSettings::ScreenShake());
    if (auto* s = screenFlash.Get()) s->SetOn(UserSettings::ScreenFlash());
    if (auto* s = textShake.Get()) s->SetOn(UserSettings::TextShake());
    if (auto* s = vsync.Get()) s->SetOn(UserSettings::VSync());
    setVolume();
    showWindowMode();
    // Handlers are attached last so that the loading above cannot reach them. Otherwise switching
    // on screenShake could run onSwitched while the other switches still hold their initial
    // states, and those would be saved.
    if (auto* group = btnGroupKeyboard.Get()) group->OnSelect.Add(this, &ScreenOptions::onKeyboardChange);
    if (auto* group = btnGroupWindowMode.Get()) group->OnSelect.Add(this, &ScreenOptions::onWindowModeChange);
    for (const auto& s : {sliderMaster, sliderMusic, sliderEffects})
        if (engine::Slider* slider = s.Get()) slider->ValueChanged.Add(this, &ScreenOptions::onSlider);
    for (const auto& s : {screenShake, screenFlash, textShake, vsync})
        if (auto* sw = s.Get()) sw->OnSwitch.Add(this, &ScreenOptions::onSwitched);
}

void ScreenOptions::OnEnable() {
    RUzevivur::UI::ZBUIElement::OnEnable();
    showWindowMode();
}

void ScreenOptions::OnDestroy() {
    // Mirrors the subscriptions made in Start. Each reference is checked again because a widget
    // may already be gone when the panel is destroyed.
    if (auto* group = btnGroupKeyboard.Get()) group->OnSelect.Remove(this, &ScreenOptions::onKeyboardChange);
    if (auto* group = btnGroupWindowMode.Get()) group->OnSelect.Remove(this, &ScreenOptions::onWindowModeChange);
    for (const auto& s : {sliderMaster, sliderMusic, sliderEffects})
        if (engine::Slider* slider = s.Get()) slider->ValueChanged.Remove(this, &ScreenOptions::onSlider);
    for (const auto& s : {screenShake, screenFlash, textShake, vsync})
        if (auto* sw = s.Get()) sw->OnSwitch.Remove(this, &ScreenOptions::onSwitched);
    RUzevivur::UI::ZBUIElement::OnDestroy();
}

void ScreenOptions::setVolume() {
    auto show = [](engine::Slider* s) {
        // An unset slider counts as full volume, and 1 is what gets stored for it.
        if (!s) return 1.f;
        const float v = s->NormalizedValue();
        // The percentage is cut, not rounded: 0.755 shows as 75. A slider without a "Value" child,
        // or whose child has no text, still returns its value.
        if (engine::SceneObject* child = s->Owner().FindChild("Value", true))
            if (auto* text = child->GetComponent<engine::Text>())
                text->SetText(std::to_string(static_cast<int>(std::floor(v * 100))));
        return v;
    };
    const float master = show(sliderMaster.Get());
    const float music = show(sliderMusic.Get());
    const float effects = show(sliderEffects.Get());
    UserSettings::SetMasterVolume(master);
    UserSettings::SetMusicVolume(music);
    UserSettings::SetSoundsVolume(effects);
}

void ScreenOptions::onKeyboardChange(RUzevivur::UI::ZBButton* b) {
    if (!b) return;
    // The button's object name is parsed as the layout's id; a name that matches no layout leaves
    // the setting as it is.
    if (auto layout = engine::TryToEnum<UserSettings::KeyboardLayoutType>(b->Owner().Name()))
        UserSettings::SetKeyboardLayout(*layout);
}

void ScreenOptions::showWindowMode() {
    // Selecting the mode the window is in asks for nothing: the handler compares.
    if (auto* group = btnGroupWindowMode.Get())
        group->SelectByName(engine::Input::IsFullscreen() ? WindowModeFullscreen : WindowModeWindow);
}

void ScreenOptions::onWindowModeChange(RUzevivur::UI::ZBButton* b) {
    if (!b) return;
    // Any button not named "Fullscreen" counts as the windowed mode. The comparison below lets
    // showWindowMode select a button while this handler is attached without asking for a mode
    // change.
    const bool fullscreen = b->Owner().Name() == WindowModeFullscreen;
    if (fullscreen != engine::Input::IsFullscreen()) engine::Input::SetFullscreen(fullscreen);
}

void ScreenOptions::onSwitched(bool) {
    // The argument is not used, as it doesn't tell which switch moved. An unset switch is stored
    // as off for these three, while an unset vsync leaves its setting alone.
    UserSettings::SetScreenShake(screenShake && screenShake->On());
    UserSettings::SetScreenFlash(screenFlash && screenFlash->On());
    UserSettings::SetTextShake(textShake && textShake->On());
    // Vertical sync is written only when it differs, so moving one of the other switches doesn't
    // apply it again.
    if (vsync && vsync->On() != UserSettings::VSync()) UserSettings::SetVSync(vsync->On());
}

}  // namespace System
