#pragma once
// UserSettings: the player's own settings, kept in the stored preferences apart from the save
// slots (all slots share them): three volumes, the language, the keyboard layout and three
// comfort switches. The settings' start writes the default of each one missing; reading one only
// reads (a comfort switch is read inside frames, where writing the file has no place); setting one
// stores it and applies it where it matters (audio, language, input bindings).

#include <string>

#include "engine/core/Enum.h"

namespace RUzevivur {

class UserSettings {
public:
    enum class KeyboardLayoutType { QWERTY = 0, AZERTY = 1 };
    ENGINE_ENUM_NAMES_IN_CLASS(KeyboardLayoutType, QWERTY, AZERTY)

    static constexpr float DefaultVolume = 1.0f;
    static constexpr const char* DefaultLanguage = "English";
    static constexpr KeyboardLayoutType DefaultKeyboardLayout = KeyboardLayoutType::QWERTY;

    static constexpr const char* MasterVolumeID = "Master Volume";
    static constexpr const char* MusicVolumeID = "Music Volume";
    static constexpr const char* SoundsVolumeID = "Sounds Volume";
    /// The localisation package's name, a blank and the word Language.
    static constexpr const char* LanguageID = "Localization Language";
    static constexpr const char* KeyboardLayoutID = "Keyboard Layout";
    static constexpr const char* ScreenFlashID = "Screen Flash";
    static constexpr const char* ScreenShakeID = "Screen Shake";
    static constexpr const char* TextShakeID = "Text Shake";
    /// Presenting in step with the display (on by default; see engine::FramePacer).
    static constexpr const char* VSyncID = "VSync";

    static float MasterVolume();
    static void SetMasterVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float SoundsVolume();
    static void SetSoundsVolume(float volume);
    static std::string Language();
    static void SetLanguage(const std::string& language);
    static KeyboardLayoutType KeyboardLayout();
    static void SetKeyboardLayout(KeyboardLayoutType layout);
    static bool ScreenFlash();
    static void SetScreenFlash(bool on);
    static bool ScreenShake();
    static void SetScreenShake(bool on);
    static bool TextShake();
    static void SetTextShake(bool on);
    static bool VSync();
    static void SetVSync(bool on);

    /// The audio manager's master volumes: sounds x master for effects, music x master for the
    /// playlists (each volume clamped to [0, 1]).
    static void ApplyVolume();
    static void ApplyLanguage();
    static void ApplyKeyboardLayout();
    /// Gives the window's renderer the stored vsync setting.
    static void ApplyVSync();
    /// Writes the default of every setting the preferences lack (nothing when all are there).
    static void WriteDefaults();
    /// Writes the missing defaults and applies the stored settings once per run, as soon as the
    /// audio manager exists.
    static void Init();
    static bool Initialized();
    /// Back to a fresh run (tests).
    static void ResetForTests();
};

}  // namespace RUzevivur

// The input bindings (global namespace) name the layouts as UserSettings::KeyboardLayoutType.
using RUzevivur::UserSettings;
