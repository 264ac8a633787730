// The stage-sized benchmark: how long the process takes to have the benchmark scene ready, how
// long a bare parse of its file takes, how long loading and building that scene takes, and the mean
// cost of a headless frame of it. `--objects N` plays a scene of N objects (default 300).
// Prints "startup_ms X", "parse_us X", "build_us X" and "per_frame_us X"; exits 1 when the scene
// did not play as written, so that a broken scene cannot pass for a fast one.
#include <simdjson.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/BenchBlinker.h"
#include "bench/BenchScene.h"
#include "bench/ProcessStart.h"
#include "engine/Engine.h"
#include "engine/ui/UiQueries.h"

namespace {

constexpr int Frames = 4500;

using bench::MonotonicNs;

// The file read and parsed as the load does it, with nothing built from it.
long long BareParseNs(const std::string& path) {
    long long start = MonotonicNs();
    simdjson::dom::parser parser;
    simdjson::padded_string text;
    simdjson::dom::element root;
    if (simdjson::padded_string::load(path).get(text) != simdjson::SUCCESS ||
        parser.parse(text).get(root) != simdjson::SUCCESS) {
        std::fprintf(stderr, "veru-bench: %s is not valid JSON\n", path.c_str());
        std::exit(1);
    }
    return MonotonicNs() - start;
}

int ObjectsArgument(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--objects") == 0) return std::atoi(argv[i + 1]);
    return bench::SceneObjects;
}

}  // namespace

int main(int argc, char** argv) {
    long long processStart = bench::ProcessStartNs(argv);
    int objects = ObjectsArgument(argc, argv);
    if (objects < 1) {
        std::fprintf(stderr, "usage: veru-bench [--objects N]  (N >= 1, default %d)\n", bench::SceneObjects);
        return 2;
    }
    std::string sceneName = bench::WriteScene(objects);

    engine::Engine engine(bench::EngineOptions());
    engine.SetTargetFrameRate(bench::FrameRate);
    bench::BenchBlinker::ResetBlinks();
    long long buildStart = MonotonicNs();
    engine::Scene* scene = engine.scenes().LoadNow(sceneName);
    long long ready = MonotonicNs();
    long long parseNs = BareParseNs(bench::ScenePath(objects));

    int blinkers = static_cast<int>(engine::FindObjectsOfType<bench::BenchBlinker>().size());
    if (!scene || !scene->isLoaded() || blinkers != objects || bench::LoggedErrors(engine) > 0) {
        std::fprintf(stderr, "veru-bench: the scene %s did not load as written (%d blinkers, %d errors)\n",
                     sceneName.c_str(), blinkers, bench::LoggedErrors(engine));
        return 1;
    }

    long long framesStart = MonotonicNs();
    for (int i = 0; i < Frames; ++i) engine.RunFrame();
    long long framesEnd = MonotonicNs();

    // 100 s of play: every blinker blinks at 1.5 s, 3 s, ... 99 s.
    long long expected = static_cast<long long>(objects) * 66;
    if (bench::BenchBlinker::Blinks() != expected || bench::LoggedErrors(engine) > 0) {
        std::fprintf(stderr, "veru-bench: %lld blinks instead of %lld, %d errors\n",
                     bench::BenchBlinker::Blinks(), expected, bench::LoggedErrors(engine));
        return 1;
    }

    std::printf("startup_ms %.3f\n", (ready - processStart) / 1e6);
    std::printf("parse_us %.1f\n", parseNs / 1e3);
    std::printf("build_us %.1f\n", (ready - buildStart) / 1e3);
    std::printf("per_frame_us %.2f\n", (framesEnd - framesStart) / 1e3 / Frames);
    return 0;
}
