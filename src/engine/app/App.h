#pragma once
// App: the main loop. It owns the world and a platform (SDL or headless) and runs frames:
// poll events, tick the world, present (unless the frame showed nothing new), pace.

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

    /// The render system is about to draw this frame: the platform readies its back buffer (once
    /// a frame; a frame nobody drew is readied before it is presented).
    void BeginDrawing();
    /// This frame shows exactly what the window shows already: it is not presented, and the
    /// frame's end paces without a present to wait on.
    void KeepShownFrame() { kept_ = true; }

    /// Frames presented so far (frames that showed nothing new, or nothing at all, are not).
    long FramesPresented() const { return presented_; }

    World& GetWorld() { return *world_; }
    Platform& GetPlatform() { return *platform_; }
    const AppConfig& Config() const { return config_; }

private:
    std::unique_ptr<Platform> platform_;
    AppConfig config_;
    std::unique_ptr<World> world_;
    double lastFrameStart_ = -1;
    bool quit_ = false;
    bool begun_ = false, kept_ = false;  // this frame's drawing
    long presented_ = 0;
    App* previous_ = nullptr;
};

}  // namespace engine
