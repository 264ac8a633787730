// The benchmark scene under Google Benchmark: loading and building it from JSON beside a bare
// parse of the same file, and one headless frame of it at the game's frame rate with 300, 3,000 and
// 30,000 objects (a frame should cost in proportion to what it holds); and reading a save file of
// many keys.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <string>

#include "bench/BenchScene.h"
#include "engine/Engine.h"
#include "engine/storage/SaveFile.h"

namespace {

// Parse, build, awake and enable the 300 objects. The teardown of the previous copy is not timed
// (BM_TeardownScene300 times it), nor the frame after it, which drops the pending starts of the
// components gone: without frames they would pile up from one load to the next, as no game does.
void BM_LoadScene300(benchmark::State& state) {
    std::string name = bench::WriteScene();
    engine::Engine engine(bench::EngineOptions());
    for (auto _ : state) {
        engine::Scene* scene = engine.scenes().LoadNow(name);
        benchmark::DoNotOptimize(scene);
        state.PauseTiming();
        engine.scenes().CreateEmpty("Empty", engine::LoadSceneMode::Single);
        engine.RunFrame();
        state.ResumeTiming();
    }
    if (bench::LoggedErrors(engine) > 0) state.SkipWithError("the scene logged errors");
}
BENCHMARK(BM_LoadScene300)->Unit(benchmark::kMicrosecond);

// The other half: the loaded scene replaced by an empty one (OnDestroy of 600 components, the
// objects freed); the load before it is not timed.
void BM_TeardownScene300(benchmark::State& state) {
    std::string name = bench::WriteScene();
    engine::Engine engine(bench::EngineOptions());
    for (auto _ : state) {
        state.PauseTiming();
        engine.scenes().LoadNow(name);
        state.ResumeTiming();
        engine.scenes().CreateEmpty("Empty", engine::LoadSceneMode::Single);
        state.PauseTiming();
        engine.RunFrame();
        state.ResumeTiming();
    }
    if (bench::LoggedErrors(engine) > 0) state.SkipWithError("the scene logged errors");
}
BENCHMARK(BM_TeardownScene300)->Unit(benchmark::kMicrosecond);

// The same file read and parsed with simdjson, nothing built: what the load is measured against.
void BM_ParseScene300(benchmark::State& state) {
    std::string path = bench::ScenePath(bench::SceneObjects);
    bench::WriteScene();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::padded_string text;
        simdjson::dom::element root;
        if (simdjson::padded_string::load(path).get(text) != simdjson::SUCCESS ||
            parser.parse(text).get(root) != simdjson::SUCCESS) {
            state.SkipWithError("the scene file is not valid JSON");
            return;
        }
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(BM_ParseScene300)->Unit(benchmark::kMicrosecond);

// One frame with every blinker started: N routines waiting, N tweens, N images.
void BM_Frame(benchmark::State& state) {
    std::string name = bench::WriteScene(static_cast<int>(state.range(0)));
    engine::Engine engine(bench::EngineOptions());
    engine.SetTargetFrameRate(bench::FrameRate);
    engine.scenes().LoadNow(name);
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    if (bench::LoggedErrors(engine) > 0) state.SkipWithError("the scene logged errors");
}
BENCHMARK(BM_Frame)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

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
