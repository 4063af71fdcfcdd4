// The game: opens the window and runs from the splash scene until closed.
//
//   vize [--scene Name] [--frames N]
// --frames N requests a quit after N frames (used by the start-up test).

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/app/App.h"
#include "engine/app/SdlPlatform.h"
#include "engine/di/Contexts.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

int main(int argc, char** argv) {
    std::string scene = "Splash";
    long quitAfter = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) scene = argv[++i];
        else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) quitAfter = std::strtol(argv[++i], nullptr, 10);
        else {
            engine::Log::Error(std::string("Unknown argument '") + argv[i] + "' (expected --scene Name or --frames N)");
            return 2;
        }
    }
    engine::Paths::SetExecutablePath(argv[0]);

    engine::AppConfig config;
    config.title = "Vize";
    config.windowWidth = 1280;
    config.windowHeight = 720;
    engine::App app(std::make_unique<engine::SdlPlatform>(), config);
    if (!app.Open()) return 1;
    // The frame's drawing and the project-wide injection container exist before the first scene.
    engine::RenderSystem::Get();
    engine::ProjectContext::Get().Install();
    if (!app.GetWorld().LoadSceneNow(scene)) return 1;
    long frames = 0;
    while (app.Step()) {
        if (quitAfter >= 0 && ++frames == quitAfter) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
    engine::Log::Info("Vize closed after " + std::to_string(app.GetWorld().GetClock().frameCount) + " frames");
    return 0;
}
