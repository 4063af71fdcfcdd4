#pragma once
// engine::testing::Harness: a headless app for tests. It gives a fresh world on a new run (the
// run goes with the world: engine::ResetRunState is not needed around it), with a temporary
// data folder, a seeded shared random generator, a fixed frame time, captured log lines and
// scripted input, and steps frames. The pointer stands on whole pixels, as a mouse's does.
//
// With VIZE_RECORD_RUN=folder in the environment, a harness records its run for the game's
// window to play again: at its end it writes the input it fed, frame for frame, as an input
// script to folder/input (engine::testing::InputRecorder) and copies its data folder as the run
// left it (the saves) to folder/data. The last harness of a process is the one that stays.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/testing/InputRecorder.h"

namespace engine::testing {

struct HarnessOptions {
    float frameTime = 1.f / 120.f;
    uint32_t seed = 12345;
    /// Keep log lines off the console (they are still captured).
    bool quiet = true;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& GetWorld() { return app_->GetWorld(); }
    App& GetApp() { return *app_; }
    HeadlessPlatform& Platform() { return *platform_; }
    LogCapture& Logs() { return *logs_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    /// Runs `frames` frames.
    void Step(int frames = 1);
    /// Runs frames for at least `seconds` of frame time.
    void StepSeconds(float seconds);
    /// Runs until `condition` holds (checked after each frame); false if `maxFrames` ran out.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000);
    /// Loads a scene by name now and runs one frame.
    bool LoadScene(const std::string& name);

    // Scripted input, applied at the start of the next frame.
    void PressKey(KeyCode key) { platform_->PushKey(key, true); }
    void ReleaseKey(KeyCode key) { platform_->PushKey(key, false); }
    /// Down for one frame, then up.
    void TapKey(KeyCode key);
    void MovePointer(Vector2 screenPosition);
    void PressMouse(int button = 0) { platform_->PushMouseButton(button, true); }
    void ReleaseMouse(int button = 0) { platform_->PushMouseButton(button, false); }
    /// Moves there, presses for one frame, releases.
    void Click(Vector2 screenPosition, int button = 0);
    void SetFocus(bool focused) { platform_->PushFocus(focused); }

private:
    HeadlessPlatform* platform_;
    std::unique_ptr<App> app_;
    std::unique_ptr<LogCapture> logs_;
    std::filesystem::path dataFolder_;
    std::filesystem::path previousDataFolder_;
    std::unique_ptr<InputRecorder> recorder_;  // VIZE_RECORD_RUN
    std::filesystem::path recordFolder_;
};

}  // namespace engine::testing
