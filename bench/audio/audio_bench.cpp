// The audio manager's share of a frame (32 sounding voices, fades and music, headless) against
// an empty frame, with the allocations of a steady-state frame counted; and the cost of
// rendering a music clip and a pitched copy against writing the same number of plain samples.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <new>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/testing/Harness.h"


namespace {

using namespace engine;

void BM_EmptyFrame(benchmark::State& state) {
    testing::Harness h;
    // These three frames run before the loop, so the first frames' setup work stays out of the
    // timing.
    h.Step(3);
    for (auto _ : state) h.Step();
}
BENCHMARK(BM_EmptyFrame);

/// A content folder with looping sounds, so that every voice keeps sounding.
std::filesystem::path LoopingContent() {
    namespace fs = std::filesystem;
    // The folder has a fixed name and is reused: opening each stream truncates the old file, so
    // repeated calls leave the same content.
    fs::path root = fs::temp_directory_path() / "vize-audio-bench";
    fs::create_directories(root / "Sounds" / "Music");
    std::ofstream(root / "Sounds" / "LoopA.sound") << "loop\nvoices 16\ntone sine 220 1\n";
    std::ofstream(root / "Sounds" / "LoopB.sound") << "loop\nvoices 16\nnoise 1 lowpass=500\n";
    std::ofstream(root / "Sounds" / "Music" / "Theme.sound") << "loop\nnotes triangle 0.25 C4 E4 G4 C5\n";
    std::ofstream(root / "Sounds" / "Playlists.json") << R"({"playlist": {"clips": ["Theme"]}})";
    return root;
}

void BM_FrameWithBusyAudio(benchmark::State& state) {
    // The assets root is shared by the whole program and MapClip reads from it, so the old one is
    // kept here and put back at the end.
    auto previous = Paths::AssetsRoot();
    Paths::SetAssetsRoot(LoopingContent());
    testing::Harness h;
    AudioSystem& audio = AudioSystem::Current();
    // Even i plays LoopB and odd i LoopA, 16 times each, which matches the "voices 16" in both
    // files. The last argument runs from 0.70 to 1.01, different for each call.
    for (int i = 0; i < 32; ++i) audio.Play(i % 2 ? "LoopA" : "LoopB", 1.f, 0.7f + 0.01f * i);
    // The huge duration keeps this fade, and the playlist's below, in progress through the
    // measured frames.
    audio.FadeGroupVolume("LoopA", 0.2f, 1e6f);
    audio.GetPlaylistController("PlaylistController1").StartPlaylist("playlist");
    audio.GetPlaylistController("PlaylistController1").FadeVolume(0.f, 1e6f);
    h.Step(3);
    // Read after the setup and the three settling frames, so their allocations are not counted.
    long before = bench::AllocationCount(), frames = 0;
    for (auto _ : state) {
        h.Step();
        ++frames;
    }
    state.counters["allocations/frame"] = static_cast<double>(bench::AllocationCount() - before) / std::max(1L, frames);
    Paths::SetAssetsRoot(previous);
}
BENCHMARK(BM_FrameWithBusyAudio);

// Gives the first variation of the Map recipe, or a default one if parsing yields nothing; the
// parser's messages are dropped.
SoundVariation MapClip() {
    std::vector<std::string> errors;
    auto r = SoundRecipeParser::ParseFile(Paths::AssetsRoot() / "Sounds" / "Music" / "Map.sound", errors);
    return r ? r->variations.front() : SoundVariation{};
}

void BM_ReferencePlainSamples(benchmark::State& state) {
    // Sized from the clip that BM_RenderMusicClip renders, so both timings cover the same number
    // of frames.
    size_t n = Synth::Frames(MapClip());
    std::vector<float> out(n);
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) out[i] = std::sin(static_cast<float>(i) * 0.0627f) * 0.5f;
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ReferencePlainSamples);

void BM_RenderMusicClip(benchmark::State& state) {
    SoundVariation clip = MapClip();
    for (auto _ : state) benchmark::DoNotOptimize(Synth::Render(clip));
}
BENCHMARK(BM_RenderMusicClip);

void BM_ResampleMusicClip(benchmark::State& state) {
    // Rendered once outside the loop: only the resampling and its step computation are timed.
    Pcm pcm = Synth::Render(MapClip());
    for (auto _ : state) benchmark::DoNotOptimize(Synth::Resample(pcm, Synth::PitchSteps(0.7f)));
}
BENCHMARK(BM_ResampleMusicClip);

}  // namespace

BENCHMARK_MAIN();
