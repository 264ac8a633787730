/*
 * Runs the engine in real time against an SDL window. Run repeats the same pass: scripted steps,
 * SDL events, one engine frame, then a sleep until the next deadline; Attach registers Draw as a
 * render hook of that frame. Scripted steps other than resizes go through SDL's queue, so they
 * take the same path through HandleEvent and Pointer as real input, which then reaches either the
 * advert panel or the game. Open must succeed before Run, because drawing and pointer conversion
 * use the window and renderer it makes.
 */
#include "app/window/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "app/window/InputBridge.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/StandInSdk.h"

namespace veru::window {

// The order matters: renderer_ was built on sdl_, and sdl_ on window_, so each goes before what it
// depends on. The checks cover an Open that failed halfway or was not called.
GameWindow::~GameWindow() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

bool GameWindow::Open(std::string& error) {
    // The time to the first frame counts from here, so it includes making the window and the
    // renderer.
    opened_ = std::chrono::steady_clock::now();
    window_ = SDL_CreateWindow("Veru", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, InitialWidth,
                               InitialHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, InitialWidth / 3, InitialHeight / 3);
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl_) {
        engine::Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                             "); drawing in software");
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // Reached with null only when the software renderer failed as well. The window stays in
    // window_ and is destroyed with this object.
    if (!sdl_) {
        error = SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<engine::render::Renderer>(sdl_);
    renderer_->SetTextureBudget(TextureBudgetSeconds);
    return true;
}

void GameWindow::Attach(engine::Engine& engine) {
    // The hook holds this window and the engine by reference, so both must outlive the last frame
    // that runs it.
    engine.AddFrameHook(engine::FramePhase::Render, [this, &engine] { Draw(engine); });
}

void GameWindow::ShowAdverts(engine::StandInSdk& sdk) {
    sdk.SetVideosEndThemselves(true);
    adverts_ = std::make_unique<AdvertPanel>(sdk);
}

// Uses the window's size, not the renderer's output size as Draw does, because mouse positions
// come in window units. On a high-DPI screen the two differ: a window 405 wide may have 810 pixels
// across.
engine::render::Viewport GameWindow::WindowViewport() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void GameWindow::Draw(engine::Engine& engine) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    engine::render::Viewport viewport(w, h);
    // Prepare runs even for a still screen, since its digest is what tells whether anything
    // changed.
    std::uint64_t digest = renderer_->Prepare(engine.scenes(), viewport);
    // Mixes the countdown into the digest, so the panel is drawn again when the number changes and
    // when it appears or goes. The + 2 turns the -1 of a missing countdown into 1; with a factor
    // of 0 the panel would leave the digest unchanged and might not be drawn.
    if (adverts_ && adverts_->Showing())
        digest ^= 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(adverts_->SecondsShown() + 2);
    // A still screen is not drawn again: nothing on it changed or moves.
    if (digest == shownDigest_ && !redraw_) {
        ++stats_.frames;
        return;
    }
    shownDigest_ = digest;
    // Cleared before drawing, so that an incomplete frame can set it again below and the next call
    // tries once more even with the same digest.
    redraw_ = false;
    ++stats_.drawnFrames;
    renderer_->DrawPrepared(viewport);
    if (adverts_) adverts_->Draw(*renderer_, viewport);
    if (renderer_->Complete()) {
        SDL_RenderPresent(sdl_);
    } else {
        // A new scene's textures are still being made: the last whole frame stays up meanwhile.
        redraw_ = true;
    }
    auto end = Clock::now();
    double took = std::chrono::duration<double>(end - start).count();
    // redraw_ starts out true, so the first call cannot return early and the count is 0 here
    // exactly once.
    if (stats_.frames++ == 0) stats_.firstFrameSeconds = std::chrono::duration<double>(end - opened_).count();
    stats_.drawSeconds += took;
    stats_.worstDrawSeconds = std::max(stats_.worstDrawSeconds, took);
}

namespace {

// Sums the time of all the process's threads, so over a stretch it can exceed the elapsed time
// when several are busy.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Notes the scene loads traced since the line `seen`, which moves on to the end: a single load
// starts a switch, an additive one belongs to the switch under way. True when there was any.
bool SceneLoaded(engine::Engine& engine, std::size_t& seen, std::vector<GameWindow::Switch>& switches) {
    const auto& lines = engine.trace().Lines();
    bool loaded = false;
    for (; seen < lines.size(); ++seen) {
        const std::string& details = lines[seen].details;
        if (lines[seen].kind != "scene" || details.rfind("load ", 0) != 0) continue;
        // For "load Title single" the last space is at 10, so the name is the 5 characters from
        // position 5, "Title", and the rest compares equal to " single".
        std::size_t space = details.rfind(' ');
        bool single = details.compare(space, std::string::npos, " single") == 0;
        // An additive load with no switch before it opens one itself. So the list is not empty
        // once this function has returned true, which Run relies on when it calls back().
        if (single || switches.empty()) switches.push_back({details.substr(5, space - 5), 0});
        loaded = true;
    }
    return loaded;
}

}  // namespace

void GameWindow::Run(engine::Engine& engine, InputScript* script) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    auto started = next;
    double cpuAtStart = CpuSeconds();
    std::size_t traceSeen = 0;
    double switchUntil = -1;  // engine time until which frames count as part of a scene switch
    while (!closing_ && !engine.QuitRequested()) {
        // Steps are pushed before the poll below, so a step is handled in the same pass in which
        // it falls due.
        if (script)
            for (const auto& step : script->Due(engine.Time())) Push(step);
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event, engine);
        // An event just handled may have closed the window, in which case no further frame is run.
        if (closing_ || engine.QuitRequested()) break;
        // The wait below is given a null event, so whatever arrives stays queued for the poll of
        // the next pass. Without the wait this branch would spin.
        if (background_) {
            // Nothing runs in the background, as on a phone; wake for the return.
            SDL_WaitEventTimeout(nullptr, 100);
            // Pacing starts afresh, so the time spent in the background does not count as
            // lateness.
            next = Clock::now();
            continue;
        }
        auto frameStart = Clock::now();
        engine.RunFrame();
        double took = std::chrono::duration<double>(Clock::now() - frameStart).count();
        stats_.worstFrameSeconds = std::max(stats_.worstFrameSeconds, took);
        // The frame that asks for a load, the one that makes the scene, and those of the next second.
        if (SceneLoaded(engine, traceSeen, stats_.switches)) switchUntil = engine.Time() + 1.0;
        // Each new load moves the limit on, and a new switch becomes the last entry, so a slow
        // frame is charged to the latest switch even when two fall within one second.
        if (engine.Time() <= switchUntil) {
            stats_.worstSwitchFrameSeconds = std::max(stats_.worstSwitchFrameSeconds, took);
            auto& current = stats_.switches.back().worstFrameSeconds;
            current = std::max(current, took);
        }
        // The rate is read anew each frame, so a change made by the game takes effect at once.
        auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / engine.TargetFrameRate()));
        // Steps from the previous deadline and not from the current time, so a slightly late frame
        // is made up by a shorter sleep. At 60 frames a second, a frame of 20 ms leaves about 13
        // ms for the next.
        next += period;
        auto now = Clock::now();
        // After a stall (a slow load, a dragged window) go on from now instead of racing to catch up.
        if (now - next > 4 * period) next = now;
        std::this_thread::sleep_until(next);
    }
    if (!engine.QuitRequested()) engine.Quit();
    stats_.cpuSeconds = CpuSeconds() - cpuAtStart;
    stats_.runSeconds = std::chrono::duration<double>(Clock::now() - started).count();
}

// Losing focus and entering the background both lead here, often one after the other. The guard
// passes on only real changes, so the engine is not paused twice in a row.
void GameWindow::SetPaused(engine::Engine& engine, bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    engine.Pause(paused);
}

// Once a press has reached the game, its moves and release follow it there even if an advert opens
// in between; otherwise the game would be left with its pointer held down. A press made on the
// panel does not set the flag, so while the panel shows, its release goes to the panel.
void GameWindow::Pointer(PointerPhase phase, float windowX, float windowY) {
    engine::Vector2 design = WindowViewport().ToDesign({windowX, windowY});
    // An advert covers the game: its taps go to the panel, except the end of a press made before.
    if (adverts_ && adverts_->Showing() && !(phase != PointerPhase::Press && pressReachedGame_)) {
        if (phase == PointerPhase::Release) adverts_->Release(design);
        return;
    }
    if (phase == PointerPhase::Press) pressReachedGame_ = true;
    if (phase == PointerPhase::Release) pressReachedGame_ = false;
    DeliverPointer(phase, design);
}

void GameWindow::HandleEvent(const SDL_Event& e, engine::Engine& engine) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            closing_ = true;
            engine.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                closing_ = true;
                engine.Quit();
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       e.window.event == SDL_WINDOWEVENT_SHOWN ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED) {
                // The scene may be unchanged and its digest equal, so only this flag makes Draw
                // paint the window again.
                redraw_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                SetPaused(engine, true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                SetPaused(engine, false);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            background_ = true;
            SetPaused(engine, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            SetPaused(engine, false);
            break;
        case SDL_KEYDOWN:
            // A held key sends repeated key-down events; only the first counts, so holding it goes
            // back one step. Escape stands in for Android's back key.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                DeliverBackKey();
            break;
        // A touch also arrives as a mouse event and the other way round; each is taken once.
        case SDL_MOUSEBUTTONDOWN:
            // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID. Together with
            // the matching check on mouseDown_ for fingers, fingerDown_ lets whichever came first
            // keep the pointer until it lifts.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
                mouseDown_ = true;
                Pointer(PointerPhase::Press, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
                Pointer(PointerPhase::Move, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // Needs mouseDown_, so a release whose press was turned away, say because a finger was
            // down, is dropped too.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                Pointer(PointerPhase::Release, static_cast<float>(e.button.x),
                        static_cast<float>(e.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || mouseDown_) break;
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // SDL gives finger positions as fractions of the window: 0.5 across a width of 405
            // becomes 202.5, in the same units as the mouse.
            float x = e.tfinger.x * w, y = e.tfinger.y * h;
            // A second finger passes neither test while the first is down, so its press, moves and
            // release are all ignored.
            if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                Pointer(PointerPhase::Press, x, y);
            } else if (fingerDown_ && e.tfinger.fingerId == finger_) {
                if (e.type == SDL_FINGERUP) fingerDown_ = false;
                Pointer(e.type == SDL_FINGERUP ? PointerPhase::Release : PointerPhase::Move, x, y);
            }
            break;
        }
        default:
            break;
    }
}

void GameWindow::Push(const InputScript::Step& step) {
    using Action = InputScript::Step::Action;
    // Zeroed, so the mouse's which stays 0 and HandleEvent takes the event as coming from a real
    // mouse, not from a touch.
    SDL_Event e{};
    Uint32 id = SDL_GetWindowID(window_);
    int x = static_cast<int>(step.point.x), y = static_cast<int>(step.point.y);
    switch (step.action) {
        case Action::Press:
        case Action::Release:
            e.type = step.action == Action::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            // The values follow SDL's field order: type, timestamp, window, mouse, button, state,
            // clicks, padding, x, y.
            e.button = {e.type,
                        0,
                        id,
                        0,
                        SDL_BUTTON_LEFT,
                        static_cast<Uint8>(step.action == Action::Press ? SDL_PRESSED : SDL_RELEASED),
                        1,
                        0,
                        x,
                        y};
            break;
        case Action::Move:
            e.type = SDL_MOUSEMOTION;
            e.motion.type = SDL_MOUSEMOTION;
            e.motion.windowID = id;
            e.motion.state = mouseDown_ ? SDL_BUTTON_LMASK : 0;
            e.motion.x = x;
            e.motion.y = y;
            break;
        case Action::Back:
            e.type = SDL_KEYDOWN;
            e.key.type = SDL_KEYDOWN;
            e.key.windowID = id;
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = SDLK_AC_BACK;
            break;
        case Action::Resize:
            // Applied at once; the window's own resize event follows.
            SDL_SetWindowSize(window_, static_cast<int>(step.point.x), static_cast<int>(step.point.y));
            return;
        case Action::Close:
        case Action::Blur:
        case Action::Focus:
            e.type = SDL_WINDOWEVENT;
            e.window.type = SDL_WINDOWEVENT;
            e.window.windowID = id;
            e.window.event = step.action == Action::Close  ? SDL_WINDOWEVENT_CLOSE
                             : step.action == Action::Blur ? SDL_WINDOWEVENT_FOCUS_LOST
                                                           : SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
    }
    // SDL copies the event into its queue, so the local one need not outlive this call.
    SDL_PushEvent(&e);
}

}  // namespace veru::window
