// The benchmark scene under Google Benchmark: loading and building it from JSON, and one headless
// frame of it at the game's frame rate; and reading a save file of many keys.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchScene.h"
#include "engine/Engine.h"
#include "engine/storage/SaveFile.h"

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

// A save file of 100,000 keys read into the store: linear in its size, well under a second.
void BM_ReadSaveFile100k(benchmark::State& state) {
    std::string text = R"({"version":1,"values":{)";
    for (int i = 0; i < 100000; ++i)
        text += (i ? ",\"K" : "\"K") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}}\n";
    for (auto _ : state) {
        auto values = engine::SaveFile::Parse(text, nullptr);
        if (!values || values->size() != 100000) state.SkipWithError("the file did not read whole");
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_ReadSaveFile100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
