#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/window/AdvertPanel.h"
#include "app/window/InputBridge.h"
#include "app/window/InputScript.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"

namespace engine {
class Engine;
class StandInSdk;
}  // namespace engine

namespace veru::window {

// The game's window: a portrait, resizable view of the 720 x 1280 design, letterboxed. Runs the
// engine's frames in real time at the game's frame rate, draws each one, and turns mouse, touch,
// keys and window life into engine input and application pause and quit.
class GameWindow {
public:
    // A scene switch: a single load, with the additive loads it brings, and the second after them.
    struct Switch {
        std::string scene;  // the scene loaded in place of all
        double worstFrameSeconds = 0;
    };
    struct Stats {
        double firstFrameSeconds = 0;  // from the window's making to the first frame shown
        long long frames = 0;
        long long drawnFrames = 0;  // frames that changed the screen; a still one is left as it is
        double drawSeconds = 0;     // drawing and presenting, all frames
        double worstDrawSeconds = 0;
        double worstFrameSeconds = 0;        // a whole frame: the game's step and its drawing
        double worstSwitchFrameSeconds = 0;  // the worst frame within a second of a scene load
        std::vector<Switch> switches;        // in the order they happened
        double cpuSeconds = 0;               // the process's CPU time while the window ran
        double runSeconds = 0;
    };

    static constexpr int InitialWidth = 405;
    static constexpr int InitialHeight = 720;
    // How long a frame may spend making new textures, so a scene switch never stalls the screen.
    static constexpr double TextureBudgetSeconds = 0.006;

    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False, with SDL's reason, when no window can be opened (no display).
    bool Open(std::string& error);
    // Draws every frame the engine runs from now on.
    void Attach(engine::Engine& engine);
    // Plays the stand-in SDK's adverts in the window: drawn over the game, videos end by themselves.
    void ShowAdverts(engine::StandInSdk& sdk);
    // Frames until the window is closed or the game quits; the script, when given, feeds input.
    void Run(engine::Engine& engine, InputScript* script);
    const Stats& stats() const { return stats_; }

private:
    void HandleEvent(const SDL_Event& event, engine::Engine& engine);
    void Pointer(PointerPhase phase, float windowX, float windowY);
    void SetPaused(engine::Engine& engine, bool paused);
    void Push(const InputScript::Step& step);
    void Draw(engine::Engine& engine);
    engine::render::Viewport WindowViewport() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<engine::render::Renderer> renderer_;
    std::unique_ptr<AdvertPanel> adverts_;
    std::uint64_t shownDigest_ = 0;
    bool redraw_ = true;             // the window lost what it showed (exposed, resized)
    bool pressReachedGame_ = false;  // a release goes where its press went
    std::chrono::steady_clock::time_point opened_;
    Stats stats_;
    bool closing_ = false;
    bool paused_ = false;
    bool background_ = false;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace veru::window
