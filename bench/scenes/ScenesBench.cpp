// The busiest scenes as they stand, frame by frame: processor time per frame (median and 99th
// percentile over 1,000 frames after a warm-up) and heap allocations per steady frame, headless and
// drawn at 1920x1080 by the software renderer and by opengl (the opengl rows need a display: run
// under Xvfb), each next to the empty frame drawn on the same device in the same run. The scenes: the town in mid game (every building open, its characters where the scene has
// them), a fight of three enemies against the hero and his pet with a status on every fighter
// (bench/combat_scene/FightRun.h), the melee drill at its fastest waves with every projectile cut,
// the home with its 38 parts built and the tavern with its three mercenaries by the fire; the
// agility, defense, range and magic drills at their busiest waves (bench/training); the museum's
// hall with Mushy risen and a banner showing, and each of its rooms filled as a player who has
// done everything sees it (bench/museum/MuseumRun.h); and hero creation as the tutorial's ship
// breaks up.
// Beside the times: the drawn runs' fill (the pixels a frame paints over the screen's area), and
// where the memory goes in that scene (app/MemoryReport.h): the resident set, the heap, the
// pictures on the device and the rendered sound samples, in MB; the whole breakdown is printed
// once per scene with VIZE_BENCH_MEMORY=1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchScene.h"
#include "CpuTime.h"
#include "FightRun.h"
#include "MeleeRun.h"
#include "AgilityRun.h"
#include "DefenseRun.h"
#include "MagicRun.h"
#include "MuseumRun.h"
#include "RangeRun.h"
#include "GameBench.h"
#include "app/MemoryReport.h"
#include "engine/render/Camera.h"
#include "BenchScreen.h"
#include "engine/render/RenderSystem.h"
#include "ids/ScenesId.h"
#include "state/HomeState.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/StagesState.h"
#include "state/TownState.h"
#include "state/Tutorial.h"
#include "story/TutorialSteps.h"
#include "engine/tween/Tweens.h"
#include "ui/ScreenWhite.h"

namespace {

/// The town after its arrival, in mid game: every building open, eighteen fights won.
struct TownRun {
    std::unique_ptr<bench::Screen> screen;  // outlives the world
    bench::GameWorld game;

    explicit TownRun(bench::Device device) {
        screen = bench::AttachScreen(device, game.h.Platform());
        game.Resolve<Town::TownState>()->DebugUnlock();
        auto* stages = game.Resolve<Map::StagesState>();
        for (int i = 0; i < 18; ++i) stages->SetState("Combat" + std::to_string(i), Map::StageState::Complete);
        game.Load("Town");
    }
    void Frame() { game.h.Step(); }
};

void Memory(benchmark::State& s) {
    // The last frame's fill against the screen's area (drawn runs only).
    const engine::Vector2 screen = engine::Camera::ScreenSize();
    if (engine::RenderSystem::Get().Renderer() && screen.x > 0 && screen.y > 0)
        s.counters["fill_over_screen"] = engine::RenderSystem::Get().Stats().pixelsFilled / (screen.x * screen.y);
    const System::MemoryReport m = System::MemoryReport::Take();
    constexpr double mb = 1 << 20;
    s.counters["rss_mb"] = static_cast<double>(m.residentBytes) / mb;
    s.counters["heap_mb"] = static_cast<double>(m.heapBytes) / mb;
    s.counters["pictures_mb"] = static_cast<double>(m.textureBytes) / mb;
    s.counters["sound_mb"] = static_cast<double>(m.soundBytes) / mb;
    if (const char* all = std::getenv("VIZE_BENCH_MEMORY"); all && *all == '1')
        std::fprintf(stderr, "%s\n", m.Text().c_str());
}

/// A room of the town in mid game: the whole home built, or the tavern with every mercenary free.
template <bool Home>
struct RoomRun {
    std::unique_ptr<bench::Screen> screen;  // outlives the world
    bench::GameWorld game;

    explicit RoomRun(bench::Device device) {
        screen = bench::AttachScreen(device, game.h.Platform());
        game.Resolve<Home::HomeState>()->DebugBuildAll();
        game.Resolve<Merc::MercState>()->DebugUnlock();
        game.Load(Home ? "Home" : "Tavern");
    }
    void Frame() { game.h.Step(); }
};

/// The pet garden with every pet kind owned (eleven pets on their spots) and one equipped, its
/// marker ringing it.
struct GardenRun {
    std::unique_ptr<bench::Screen> screen;  // outlives the world
    bench::GameWorld game;

    explicit GardenRun(bench::Device device) {
        screen = bench::AttachScreen(device, game.h.Platform());
        Pet::PetState* pets = game.Resolve<Pet::PetState>();
        pets->DebugUnlockAll();
        pets->SetEquipped(NpcId::Turtle);
        game.Load("PetsGarden");
    }
    void Frame() { game.h.Step(); }
};

/// The museum's hall with Mushy risen and a banner showing all along.
struct MuseumHallRun {
    std::unique_ptr<bench::Screen> screen;  // outlives the world
    bench::GameWorld game;
    bool ready = false;

    explicit MuseumHallRun(bench::Device device) {
        screen = bench::AttachScreen(device, game.h.Platform());
        ready = bench::EnterHallWithMushyRisen(game);
    }
    bool Ready() const { return ready; }
    void Frame() {
        bench::KeepABannerShowing();
        game.h.Step();
    }
};

/// A room of the museum, filled as a player who has done everything sees it.
template <ScenesId Room>
struct MuseumRoomRun {
    std::unique_ptr<bench::Screen> screen;  // outlives the world
    bench::GameWorld game;
    bool ready = false;

    explicit MuseumRoomRun(bench::Device device) {
        screen = bench::AttachScreen(device, game.h.Platform());
        bench::FillMuseum(game);
        ready = game.Load(std::string(engine::Str(Room)));
    }
    bool Ready() const { return ready; }
    void Frame() { game.h.Step(); }
};

/// Hero creation as the tutorial's ship breaks up, over and over: the camera's shake and turn,
/// the impact's particles, the white flash and fill, started anew every four seconds from a
/// camera at rest and a clear screen.
struct ShipwreckRun {
    std::unique_ptr<bench::Screen> screen;  // outlives the world
    bench::GameWorld game;
    int frame = 0;

    explicit ShipwreckRun(bench::Device device) {
        screen = bench::AttachScreen(device, game.h.Platform());
        ready = game.Load("HeroCreation");
    }
    bool Ready() const { return ready; }
    void Frame() {
        if (frame++ % 480 == 0) {
            engine::Tweens::Kill(Tutorial::TweenDelayed);
            if (engine::Camera* cam = engine::Camera::Main()) {
                cam->GetTransform().SetPosition({0, 0, -10});
                cam->GetTransform().SetLocalEulerAngles({});
                cam->SetOrthographicSize(6);
            }
            if (RUzevivur::ScreenWhite* white = RUzevivur::ScreenWhite::Instance()) white->Fill(0, 0, 0);
            if (auto* steps = dynamic_cast<TutorialSteps*>(game.Resolve<TutorialScript>())) steps->ShipwreckOpen();
        }
        game.h.Step();
    }
    bool ready = false;
};

// Each scene headless, drawn by the software renderer and by opengl at 1920x1080 (BenchScreen.h).
void Rows(benchmark::internal::Benchmark* b) { b->Iterations(1000)->Unit(benchmark::kMillisecond); }
#define SCENE_ROWS(name)                                                            \
    BENCHMARK_CAPTURE(name, Headless, bench::Device::Headless)->Apply(Rows);        \
    BENCHMARK_CAPTURE(name, Software1080p, bench::Device::Software)->Apply(Rows);   \
    BENCHMARK_CAPTURE(name, OpenGl1080p, bench::Device::OpenGl)->Apply(Rows)

void BM_PetGarden(benchmark::State& s, bench::Device d) { bench::MeasureScene<GardenRun>(s, d, {0, 0, -10}, 5.4f, 600, Memory); }
SCENE_ROWS(BM_PetGarden);
void BM_Home(benchmark::State& s, bench::Device d) { bench::MeasureScene<RoomRun<true>>(s, d, {0, 0, -10}, 5.4f, 600, Memory); }
SCENE_ROWS(BM_Home);
void BM_Tavern(benchmark::State& s, bench::Device d) { bench::MeasureScene<RoomRun<false>>(s, d, {0, 0, -10}, 5.4f, 600, Memory); }
SCENE_ROWS(BM_Tavern);
void BM_Town(benchmark::State& s, bench::Device d) { bench::MeasureScene<TownRun>(s, d, {0, 0, -10}, 5.4f, 600, Memory); }
SCENE_ROWS(BM_Town);
void BM_Fight(benchmark::State& s, bench::Device d) { bench::MeasureScene<bench::FightRun>(s, d, {0, 0, -10}, 5.4f, 600, Memory); }
SCENE_ROWS(BM_Fight);
void BM_MeleeFastest(benchmark::State& s, bench::Device d) { bench::MeasureScene<bench::MeleeRun>(s, d, {0, 1, -10}, 8.32f, 600, Memory); }
SCENE_ROWS(BM_MeleeFastest);
void BM_AgilityFastest(benchmark::State& s, bench::Device d) { bench::MeasureScene<bench::AgilityRun>(s, d, {0, -2, -10}, 6.75f, 600, Memory); }
SCENE_ROWS(BM_AgilityFastest);
void BM_DefenseFastest(benchmark::State& s, bench::Device d) { bench::MeasureScene<bench::DefenseRun>(s, d, {0, 1, -10}, 7.f, 600, Memory); }
SCENE_ROWS(BM_DefenseFastest);
// The range and magic drills warm up for a minute of play, as in bench/training: every wave kind
// has come by then.
constexpr int kDrillWarmUp = 3600;
void BM_RangeBusiest(benchmark::State& s, bench::Device d) { bench::MeasureScene<bench::RangeRun>(s, d, {0, 0, -10}, 8.4f, kDrillWarmUp, Memory); }
SCENE_ROWS(BM_RangeBusiest);
void BM_MagicBusiest(benchmark::State& s, bench::Device d) { bench::MeasureScene<bench::MagicRun>(s, d, {0, 0, -10}, 6.5f, kDrillWarmUp, Memory); }
SCENE_ROWS(BM_MagicBusiest);
void BM_MuseumHall(benchmark::State& s, bench::Device d) { bench::MeasureScene<MuseumHallRun>(s, d, {0, 0, -10}, 5.4f, 600, Memory); }
SCENE_ROWS(BM_MuseumHall);
template <ScenesId Room>
void BM_MuseumRoom(benchmark::State& s, bench::Device d) { bench::MeasureScene<MuseumRoomRun<Room>>(s, d, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_MuseumAquarium(benchmark::State& s, bench::Device d) { BM_MuseumRoom<ScenesId::MuseumAquarium>(s, d); }
SCENE_ROWS(BM_MuseumAquarium);
void BM_MuseumGallery(benchmark::State& s, bench::Device d) { BM_MuseumRoom<ScenesId::MuseumGallery>(s, d); }
SCENE_ROWS(BM_MuseumGallery);
void BM_MuseumArmory(benchmark::State& s, bench::Device d) { BM_MuseumRoom<ScenesId::MuseumArmory>(s, d); }
SCENE_ROWS(BM_MuseumArmory);
void BM_MuseumTrophies(benchmark::State& s, bench::Device d) { BM_MuseumRoom<ScenesId::MuseumTrophies>(s, d); }
SCENE_ROWS(BM_MuseumTrophies);
void BM_Shipwreck(benchmark::State& s, bench::Device d) { bench::MeasureScene<ShipwreckRun>(s, d, {0, 0, -10}, 6, 600, Memory); }
SCENE_ROWS(BM_Shipwreck);

}  // namespace

BENCHMARK_MAIN();
