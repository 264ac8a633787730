// From process start to the first drawn title frame, headless: the loader, static registrations,
// the engine, the title scene and one frame drawn offscreen at the size `veru --screenshot` draws.
// Prints "first_title_frame_ms X". Its data folder is a temporary one, removed at the end.
#include <cstdio>

#include "bench/BootTitle.h"
#include "bench/ProcessStart.h"
#include "engine/Engine.h"
#include "engine/render/OffscreenSurface.h"
#include "tests/TempFolder.h"

int main(int, char** argv) {
    long long processStart = bench::ProcessStartNs(argv);
    TempFolder data;
    long long drawn = 0;
    {
        engine::EngineOptions options = TempFolder::Options(data.Path());
        options.assetDir = VERU_ASSET_DIR;
        engine::Engine engine(options);
        bench::BootTitle(engine);
        engine::render::OffscreenSurface screen(720, 1280);
        if (!screen.Ok()) {
            std::fprintf(stderr, "veru-bench-startup: %s\n", screen.Error().c_str());
            return 1;
        }
        screen.DrawScenes();
        drawn = bench::MonotonicNs();
    }
    std::printf("first_title_frame_ms %.3f\n", (drawn - processStart) / 1e6);
    return 0;
}
