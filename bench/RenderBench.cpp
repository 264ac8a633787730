// Start-up to the first drawn title frame, one drawn frame of a busy scene, and the peak memory of
// the run (printed at the end). Drawing goes through the software renderer, as offscreen shots do.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>

#include "bench/BootTitle.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"  // defines the type ids of the components made here
#include "engine/render/OffscreenSurface.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/TempFolder.h"

namespace {

using namespace engine;

// The game's title when its data is there, else the window test's title.
std::string TitleAssets() {
    std::string game = VERU_ASSET_DIR;
    if (std::filesystem::exists(game + "/Scenes/Title.json")) return game;
    return std::string(VERU_TEST_DATA) + "/window";
}

void StartupToFirstTitleFrame(benchmark::State& state) {
    for (auto _ : state) {
        // The title's stores lock their data folder; that folder is a temporary one.
        TempFolder data;
        Engine engine{EngineOptions{.assetDir = TitleAssets(), .dataDir = data.Path(), .echoLog = false}};
        bench::BootTitle(engine);
        render::OffscreenSurface screen(405, 720);
        screen.DrawScenes();
        benchmark::DoNotOptimize(screen.Surface());
    }
}
BENCHMARK(StartupToFirstTitleFrame)->Unit(benchmark::kMillisecond);

// 300 images (pictures, mirrored, turned, grey, placeholders) and 20 texts over a full screen.
void BuildBusyScene(Scene& scene) {
    for (int i = 0; i < 300; ++i) {
        GameObject* g = scene.CreateRoot("Item" + std::to_string(i % 40));
        g->transform.localPosition = {static_cast<float>((i * 37) % 680 - 340),
                                      static_cast<float>((i * 53) % 1240 - 620), 0};
        g->transform.size = {static_cast<float>(60 + i % 5 * 30), static_cast<float>(40 + i % 4 * 25)};
        if (i % 7 == 0) g->transform.localScale = {-1, 1, 1};
        if (i % 11 == 0) g->transform.localEulerAngles.z = static_cast<float>(i % 90);
        auto* image = g->AddComponent<Image>();
        image->sprite = i % 3 == 2 ? "props/item" + std::to_string(i % 25) : "arrow";
        if (i % 13 == 0) image->material = "grey";
        image->color = {1, 1, 1, i % 9 == 0 ? 0.6f : 1.0f};
    }
    for (int i = 0; i < 20; ++i) {
        GameObject* g = scene.CreateRoot("Text" + std::to_string(i));
        g->transform.localPosition = {0, static_cast<float>(i * 60 - 600), 0};
        g->transform.size = {600, 60};
        auto* text = g->AddComponent<Text>();
        text->text = i % 2 ? "点击开始游戏 " + std::to_string(i) : "Tap to start " + std::to_string(i);
        text->fontSize = 28 + i % 3 * 6;
    }
}

void BusyFrame(benchmark::State& state) {
    Engine engine{EngineOptions{.assetDir = std::string(VERU_TEST_DATA) + "/render", .echoLog = false}};
    BuildBusyScene(*engine.scenes().CreateEmpty("Busy"));
    render::OffscreenSurface screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    screen.DrawScenes();  // the caches fill on the first frame, as on the first frame of a scene
    for (auto _ : state) screen.DrawScenes();
}
BENCHMARK(BusyFrame)->Args({405, 720})->Args({720, 1280})->Unit(benchmark::kMillisecond);

// The same frame in the game window's renderer (needs a display: run under xvfb-run for a software
// GL). Argument 0 times what the frame costs the main thread (the draw list and the commands),
// 1 adds the present, which waits for the driver to draw.
void BusyFrameInWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display; run the benchmarks under xvfb-run");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 405, 720, 0);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdl, &info);
    state.SetLabel(info.name);
    {
        Engine engine{EngineOptions{.assetDir = std::string(VERU_TEST_DATA) + "/render", .echoLog = false}};
        BuildBusyScene(*engine.scenes().CreateEmpty("Busy"));
        render::Renderer renderer(sdl);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        render::Viewport viewport(w, h);
        renderer.DrawScenes(engine.scenes(), viewport);
        SDL_RenderPresent(sdl);
        for (auto _ : state) {
            renderer.DrawScenes(engine.scenes(), viewport);
            if (state.range(0)) {
                SDL_RenderPresent(sdl);
            } else {
                state.PauseTiming();
                SDL_RenderPresent(sdl);
                state.ResumeTiming();
            }
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
}
BENCHMARK(BusyFrameInWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
