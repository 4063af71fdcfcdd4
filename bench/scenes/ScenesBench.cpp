// The busiest scenes as they stand, frame by frame: processor time per frame (median and 99th
// percentile over 1,000 frames after a warm-up) and heap allocations per steady frame, headless and
// drawn by the software renderer at 1920x1080, each next to the empty frame measured in the same
// run. The scenes: the town in mid game (every building open, its characters where the scene has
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
#include "engine/render/GoldenImage.h"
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
    std::unique_ptr<engine::testing::golden::Canvas> picture;  // outlives the world
    bench::GameWorld game;

    explicit TownRun(bool draw) {
        if (draw) {
            picture = std::make_unique<engine::testing::golden::Canvas>(1920, 1080);
            picture->Attach(game.h.Platform());
        }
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
    std::unique_ptr<engine::testing::golden::Canvas> picture;  // outlives the world
    bench::GameWorld game;

    explicit RoomRun(bool draw) {
        if (draw) {
            picture = std::make_unique<engine::testing::golden::Canvas>(1920, 1080);
            picture->Attach(game.h.Platform());
        }
        game.Resolve<Home::HomeState>()->DebugBuildAll();
        game.Resolve<Merc::MercState>()->DebugUnlock();
        game.Load(Home ? "Home" : "Tavern");
    }
    void Frame() { game.h.Step(); }
};

/// The pet garden with every pet kind owned (eleven pets on their spots) and one equipped, its
/// marker ringing it.
struct GardenRun {
    std::unique_ptr<engine::testing::golden::Canvas> picture;  // outlives the world
    bench::GameWorld game;

    explicit GardenRun(bool draw) {
        if (draw) {
            picture = std::make_unique<engine::testing::golden::Canvas>(1920, 1080);
            picture->Attach(game.h.Platform());
        }
        Pet::PetState* pets = game.Resolve<Pet::PetState>();
        pets->DebugUnlockAll();
        pets->SetEquipped(NpcId::Turtle);
        game.Load("PetsGarden");
    }
    void Frame() { game.h.Step(); }
};

/// The museum's hall with Mushy risen and a banner showing all along.
struct MuseumHallRun {
    std::unique_ptr<engine::testing::golden::Canvas> picture;  // outlives the world
    bench::GameWorld game;
    bool ready = false;

    explicit MuseumHallRun(bool draw) {
        if (draw) {
            picture = std::make_unique<engine::testing::golden::Canvas>(1920, 1080);
            picture->Attach(game.h.Platform());
        }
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
    std::unique_ptr<engine::testing::golden::Canvas> picture;  // outlives the world
    bench::GameWorld game;
    bool ready = false;

    explicit MuseumRoomRun(bool draw) {
        if (draw) {
            picture = std::make_unique<engine::testing::golden::Canvas>(1920, 1080);
            picture->Attach(game.h.Platform());
        }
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
    std::unique_ptr<engine::testing::golden::Canvas> picture;  // outlives the world
    bench::GameWorld game;
    int frame = 0;

    explicit ShipwreckRun(bool draw) {
        if (draw) {
            picture = std::make_unique<engine::testing::golden::Canvas>(1920, 1080);
            picture->Attach(game.h.Platform());
        }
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

void BM_PetGardenHeadless(benchmark::State& s) { bench::MeasureScene<GardenRun>(s, false, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_PetGardenSoftware1080p(benchmark::State& s) { bench::MeasureScene<GardenRun>(s, true, {0, 0, -10}, 5.4f, 600, Memory); }
BENCHMARK(BM_PetGardenHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetGardenSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_HomeHeadless(benchmark::State& s) { bench::MeasureScene<RoomRun<true>>(s, false, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_HomeSoftware1080p(benchmark::State& s) { bench::MeasureScene<RoomRun<true>>(s, true, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_TavernHeadless(benchmark::State& s) { bench::MeasureScene<RoomRun<false>>(s, false, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_TavernSoftware1080p(benchmark::State& s) { bench::MeasureScene<RoomRun<false>>(s, true, {0, 0, -10}, 5.4f, 600, Memory); }
BENCHMARK(BM_HomeHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TavernHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TavernSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_TownHeadless(benchmark::State& s) { bench::MeasureScene<TownRun>(s, false, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_TownSoftware1080p(benchmark::State& s) { bench::MeasureScene<TownRun>(s, true, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_FightHeadless(benchmark::State& s) { bench::MeasureScene<bench::FightRun>(s, false, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_FightSoftware1080p(benchmark::State& s) { bench::MeasureScene<bench::FightRun>(s, true, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_MeleeFastestHeadless(benchmark::State& s) { bench::MeasureScene<bench::MeleeRun>(s, false, {0, 1, -10}, 8.32f, 600, Memory); }
void BM_MeleeFastestSoftware1080p(benchmark::State& s) { bench::MeasureScene<bench::MeleeRun>(s, true, {0, 1, -10}, 8.32f, 600, Memory); }
BENCHMARK(BM_TownHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FightHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FightSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeleeFastestHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeleeFastestSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_AgilityFastestHeadless(benchmark::State& s) { bench::MeasureScene<bench::AgilityRun>(s, false, {0, -2, -10}, 6.75f, 600, Memory); }
void BM_AgilityFastestSoftware1080p(benchmark::State& s) { bench::MeasureScene<bench::AgilityRun>(s, true, {0, -2, -10}, 6.75f, 600, Memory); }
BENCHMARK(BM_AgilityFastestHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgilityFastestSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);
void BM_DefenseFastestHeadless(benchmark::State& s) { bench::MeasureScene<bench::DefenseRun>(s, false, {0, 1, -10}, 7.f, 600, Memory); }
void BM_DefenseFastestSoftware1080p(benchmark::State& s) { bench::MeasureScene<bench::DefenseRun>(s, true, {0, 1, -10}, 7.f, 600, Memory); }
BENCHMARK(BM_DefenseFastestHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefenseFastestSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);
// The range and magic drills warm up for a minute of play, as in bench/training: every wave kind
// has come by then.
constexpr int kDrillWarmUp = 3600;
void BM_RangeBusiestHeadless(benchmark::State& s) { bench::MeasureScene<bench::RangeRun>(s, false, {0, 0, -10}, 8.4f, kDrillWarmUp, Memory); }
void BM_RangeBusiestSoftware1080p(benchmark::State& s) { bench::MeasureScene<bench::RangeRun>(s, true, {0, 0, -10}, 8.4f, kDrillWarmUp, Memory); }
BENCHMARK(BM_RangeBusiestHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeBusiestSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);
void BM_MagicBusiestHeadless(benchmark::State& s) { bench::MeasureScene<bench::MagicRun>(s, false, {0, 0, -10}, 6.5f, kDrillWarmUp, Memory); }
void BM_MagicBusiestSoftware1080p(benchmark::State& s) { bench::MeasureScene<bench::MagicRun>(s, true, {0, 0, -10}, 6.5f, kDrillWarmUp, Memory); }
BENCHMARK(BM_MagicBusiestHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MagicBusiestSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);
void BM_MuseumHallHeadless(benchmark::State& s) { bench::MeasureScene<MuseumHallRun>(s, false, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_MuseumHallSoftware1080p(benchmark::State& s) { bench::MeasureScene<MuseumHallRun>(s, true, {0, 0, -10}, 5.4f, 600, Memory); }
BENCHMARK(BM_MuseumHallHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuseumHallSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);
void BM_MuseumAquariumHeadless(benchmark::State& s) { bench::MeasureScene<MuseumRoomRun<ScenesId::MuseumAquarium>>(s, false, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_MuseumAquariumSoftware1080p(benchmark::State& s) { bench::MeasureScene<MuseumRoomRun<ScenesId::MuseumAquarium>>(s, true, {0, 0, -10}, 5.4f, 600, Memory); }
BENCHMARK(BM_MuseumAquariumHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuseumAquariumSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);
void BM_MuseumGalleryHeadless(benchmark::State& s) { bench::MeasureScene<MuseumRoomRun<ScenesId::MuseumGallery>>(s, false, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_MuseumGallerySoftware1080p(benchmark::State& s) { bench::MeasureScene<MuseumRoomRun<ScenesId::MuseumGallery>>(s, true, {0, 0, -10}, 5.4f, 600, Memory); }
BENCHMARK(BM_MuseumGalleryHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuseumGallerySoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);
void BM_MuseumArmoryHeadless(benchmark::State& s) { bench::MeasureScene<MuseumRoomRun<ScenesId::MuseumArmory>>(s, false, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_MuseumArmorySoftware1080p(benchmark::State& s) { bench::MeasureScene<MuseumRoomRun<ScenesId::MuseumArmory>>(s, true, {0, 0, -10}, 5.4f, 600, Memory); }
BENCHMARK(BM_MuseumArmoryHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuseumArmorySoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);
void BM_MuseumTrophiesHeadless(benchmark::State& s) { bench::MeasureScene<MuseumRoomRun<ScenesId::MuseumTrophies>>(s, false, {0, 0, -10}, 5.4f, 600, Memory); }
void BM_MuseumTrophiesSoftware1080p(benchmark::State& s) { bench::MeasureScene<MuseumRoomRun<ScenesId::MuseumTrophies>>(s, true, {0, 0, -10}, 5.4f, 600, Memory); }
BENCHMARK(BM_MuseumTrophiesHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuseumTrophiesSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_ShipwreckHeadless(benchmark::State& s) { bench::MeasureScene<ShipwreckRun>(s, false, {0, 0, -10}, 6, 600, Memory); }
void BM_ShipwreckSoftware1080p(benchmark::State& s) { bench::MeasureScene<ShipwreckRun>(s, true, {0, 0, -10}, 6, 600, Memory); }
BENCHMARK(BM_ShipwreckHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShipwreckSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
