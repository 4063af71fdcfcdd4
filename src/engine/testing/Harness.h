#pragma once
// engine::testing::Harness: a headless app for tests. It gives a fresh world on a new run (the
// run goes with the world: engine::ResetRunState is not needed around it), with a temporary
// data folder, a seeded shared random generator, a fixed frame time, captured log lines and
// scripted input, and steps frames.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/HeadlessPlatform.h"
#include "engine/core/Log.h"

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
    void MovePointer(Vector2 screenPosition) { platform_->PushPointer(screenPosition); }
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
};

}  // namespace engine::testing
