#include "engine/app/App.h"

#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
App* currentApp = nullptr;
}

App::App(std::unique_ptr<Platform> platform, AppConfig config)
    : platform_(std::move(platform)), config_(std::move(config)), world_(std::make_unique<World>()),
      previous_(currentApp) {
    currentApp = this;
}

App::~App() {
    world_.reset();  // objects go before the device they may draw with
    platform_.reset();
    currentApp = previous_;
}

App* App::Current() { return currentApp; }

bool App::Open() { return platform_->Open(config_); }

bool App::Step() {
    double start = platform_->Now();
    float dt = platform_->FrameTime(lastFrameStart_);
    lastFrameStart_ = platform_->IsHeadless() ? platform_->Now() : start;
    InputState& input = world_->Input();
    platform_->PollEvents(input);
    if (input.QuitRequested()) {
        input.ClearQuitRequest();
        quit_ = true;
    }
    // A window that cannot be seen gets no pictures (the render system asks the platform too):
    // the frame runs the game only.
    const bool drawing = platform_->Drawing();
    begun_ = kept_ = false;
    // The last guard: whatever a frame lets through is logged, and the next frame runs.
    Guarded({}, "A frame", [&] { world_->Tick(dt); }, "the game goes on with the next frame");
    const bool present = drawing && !kept_;
    if (present) {
        BeginDrawing();
        platform_->Present();
        ++presented_;
    }
    platform_->WaitForNextFrame(start, world_->GetClock().targetFrameRate, present);
    return !quit_;
}

void App::BeginDrawing() {
    if (begun_) return;
    begun_ = true;
    platform_->BeginFrame();
}

int App::Run(const std::string& firstScene, long maxFrames) {
    bool loaded = false;
    Guarded(CallbackOwner::Tagged("scene", firstScene), "load", [&] { loaded = world_->LoadSceneNow(firstScene); });
    if (!loaded) {
        Log::Error("The first scene '" + firstScene + "' could not be loaded");
        return 1;
    }
    for (long frame = 0; maxFrames < 0 || frame < maxFrames; ++frame)
        if (!Step()) break;
    return 0;
}

}  // namespace engine
