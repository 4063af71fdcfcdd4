// The floor under the game's resident set: a bare SDL window and renderer opened as the game
// opens its own (the same hints and flags, the renderer SDL_RENDER_DRIVER picks), a frame-sized
// picture drawn and presented for a few seconds, and nothing else. The game's peak in its
// heaviest scene is read against this probe's peak, measured in the same conditions (display,
// driver, window size).
//
//   SDL_VIDEODRIVER=x11 DISPLAY=:14 ./build/release/bench/memory/bench_window_probe [--window WxH]
//
// Counters: the resident set and its peak in MB after the frames, the renderer's name in the label.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

int gWidth = 1920, gHeight = 1080;

double StatusMb(const char* name) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(name) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
    return 0;
}

void BM_BareWindow(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && std::strcmp(asked, "software") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("probe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, gWidth, gHeight,
                                          SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return;
    }
    // One picture the size of the frame, so the renderer's texture path is part of the floor.
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, gWidth, gHeight);
    {
        std::vector<Uint32> pixels(static_cast<size_t>(gWidth) * gHeight);
        for (int y = 0; y < gHeight; ++y)
            for (int x = 0; x < gWidth; ++x) pixels[static_cast<size_t>(y) * gWidth + x] = 0xff000000u | (x * 255 / gWidth) << 16 | (y * 255 / gHeight) << 8;
        SDL_UpdateTexture(picture, nullptr, pixels.data(), gWidth * 4);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    for (auto _ : state) {
        for (int frame = 0; frame < 180; ++frame) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            SDL_SetRenderDrawColor(renderer, 30, 40, 60, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
    }
    state.counters["rss_mb"] = StatusMb("VmRSS");
    state.counters["peak_rss_mb"] = StatusMb("VmHWM");
    state.SetLabel(std::string(info.name) + " " + std::to_string(gWidth) + "x" + std::to_string(gHeight));
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}
BENCHMARK(BM_BareWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc &&
            std::sscanf(argv[i + 1], "%dx%d", &gWidth, &gHeight) == 2) {
            ++i;
            continue;
        }
        rest.push_back(argv[i]);
    }
    int n = static_cast<int>(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
