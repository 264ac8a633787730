// The benchmark scene under Google Benchmark: loading and building it from JSON, and one headless
// frame of it at the game's frame rate.
#include <benchmark/benchmark.h>

#include "bench/BenchScene.h"
#include "engine/Engine.h"

namespace {

// Parse, build, awake and enable the 300 objects; the teardown of the previous copy is not timed.
void BM_LoadScene300(benchmark::State& state) {
    engine::Engine engine(bench::EngineOptions());
    for (auto _ : state) {
        engine::Scene* scene = engine.scenes().LoadNow(bench::SceneName);
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        engine.scenes().CreateEmpty("Empty", engine::LoadSceneMode::Single);
        state.ResumeTiming();
    }
    if (bench::LoggedErrors(engine) > 0) state.SkipWithError("the scene logged errors");
}
BENCHMARK(BM_LoadScene300)->Unit(benchmark::kMicrosecond);

// One frame with every blinker started: 300 routines waiting, 300 tweens, 300 images.
void BM_Frame300(benchmark::State& state) {
    engine::Engine engine(bench::EngineOptions());
    engine.SetTargetFrameRate(bench::FrameRate);
    engine.scenes().LoadNow(bench::SceneName);
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    if (bench::LoggedErrors(engine) > 0) state.SkipWithError("the scene logged errors");
}
BENCHMARK(BM_Frame300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
