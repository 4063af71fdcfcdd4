/*
 * Runs a headless app for a test and drives it frame by frame. The constructor opens the app, then
 * redirects process-wide state: console logging, the shared random generator and the data folder.
 * Input helpers queue events on the platform, and the app's Step takes them in. The destructor
 * saves a recording if one was asked for, then takes the world down before it restores the console
 * and the data folder.
 */
#include "engine/testing/Harness.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RunState.h"

namespace engine::testing {

namespace fs = std::filesystem;

Harness::Harness(HarnessOptions options) {
    // The test's world starts from a new run, whatever an earlier test left in the pending one. A
    // harness made inside another world gets a fresh run of its own anyway and leaves the
    // enclosing run alone.
    if (!World::TryCurrent()) ResetRunState();
    auto platform = std::make_unique<HeadlessPlatform>();
    // Taken before the move: the app owns the platform from then on, so this pointer is good only
    // while `app_` lives.
    platform_ = platform.get();
    AppConfig config;
    config.fixedFrameTime = options.frameTime;
    app_ = std::make_unique<App>(std::move(platform), config);
    app_->Open();
    logs_ = std::make_unique<LogCapture>();
    Log::SetConsoleEnabled(!options.quiet);
    Random::InitState(options.seed);
    std::random_device rd;
    std::string folder = "vize-test-";
    folder += std::to_string(rd());
    folder += std::to_string(rd());
    dataFolder_ = fs::temp_directory_path() / folder;
    fs::create_directories(dataFolder_);
    previousDataFolder_ = Paths::DataFolder();
    Paths::SetDataFolder(dataFolder_);
    // A variable that is set but empty means no recording.
    if (const char* record = std::getenv("VIZE_RECORD_RUN"); record && *record) {
        recordFolder_ = record;
        recorder_ = std::make_unique<InputRecorder>(GetWorld().Input());
        GetWorld().Input().SetTap(recorder_.get());
    }
}

Harness::~Harness() {
    // Comes first, while the world still has its input and the temporary data folder still exists.
    if (recorder_) {
        GetWorld().Input().SetTap(nullptr);
        std::error_code ec;
        fs::create_directories(recordFolder_, ec);
        // Data from an earlier harness must go, as fs::copy by default reports an error for a file
        // that already exists.
        fs::remove_all(recordFolder_ / "data", ec);
        fs::copy(dataFolder_, recordFolder_ / "data", fs::copy_options::recursive, ec);
        if (ec) Log::Error("Recording the run: could not copy " + dataFolder_.string() + ": " + ec.message());
        recorder_->Write((recordFolder_ / "input").string());
    }
    // The app goes while the log capture and the temporary folder are still in place, so what it
    // logs or saves on closing does not reach the real ones.
    app_.reset();  // the run goes with the world
    logs_.reset();
    Log::SetConsoleEnabled(true);
    Paths::SetDataFolder(previousDataFolder_);
    std::error_code ec;
    fs::remove_all(dataFolder_, ec);
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) app_->Step();
}

void Harness::StepSeconds(float seconds) {
    // The small slack absorbs rounding in the summed frame times: at 1/120 s a frame, 0.5 s should
    // take 60 frames, not a 61st because the clock fell a hair short.
    double end = GetWorld().GetClock().unscaledTime + seconds - 1e-6;
    while (GetWorld().GetClock().unscaledTime < end) app_->Step();
}

// At least one frame runs even if the condition already holds; with `maxFrames` at 0 it is not
// checked at all.
bool Harness::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        app_->Step();
        if (condition()) return true;
    }
    return false;
}

// The frame runs even when loading failed; the result tells only of the load.
bool Harness::LoadScene(const std::string& name) {
    bool ok = GetWorld().LoadSceneNow(name);
    Step();
    return ok;
}

void Harness::MovePointer(Vector2 p) { platform_->PushPointer({std::round(p.x), std::round(p.y)}); }

void Harness::TapKey(KeyCode key) {
    PressKey(key);
    Step();
    // Only queued: the key counts as down until the caller steps again, whereas Click runs the
    // releasing frame itself.
    ReleaseKey(key);
}

void Harness::Click(Vector2 p, int button) {
    MovePointer(p);
    PressMouse(button);
    Step();
    ReleaseMouse(button);
    Step();
}

}  // namespace engine::testing
