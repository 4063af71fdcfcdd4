// User settings: defaults written when the settings start (never by a read), the switches, and what is pushed to the audio
// manager, the language and the input bindings.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/loc/Localization.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "library/ZBInput.h"
#include "library/UserSettings.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/SceneObject.h"

using namespace RUzevivur;
using engine::Preferences;

namespace {

// GoogleTest builds a new fixture for each test, so the harness exists before SetUp runs and goes
// away after the test body.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // Preferences is static and outlives a single test. The path has to point into this
        // harness's folder before Reload, or values held from an earlier test could leak into this
        // one.
        Preferences::SetFilePath(h.DataFolder() / "Preferences.json");
        Preferences::Reload();
    }
    engine::testing::Harness h;
};

TEST_F(Settings, AMissingSettingReadsAsItsDefaultAndTheStartWritesIt) {
    // Read inside frames (a screen shake asks its switch): a read leaves the file alone.
    EXPECT_EQ(UserSettings::MusicVolume(), 1.f);
    EXPECT_TRUE(UserSettings::ScreenShake());
    EXPECT_EQ(UserSettings::Language(), "English");
    EXPECT_EQ(UserSettings::KeyboardLayout(), UserSettings::KeyboardLayoutType::QWERTY);
    // The getters return the same defaults whether or not a key is stored, so only HasKey can show
    // that the reads above wrote nothing.
    for (const char* key : {"Music Volume", "Screen Shake", "Localization Language", "Keyboard Layout"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    Preferences::SetInt("Text Shake", 0);
    UserSettings::WriteDefaults();
    // The fallback of -1 differs from the expected default, so a key that was never written fails
    // here instead of passing as 1.
    EXPECT_EQ(Preferences::GetFloat("Music Volume", -1), 1.f);
    EXPECT_EQ(Preferences::GetInt("Screen Shake", -1), 1);
    EXPECT_EQ(Preferences::GetInt("Text Shake", -1), 0);  // a stored choice stays
    EXPECT_EQ(Preferences::GetString("Localization Language"), "English");
    EXPECT_EQ(Preferences::GetString("Keyboard Layout"), "QWERTY");
}

TEST_F(Settings, SwitchesAreOnOnlyForExactlyOne) {
    struct Case {
        int stored;
        bool on;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto& c : cases) {
        // Stored directly because the switch setters take a bool and could not produce 2 or -1,
        // the values that tell "equals one" from "not zero".
        Preferences::SetInt("Screen Flash", c.stored);
        EXPECT_EQ(UserSettings::ScreenFlash(), c.on) << c.stored;
    }
    UserSettings::SetTextShake(false);
    EXPECT_EQ(Preferences::GetInt("Text Shake", -1), 0);
    EXPECT_FALSE(UserSettings::TextShake());
}

TEST_F(Settings, VolumesReachTheAudioManagerAsProductsClampedToOne) {
    auto& audio = engine::AudioSystem::Current();
    UserSettings::SetSoundsVolume(1);
    UserSettings::SetMusicVolume(0.8f);
    // Sounds give 1 * 0.5 = 0.5 and music 0.8 * 0.5 = 0.4.
    UserSettings::SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.MasterSoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.MasterPlaylistVolume(), 0.4f);
    UserSettings::SetMasterVolume(0.25f);  // re-applies both products
    EXPECT_FLOAT_EQ(audio.MasterSoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio.MasterPlaylistVolume(), 0.2f);
    // The master is clamped before it is multiplied: music stays at 0.8 * 1 = 0.8, whereas
    // clamping only the product 0.8 * 3 = 2.4 would give 1.
    UserSettings::SetMasterVolume(3.f);  // a hand-edited value never goes above full volume
    EXPECT_FLOAT_EQ(audio.MasterSoundVolume(), 1.f);
    EXPECT_FLOAT_EQ(audio.MasterPlaylistVolume(), 0.8f);
}

TEST_F(Settings, InitWaitsForTheAudioManagerThenAppliesOnce) {
    Preferences::SetString("Keyboard Layout", "AZERTY");
    Preferences::SetFloat("Master Volume", 0.5f);
    // Without an audio manager Init leaves the settings uninitialized, so it can be called again
    // until one exists.
    UserSettings::Init();
    EXPECT_FALSE(UserSettings::Initialized());
    auto& audio = engine::AudioSystem::Current();
    UserSettings::Init();  // the audio system alone is not the audio manager
    EXPECT_FALSE(UserSettings::Initialized());
    engine::SceneObject::Create("Audio")->AddComponent<engine::AudioManager>();
    UserSettings::Init();
    EXPECT_TRUE(UserSettings::Initialized());
    EXPECT_FLOAT_EQ(audio.MasterSoundVolume(), 0.5f);
    ASSERT_NE(ZBInput::KeysOf(InputIds::Skill1), nullptr);
    EXPECT_EQ(ZBInput::KeysOf(InputIds::Skill1)->front(), engine::KeyCode::A);
    // 0.9 differs from the stored 0.5, so a second application would show by pulling the volume
    // back.
    audio.SetMasterSoundVolume(0.9f);
    UserSettings::Init();  // once per run
    EXPECT_FLOAT_EQ(audio.MasterSoundVolume(), 0.9f);
}

TEST_F(Settings, KeyboardLayoutRebindsAtOnceAndAnUnknownNameReadsAsQwerty) {
    UserSettings::SetKeyboardLayout(UserSettings::KeyboardLayoutType::AZERTY);
    EXPECT_EQ(Preferences::GetString("Keyboard Layout"), "AZERTY");
    EXPECT_EQ(ZBInput::KeysOf(InputIds::Skill2)->front(), engine::KeyCode::Z);
    // Written past the setter, which takes the enum and cannot store an unknown name.
    Preferences::SetString("Keyboard Layout", "DVORAK");
    // This read does the mending, so it must come before the check of the stored string. A missing
    // key, by contrast, is not written by a read.
    EXPECT_EQ(UserSettings::KeyboardLayout(), UserSettings::KeyboardLayoutType::QWERTY);
    EXPECT_EQ(Preferences::GetString("Keyboard Layout"), "QWERTY");  // mended
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "DVORAK"));
}

TEST_F(Settings, AnUnknownLanguageFallsBackToEnglish) {
    UserSettings::SetLanguage("Klingon");
    // The active language and the setting are both checked, since the fallback has to reach each
    // of them.
    EXPECT_EQ(engine::Localization::Language(), "English");
    EXPECT_EQ(UserSettings::Language(), "English");
}

}  // namespace
