// The game: a window at the title, played in real time. With --screenshot it draws offscreen
// instead and needs no display.
#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/window/AudioHook.h"
#include "app/window/GameWindow.h"
#include "app/window/InputScript.h"
#include "app/window/WindowOptions.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInSdk.h"
#include "engine/render/OffscreenSurface.h"
#include "shell/common/GameAutomation.h"

namespace {

using veru::window::WindowOptions;

// Highest resident memory of the process so far. Linux reports ru_maxrss in kilobytes, so 204800
// becomes 200 MB.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Starts the game through its boot hook, or by loading the Title scene when none is set, then goes
// on to the requested stage if there is one. Both hooks are optional, so each is tested before it
// is called.
void Boot(engine::Engine& engine, const WindowOptions& options) {
    auto& automation = GameAutomation();
    if (automation.boot) {
        automation.boot();
    } else {
        engine.scenes().LoadNow("Title");
    }
    if (!options.stage) return;
    // The stage is asked for only after the booted game has run one frame.
    engine.RunFrame();
    if (automation.goToStage) {
        automation.goToStage(*options.stage);
    } else {
        engine::Log::Warning("The game offers no way to go to a stage yet; staying at the title");
    }
}

int Screenshot(engine::Engine& engine, const WindowOptions& options) {
    Boot(engine, options);
    // This frame runs whatever options.after is, so the picture never shows a game that has only
    // booted.
    engine.RunFrame();
    engine.RunFor(options.after);
    std::string error;
    if (!engine::render::RenderToPng(options.screenshot, 720, 1280, error)) {
        std::fprintf(stderr, "veru: %s\n", error.c_str());
        return 1;
    }
    std::printf("veru: wrote %s after %.2f s of game time\n", options.screenshot.c_str(), engine.Time());
    if (options.stats) std::printf("veru: peak memory %.1f MB\n", PeakMegabytes());
    return 0;
}

// Opens the window, boots the game and returns once the window's loop has ended. Video is
// required, and its failure returns 1; sound is not. The script is null when there is none to
// play.
int Play(engine::Engine& engine, const WindowOptions& options, veru::window::InputScript* script) {
    std::string error;
    veru::window::GameWindow window;
    // The driver is asked for only once video has started, since SDL has no current driver before
    // that. An invisible driver is accepted when SDL_VIDEODRIVER is set, as it was then chosen on
    // purpose.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
    } else if (std::string driver = SDL_GetCurrentVideoDriver();
               !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        // SDL falls back to an invisible window when it finds no display; nobody would see the game.
        error = "no display found";
    }
    // An error from above skips Open(), so the message keeps the first cause.
    if (!error.empty() || !window.Open(error)) {
        std::fprintf(
            stderr,
            "veru: cannot open a window (%s).\n"
            "Without a display, play scenario files with veru-play, or draw the screen to a file with\n"
            "  veru --screenshot FILE.png --after SECONDS\n",
            error.c_str());
        return 1;
    }
    // A machine without sound can still play, so a failure here is only logged.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        veru::window::UseSdlAudio();
    } else {
        engine::Log::Warning(std::string("No sound: ") + SDL_GetError());
    }
    window.Attach(engine);
    // Asked before the boot, which installs the desktop stand-in as the platform bridge.
    bool standInSdk = !engine::Platform::IsAndroid();
    Boot(engine, options);
    if (standInSdk) window.ShowAdverts(engine.Global<engine::StandInSdk>());
    window.Run(engine, script);
    if (options.stats) {
        const auto& s = window.stats();
        std::string switches;
        // Builds one list such as "Title 12.3, Map 20.5", each scene followed by its worst frame
        // in milliseconds.
        for (const auto& each : s.switches) {
            char figure[32];
            std::snprintf(figure, sizeof figure, " %.1f", each.worstFrameSeconds * 1000);
            switches += (switches.empty() ? "" : ", ") + each.scene + figure;
        }
        // The mean and the CPU share fall back to 0 when nothing was drawn or no time passed.
        // Drawing for 0.5 s over 100 drawn frames gives a mean of 5 ms; 3 s of CPU in a 10 s run
        // gives 30 %.
        std::printf(
            "veru: first frame shown %.1f ms after the window opened; %lld frames, %lld drawn, drawing %.2f "
            "ms mean, %.2f ms worst; worst frame %.1f ms, worst frame of a scene switch %.1f ms (%s); CPU "
            "%.0f %% of a core; peak memory %.1f MB\n",
            s.firstFrameSeconds * 1000, s.frames, s.drawnFrames,
            s.drawnFrames ? s.drawSeconds * 1000 / s.drawnFrames : 0.0, s.worstDrawSeconds * 1000,
            s.worstFrameSeconds * 1000, s.worstSwitchFrameSeconds * 1000, switches.c_str(),
            s.runSeconds > 0 ? 100 * s.cpuSeconds / s.runSeconds : 0.0, PeakMegabytes());
    }
    return 0;
}

}  // namespace

// Checks the options, the assets and the script before the engine exists, so a mistake in them
// ends with status 2 before any window opens. After that the status comes from Screenshot() or
// Play().
int main(int argc, char* argv[]) {
    std::string error;
    auto options = WindowOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "veru: %s\n%s", error.c_str(), WindowOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", WindowOptions::Usage());
        return 0;
    }
    auto assets = options->ResolveAssetDir(error);
    if (!assets) {
        std::fprintf(stderr, "veru: %s\n", error.c_str());
        return 2;
    }
    veru::window::InputScript script;
    if (!options->script.empty() && !script.Load(options->script, error)) {
        std::fprintf(stderr, "veru: %s\n", error.c_str());
        return 2;
    }

    engine::EngineOptions eo;
    eo.assetDir = *assets;
    eo.dataDir = options->ResolveDataDir();
    eo.wallClockStart = engine::DateTime::SystemNow();
    int status = 0;
    {
        // The block ends the engine's life before main returns; the script is declared outside it
        // and so outlives the engine.
        engine::Engine engine(eo);
        // Opened before either path boots the game, so the trace can cover the boot too.
        if (!options->trace.empty()) engine.trace().OpenFile(options->trace);
        if (!options->screenshot.empty()) {
            status = Screenshot(engine, *options);
        } else {
            status = Play(engine, *options, options->script.empty() ? nullptr : &script);
        }
    }
    // SDL is not shut down: the process ends here, and unloading the display libraries first would
    // only hide their last allocations from the leak checker.
    return status;
}
