/*
 * Stands between the stored preferences and the systems that use them. Getters read the store
 * afresh at every call, and this class keeps no copy of a value, just the flag that says the run's
 * start is done. Setters write first and then call an Apply method where another system must hear
 * of the change; that method reads the value back from the store, so the order matters. Init does
 * the same for all such settings at once.
 */
#include "library/UserSettings.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/storage/Preferences.h"
#include "library/ZBInput.h"

namespace RUzevivur {

namespace {
engine::RunVar<bool> initialized{false};

float ReadFloat(const char* key, float def) { return engine::Preferences::GetFloat(key, def); }
// A missing key reads as 1 and so as on; a stored number other than 1 reads as off.
bool ReadSwitch(const char* key) { return engine::Preferences::GetInt(key, 1) == 1; }
float Clamped(float v) { return std::clamp(v, 0.f, 1.f); }
}  // namespace

// The volume getters give the stored number unclamped: a stored 1.5 reads as 1.5 here, and
// ApplyVolume brings it down to 1 when it is used.
float UserSettings::MasterVolume() { return ReadFloat(MasterVolumeID, DefaultVolume); }
float UserSettings::MusicVolume() { return ReadFloat(MusicVolumeID, DefaultVolume); }
float UserSettings::SoundsVolume() { return ReadFloat(SoundsVolumeID, DefaultVolume); }

void UserSettings::SetMasterVolume(float v) {
    engine::Preferences::SetFloat(MasterVolumeID, v);
    ApplyVolume();
}
void UserSettings::SetMusicVolume(float v) {
    engine::Preferences::SetFloat(MusicVolumeID, v);
    ApplyVolume();
}
void UserSettings::SetSoundsVolume(float v) {
    engine::Preferences::SetFloat(SoundsVolumeID, v);
    ApplyVolume();
}

std::string UserSettings::Language() {
    return engine::Preferences::GetString(LanguageID, DefaultLanguage);
}
void UserSettings::SetLanguage(const std::string& language) {
    engine::Preferences::SetString(LanguageID, language);
    ApplyLanguage();
}

UserSettings::KeyboardLayoutType UserSettings::KeyboardLayout() {
    // The layout is stored by its name, not its number, so reordering the enum keeps old entries
    // readable, while renaming a value makes them fall back to the default.
    std::string stored = engine::Preferences::GetString(KeyboardLayoutID, engine::Str(DefaultKeyboardLayout));
    if (auto layout = engine::TryToEnum<KeyboardLayoutType>(stored)) return *layout;
    // Only a hand-edited file can name no layout: read it as the default and mend the entry.
    engine::Log::Warning("Keyboard Layout '" + stored + "' names no layout: QWERTY is used");
    engine::Preferences::SetString(KeyboardLayoutID, engine::Str(DefaultKeyboardLayout));
    return DefaultKeyboardLayout;
}
void UserSettings::SetKeyboardLayout(KeyboardLayoutType layout) {
    engine::Preferences::SetString(KeyboardLayoutID, engine::Str(layout));
    InputIds::SetBindings(KeyboardLayout());
}

bool UserSettings::ScreenFlash() { return ReadSwitch(ScreenFlashID); }
bool UserSettings::ScreenShake() { return ReadSwitch(ScreenShakeID); }
bool UserSettings::TextShake() { return ReadSwitch(TextShakeID); }
void UserSettings::SetScreenFlash(bool on) { engine::Preferences::SetInt(ScreenFlashID, on ? 1 : 0); }
void UserSettings::SetScreenShake(bool on) { engine::Preferences::SetInt(ScreenShakeID, on ? 1 : 0); }
void UserSettings::SetTextShake(bool on) { engine::Preferences::SetInt(TextShakeID, on ? 1 : 0); }
bool UserSettings::VSync() { return ReadSwitch(VSyncID); }
void UserSettings::SetVSync(bool on) {
    engine::Preferences::SetInt(VSyncID, on ? 1 : 0);
    ApplyVSync();
}

void UserSettings::ApplyVSync() {
    // There may be no running app, in which case the setting is just stored; Init applies it later
    // through this same method.
    if (engine::App* app = engine::App::Current()) app->GetPlatform().SetVsync(VSync());
}

void UserSettings::ApplyVolume() {
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    // Each factor is clamped before the product, so the result stays in [0, 1]: sounds at 0.5 and
    // master at 0.8 give 0.4. A change of the master volume therefore reaches both outputs.
    audio.SetMasterSoundVolume(Clamped(SoundsVolume()) * Clamped(MasterVolume()));
    audio.SetMasterPlaylistVolume(Clamped(MusicVolume()) * Clamped(MasterVolume()));
}

void UserSettings::ApplyLanguage() {
    std::string language = Language();
    if (engine::Localization::SetLanguage(language)) return;
    engine::Log::Warning("Language '" + language + "' has no texts: English is used");
    // The default replaces the stored name too, so Language() agrees with what is shown and the
    // next start does not warn again.
    engine::Preferences::SetString(LanguageID, DefaultLanguage);
    engine::Localization::SetLanguage(DefaultLanguage);
}

void UserSettings::ApplyKeyboardLayout() { InputIds::SetBindings(KeyboardLayout()); }

void UserSettings::WriteDefaults() {
    using engine::Preferences;
    // HasKey guards each write, so a value the player has chosen survives and calling this again
    // changes nothing.
    for (const char* key : {MasterVolumeID, MusicVolumeID, SoundsVolumeID})
        if (!Preferences::HasKey(key)) Preferences::SetFloat(key, DefaultVolume);
    if (!Preferences::HasKey(LanguageID)) Preferences::SetString(LanguageID, DefaultLanguage);
    if (!Preferences::HasKey(KeyboardLayoutID)) Preferences::SetString(KeyboardLayoutID, engine::Str(DefaultKeyboardLayout));
    for (const char* key : {ScreenFlashID, ScreenShakeID, TextShakeID, VSyncID})
        if (!Preferences::HasKey(key)) Preferences::SetInt(key, 1);
}

void UserSettings::Init() {
    if (initialized) return;
    WriteDefaults();
    if (!engine::AudioManager::Exists()) return;  // tried again by the next scene
    // Set after the audio check, so that an early return leaves the next call free to try again,
    // and before the steps below, so that a call made from within them returns at once.
    initialized = true;
    ApplyLanguage();
    ApplyVolume();
    InputIds::SetBindings(KeyboardLayout());
    ApplyVSync();
}

bool UserSettings::Initialized() { return initialized; }
void UserSettings::ResetForTests() { initialized = false; }

}  // namespace RUzevivur
