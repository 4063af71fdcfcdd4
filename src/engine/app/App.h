#pragma once
// App: the main loop. It owns the world and a platform (SDL or headless) and runs frames:
// poll events, tick the world, present, pace.

#include <memory>
#include <string>

#include "engine/app/Platform.h"
#include "engine/core/World.h"

namespace engine {

class App {
public:
    App(std::unique_ptr<Platform> platform, AppConfig config = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* Current();

    /// Opens the platform; false (logged) when it cannot.
    bool Open();
    /// Loads the first scene and runs until a quit request (or `maxFrames` frames when >= 0).
    /// Returns the process exit code.
    int Run(const std::string& firstScene, long maxFrames = -1);
    /// One frame. False once a quit was requested.
    bool Step();
    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    World& GetWorld() { return *world_; }
    Platform& GetPlatform() { return *platform_; }
    const AppConfig& Config() const { return config_; }

private:
    std::unique_ptr<Platform> platform_;
    AppConfig config_;
    std::unique_ptr<World> world_;
    double lastFrameStart_ = -1;
    bool quit_ = false;
    App* previous_ = nullptr;
};

}  // namespace engine
