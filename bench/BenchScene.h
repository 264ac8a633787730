#pragma once

#include <string>

#include "engine/Engine.h"

namespace bench {

// The stage-sized scene every benchmark plays: N blinking images under one canvas (300 by default),
// written into the build folder's benchmark assets on first use.
inline constexpr int SceneObjects = 300;
inline constexpr int FrameRate = 45;

// Writes "Scenes/Bench<objects>.json" when missing and returns the scene's name.
std::string WriteScene(int objects = SceneObjects);
// The scene file's full path.
std::string ScenePath(int objects = SceneObjects);

// A quiet engine on the benchmark's own assets; nothing is written to disk.
inline engine::EngineOptions EngineOptions() {
    engine::EngineOptions o;
    o.assetDir = VERU_BENCH_ASSETS;
    o.echoLog = false;
    return o;
}

// The error lines logged so far; a benchmark of a scene that did not load as written means nothing.
inline int LoggedErrors(engine::Engine& e) {
    int n = 0;
    for (auto& line : e.trace().Lines())
        if (line.kind == "log" && line.details.rfind("error ", 0) == 0) ++n;
    return n;
}

}  // namespace bench
