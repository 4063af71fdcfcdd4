// The game: opens the window, fills the project-wide container and runs from the splash scene
// until closed.
//
//   vize [--dev-scene Name] [--stage Id|File] [--dev-spot N] [--dev-rod N] [--dev-dialog Speaker DialogId]
//        [--dev-town-open] [--dev-money N] [--dev-memory] [--dev-frame-times] [--frames N] [--input File]
//        [--seed N] [--draw-every N] [--window WxH]
//   vize --battle <stage id or stage file> --seed N [--script File] [--auto]   (debug builds)
// --dev-scene Name starts in that scene instead of the splash (--dev-spot and --dev-rod then fish
// at that spot with that rod); --stage Id|File fights that stage of the stage table, or that stage
// file as an endless stage, in the combat scene (alone, it starts there); --dev-dialog shows that
// dialog in the dialog box over an empty scene, again each time it closes; --dev-town-open opens
// the map, the training camp and the blacksmith at each arrival in the town, as the tutorial does;
// --dev-money N adds N copper to the purse once, after the slot has loaded. Only a build whose
// settings turn the developer tools on accepts them, and such a run reads and writes its saves and
// preferences in a folder of its own beside the player's (DeveloperDataFolder). --frames N requests a quit after N frames
// (the start-up test).
// --dev-memory prints where the memory goes (app/MemoryReport.h) a little after each scene load
// and at the end; any build accepts it, since it changes nothing. --dev-frame-times logs the
// frames' processor times (median, 99th percentile, largest) at the end, over the whole run, over
// the visits' own frames and over the scene changes' (fades and loads), then visit by visit (see
// app/FrameTimes.h); so does any build. A frame's time is every thread's but the rasterising
// worker's, which runs beside the frames (a driver drawing on threads of its own counts).
// --input File plays the player input of that file (see InputScript.h) through the window's own
// event queue, from the first frame on; any build accepts it, since it goes through every screen.
// While it runs the frames play as the test harness's do: each lasts 1/120 s of game time and
// the next follows at once, and pictures are made inside the frame that asks for them (never on
// a worker whose timing could move a frame), so that a script the harness recorded ends where
// the harness's run did; a run timed with --dev-frame-times makes them on the worker, as play
// does, since its frames are what it measures. --seed N seeds the shared random generator (the
// harness's is 12345).
// --draw-every N draws one frame in N only (the others run the game alone, as while the window is
// hidden), for a long scripted run nobody watches.
// --window WxH opens the window at that size (1280x720 by default), for measuring runs.
// --battle plays one fight headless and prints its log (see BattleCommand.h).

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/app/App.h"
#include "engine/app/SdlPlatform.h"
#include "engine/di/Contexts.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Files.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "library/BuildSettings.h"
#include "app/GlobalInstaller.h"
#include "BattleCommand.h"
#include "app/FrameTimes.h"
#include "app/MemoryReport.h"
#include "app/QuitSave.h"
#include "persistence/SaveManager.h"
#include "InputScript.h"
#include "ids/ScenesId.h"
#include "combat/MainCombat.h"
#include "state/Money.h"
#include "fishing/MainFishing.h"
#include "heromenu/HeroMenu.h"
#include "library/ZBDebug.h"
#include "library/ZBGlobalInstaller.h"
#include "scenes/Dialog.h"
#include "scenes/ScenesManager.h"
#include "town/MainTown.h"
#include "ui/Popup.h"
#include "ui/ScreenBlack.h"

namespace {

/// Beside the player's data folder: "<data>/RUzevivur/VizeDeveloper".
std::filesystem::path DeveloperDataFolder() {
    std::filesystem::path player = engine::Paths::DataFolder().lexically_normal();
    if (player.filename().empty()) player = player.parent_path();  // written with a closing separator
    return player.parent_path() / (player.filename().string() + "Developer");
}

/// The processor time of the frames' own work: the process's (every thread's: a driver drawing
/// on threads of its own counts) but the rasterising worker's, which runs beside the frames.
double FrameSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9 -
           engine::RenderSystem::Get().RasterSeconds();
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures are large blocks that come and go with the scenes: mapped on their own, their
    // memory goes back to the system when they are freed, instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::string scene = "Splash";
    std::string devScene;
    std::string devSpeaker, devDialog;
    bool devTownOpen = false;
    bool devMemory = false;
    long quitAfter = -1;
    float devMoney = 0;
    std::string inputFile;
    bool everyFrame = false;  // draw still frames too (to measure what leaving them out saves)
    bool frameTimes = false;  // log the frames' processor times at the end
    int windowWidth = 1280, windowHeight = 720;
    std::optional<uint32_t> seed;
    int drawEvery = 1;
    std::optional<int> devSpot, devRod;
    std::string devStage;
    if (argc > 1 && std::strcmp(argv[1], "--battle") == 0) {
#ifdef VIZE_DEBUG_BUILD
        BattleCommand battle;
        bool seeded = false;
        for (int i = 2; i < argc; ++i) {
            if (i == 2 && argv[i][0] != '-') battle.stage = argv[i];
            else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
                battle.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
                seeded = true;
            } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) battle.scriptFile = argv[++i];
            else if (std::strcmp(argv[i], "--auto") == 0) battle.autoPlayer = true;
            else battle.stage.clear();
        }
        if (battle.stage.empty() || !seeded) {
            engine::Log::Error("usage: vize --battle <stage id or stage file> --seed N [--script File] [--auto]");
            return 2;
        }
        engine::Paths::SetExecutablePath(argv[0]);
        return battle.Run();
#else
        engine::Log::Error("--battle needs a debug build");
        return 2;
#endif
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dev-scene") == 0 && i + 1 < argc) devScene = argv[++i];
        else if (std::strcmp(argv[i], "--dev-dialog") == 0 && i + 2 < argc) {
            devSpeaker = argv[++i];
            devDialog = argv[++i];
            devScene = "Empty";
        } else if (std::strcmp(argv[i], "--dev-spot") == 0 && i + 1 < argc) devSpot = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--dev-rod") == 0 && i + 1 < argc) devRod = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--stage") == 0 && i + 1 < argc) devStage = argv[++i];
        else if (std::strcmp(argv[i], "--dev-town-open") == 0) devTownOpen = true;
        else if (std::strcmp(argv[i], "--dev-money") == 0 && i + 1 < argc) devMoney = std::strtof(argv[++i], nullptr);
        else if (std::strcmp(argv[i], "--dev-memory") == 0) devMemory = true;
        else if (std::strcmp(argv[i], "--dev-every-frame") == 0) everyFrame = true;
        else if (std::strcmp(argv[i], "--dev-frame-times") == 0) frameTimes = true;
        else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) quitAfter = std::strtol(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--input") == 0 && i + 1 < argc) inputFile = argv[++i];
        else if (std::strcmp(argv[i], "--draw-every") == 0 && i + 1 < argc) drawEvery = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (int w = 0, h = 0; std::strcmp(argv[i], "--window") == 0 && i + 1 < argc &&
                                    std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
            windowWidth = w;  // a size that does not read leaves the default as it was
            windowHeight = h;
            ++i;
        }
        else {
            engine::Log::Error(std::string("Unknown argument '") + argv[i] +
                               "' (expected --dev-scene Name, --stage Id|File, --dev-spot N, --dev-rod N, --dev-dialog Speaker DialogId, "
                               "--dev-town-open, --dev-money N, --dev-memory, --dev-every-frame, --dev-frame-times, --frames N, --input File, --seed N, --draw-every N or --window WxH)");
            return 2;
        }
    }
    if (!devStage.empty() && devScene.empty()) devScene = "Combat";
    engine::Paths::SetExecutablePath(argv[0]);
    engine::Files::RemoveStaleTemporaries();  // left by saves the previous run did not finish

    engine::AppConfig config;
    config.title = "Vize";
    config.windowWidth = windowWidth;
    config.windowHeight = windowHeight;
    std::optional<InputScript> input;
    if (!inputFile.empty()) {
        std::string error;
        input = InputScript::Load(inputFile, error);
        if (!input) {
            engine::Log::Error(error);
            return 2;
        }
    }
    config.fixedFrames = input.has_value();
    if (seed) engine::Random::InitState(*seed);
    auto platform = std::make_unique<engine::SdlPlatform>();
    platform->SetDrawEvery(drawEvery);
    engine::App app(std::move(platform), config);
    if (!app.Open()) return 1;
    if (input && !frameTimes) engine::RenderSystem::Get().SetAsyncRasterising(false);
    // The frame's drawing and the project-wide injection container exist before the first scene.
    // The persistent scenes' pictures stay on the device for the whole run. The map is no such
    // scene: the boot chain only reads its stages, and its pictures are made again behind the
    // fade whenever the player goes to it.
    engine::RenderSystem::Get().SetPersistentScenes({engine::Str(ScenesId::BootAudio), engine::Str(ScenesId::HeroMenu),
                                                     engine::Str(ScenesId::Leaderboard)});
    if (everyFrame) engine::RenderSystem::Get().SetSkipUnchangedFrames(false);
    auto& project = engine::ProjectContext::Get();
    project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
    project.AddInstaller<GlobalInstaller>();
    project.Install();
    if (!devScene.empty() || devTownOpen || devMoney > 0) {
        // The build settings say whether the developer tools are on.
        project.Container().Resolve<engine::Ref<BuildSettings>>();
        if (RUzevivur::ZBDebug::DebugOn()) {
            // A run that starts out of the game's order (a scene, a stage, copper from nowhere)
            // keeps its saves and preferences apart from the player's.
            engine::Paths::SetDataFolder(DeveloperDataFolder());
            engine::Files::RemoveStaleTemporaries();
            engine::Log::Info("Developer run: saves and preferences in " + engine::Paths::DataFolder().string());
            if (!devScene.empty()) scene = devScene;
            Fishing::MainFishing::SetDevOverrides(devSpot, devRod);
            MainTown::SetDevTownOpen(devTownOpen);
            if (!devStage.empty()) Combat::MainCombat::SetDevStage(devStage);
        } else {
            engine::Log::Error("--dev-scene, --stage, --dev-dialog, --dev-town-open and --dev-money need a build with the developer tools on: starting from the splash");
            devSpeaker.clear();
            devMoney = 0;
        }
    }
    if (!app.GetWorld().LoadSceneNow(scene)) return 1;
    // The first scene has loaded the slot: the copper goes into that purse.
    if (devMoney > 0) project.Container().Resolve<resources::Money*>()->Increase(devMoney);
    if (!devSpeaker.empty()) {
        engine::Ref<Dialog> box = project.Container().Resolve<engine::Ref<Dialog>>();
        auto show = [box, devSpeaker, devDialog] {
            if (Dialog* d = box.Get()) d->Begin(devSpeaker, devDialog, 0.3f);
        };
        Dialog::Completed.Add(show);
        show();
    }
    long frames = 0;
    bool scriptRunning = input.has_value();
    System::SceneMemoryWatch memoryWatch;
    System::FrameTimes frameLog;  // --dev-frame-times
    // A scene change is under way while the navigator says so, or while the black overlay is up
    // (the start's chain of scenes covers itself without a navigation).
    engine::Ref<RUzevivur::ScreenBlack> overlay;
    if (frameTimes) overlay = project.Container().Resolve<engine::Ref<RUzevivur::ScreenBlack>>();
    auto changing = [&overlay] {
        const RUzevivur::ScreenBlack* black = overlay.Get();
        return ScenesManager::Transitioning() || (black && black->Owner().ActiveSelf());
    };
    // A view over the scene its frames are told apart by: the hero menu, a popup (its blur).
    auto shownPart = []() -> const char* {
        if (HeroMenu::Instance() && HeroMenu::Instance()->IsOpen()) return "hero menu";
        if (RUzevivur::UI::Popup::OpenCount() > 0) return "popup";
        return "";
    };
    for (;;) {
        if (scriptRunning) {
            int w = config.windowWidth, h = config.windowHeight;
            if (auto* window = static_cast<SDL_Window*>(app.GetPlatform().NativeWindow())) SDL_GetWindowSize(window, &w, &h);
            scriptRunning = input->BeforeFrame(w, h);
            if (!scriptRunning) engine::Log::Info("Input script: done after " + std::to_string(frames) + " frames");
        }
        const double before = frameTimes ? FrameSeconds() : 0;
        if (!app.Step()) break;
        if (frameTimes)
            frameLog.Add(app.GetWorld().ActiveSceneName(), changing(), FrameSeconds() - before,
                         shownPart());
        if (devMemory) memoryWatch.AfterFrame(app.GetWorld().ActiveSceneName());
        if (++frames == quitAfter) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
    if (devMemory) {
        memoryWatch.AfterFrame("");
        engine::Log::Info("At the end: " + System::MemoryReport::Take().Text());
    }
    if (frameTimes)
        for (const std::string& line : frameLog.Lines()) engine::Log::Info(line);
    if (auto* saveManager = project.Container().TryResolve<System::SaveManager*>()) SaveOnQuit(*saveManager);
    engine::Log::Info("Vize closed after " + std::to_string(app.GetWorld().GetClock().frameCount) + " frames (" +
                      std::to_string(app.FramesPresented()) + " presented)");
    return 0;
}
