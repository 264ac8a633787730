/*
 * Plays the game with seeded random taps, drags, waits, back keys and video answers until the
 * actions run out or an engine error or soft lock shows. Play picks free play or a tour of listed
 * stages, and both loops take the same turn: Act performs one action by running frames, Check
 * reads and empties the trace, and WatchSoftLock compares the screen with earlier turns. Start has
 * to come first, since it creates the engine these use. Time is simulated and runs on across
 * engine restarts, so the ending delay and the soft-lock watch can measure with it.
 */
#include "app/runner/Monkey.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/runner/EngineFaults.h"
#include "app/runner/RunnerServices.h"
#include "app/runner/TempProfile.h"
#include "app/runner/Watchdog.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiRaycast.h"
#include "shell/common/GameAutomation.h"

namespace veru {

namespace {

using engine::Engine;
using engine::Vector2;

// The queues of recent lines and actions are trimmed to these sizes, so memory stays bounded
// however long the run is.
constexpr std::size_t KeptTraceLines = 12;
constexpr std::size_t KeptActions = 8;
constexpr long long ProgressEvery = 100000;
// A stage is started again this long after one of its endings showed.
constexpr float AfterEndingSeconds = 3;
// Presses of the soft-lock check: a grid over the screen, then the centre of every target.
constexpr int ProbeColumns = 6, ProbeRows = 10;

// Holds the state of one run. `choices_` is seeded once and not again at a restart, so after a
// quit the run goes on with new choices instead of repeating its first ones.
class MonkeyRun {
public:
    explicit MonkeyRun(const MonkeyOptions& options)
        : options_(options), choices_(options.seed), watchdog_(options.frameLimitSeconds) {}

    MonkeyResult Play() {
        if (profile_.dir.empty()) {
            result_.message = "cannot make a temporary profile folder";
            return result_;
        }
        std::string error;
        // No ranking server: requests fail at once, as with no network.
        server_ = services::StartRankServer(std::nullopt, serverUrl_, error);
        if (!server_) {
            result_.message = error;
            return result_;
        }
        // An empty stage list selects free play.
        bool ok = options_.stages.empty() ? FreePlay() : PlayStages();
        result_.passed = ok;
        result_.simulatedSeconds = Simulated();
        result_.lastTrace.assign(trace_.begin(), trace_.end());
        // The recent trace is kept for every outcome, the recent actions only for a failure, where
        // they show what led up to it.
        if (!ok) result_.lastActions.assign(actions_.begin(), actions_.end());
        return result_;
    }

private:
    bool FreePlay() {
        // Start runs a check of its own, so an engine error at boot ends the run before any
        // action.
        bool ok = Start();
        for (long long i = 0; ok && i < options_.actions; ++i) {
            // A quit is handled at the start of the next turn, so the trace of the action that
            // caused it has already been checked. A quit on the last action causes no restart.
            if (engine_->QuitRequested()) {
                if (!Restart()) break;
            }
            Act(i);
            ++result_.actions;
            // Check goes first: an engine error then keeps its message, since the soft-lock watch
            // is not asked any more.
            ok = Check(i) && WatchSoftLock(i);
            if ((i + 1) % ProgressEvery == 0)
                std::fprintf(stderr, "monkey: %lld actions, simulated %.0f s\n", i + 1, Simulated());
        }
        return ok;
    }

    // Each stage from a fresh start of the app on the profile, its file checked first: stages not
    // built yet are skipped with a note.
    bool PlayStages() {
        // Runs on across stages while `i` starts again in each, so action numbers in the report
        // stay unique. With 100 actions a stage, the second stage played begins at action 101.
        long long index = 0;
        for (int stageId : options_.stages) {
            StageTally& tally = result_.stages.emplace_back();
            tally.stageId = stageId;
            // Check counts endings through this pointer, straight into the result.
            tally_ = &tally;
            // Only the first stage finds no engine. Moving on to a later one passes false, so it
            // is not counted as a restart after a quit.
            if (!engine_ ? !Start() : !Restart(false)) return false;
            auto& automation = GameAutomation();
            std::string file = automation.stageFile ? automation.stageFile(stageId) : std::string();
            // AssetPath needs a running engine, which is why the file is looked up after the
            // start. A skipped stage plays no actions and does not fail the run.
            if (file.empty() || !std::filesystem::exists(engine_->AssetPath(file))) {
                tally.skipped = true;
                tally.note = file.empty() ? "no row in the Stage table" : "no " + file + " yet";
                continue;
            }
            if (!automation.goToStage) {
                result_.message = "the game offers no way to go to a stage";
                return false;
            }
            // Set before EnterStage, which goes to this stage. A value other than 0 also switches
            // Act to aimed play and lets Check tally endings.
            stageId_ = stageId;
            EnterStage(index);
            for (long long i = 0; i < options_.actions; ++i, ++index) {
                if (engine_->QuitRequested()) {
                    if (!Restart()) return false;
                    leftStage_ = true;  // the game starts at its title again
                }
                // With an ending first seen at 10 s, the stage starts again on the first turn at
                // 13 s or later. Until then the monkey plays on over the ending. EnterStage clears
                // both conditions.
                if (leftStage_ || (endedAt_ >= 0 && Simulated() - endedAt_ >= AfterEndingSeconds))
                    EnterStage(index);
                Act(index);
                ++result_.actions;
                if (!Check(index) || !WatchSoftLock(index)) return false;
            }
        }
        tally_ = nullptr;
        return true;
    }

    // Needs `tally_` and a running engine. The trace of this frame is not read here; the Check
    // after the next action takes it.
    void EnterStage(long long index) {
        Note("action " + std::to_string(index + 1) + ": stage " + std::to_string(stageId_) +
             " from its start");
        GameAutomation().goToStage(stageId_);
        engine_->RunFrame();
        ++tally_->starts;
        endedAt_ = -1;
        leftStage_ = false;
        // Time spent on the old screen must not count against the new one.
        ResetSoftLockWatch();
    }

    // Time of the engines already gone plus that of the current one. Moments noted before a
    // restart can therefore still be compared with later ones.
    double Simulated() const { return simulatedBefore_ + (engine_ ? engine_->Time() : 0); }

    // A fresh start of the app on the profile: after a quit the same player comes back.
    bool Start() {
        engine::EngineOptions eo;
        eo.assetDir = options_.assetDir;
        eo.dataDir = profile_.dir.string();
        // Each start after a quit gets another seed that still follows from the run's: seed 7
        // becomes 9 after two quits. Moving between stages leaves it unchanged.
        eo.seed = options_.seed + static_cast<std::uint32_t>(result_.restarts);
        eo.echoLog = options_.echoLog;
        engine_ = std::make_unique<Engine>(eo);
        services::KeepRepliesInStep();
        // Tells the watchdog once a frame that the engine is still running.
        engine_->AddFrameHook(engine::FramePhase::Input, [this] { watchdog_.Beat(); });
        // Noted before the boot, so that the watchdog's activity names it if the boot hangs.
        Note(quitBefore_ ? "boot again after the game quit" : "boot");
        services::Boot(serverUrl_);
        engine_->RunFrame();
        ResetSoftLockWatch();
        // The index -1 makes an error message say "at boot" instead of giving an action number.
        return Check(-1);
    }

    // `quit`: the game asked to quit, rather than the soak moving on to its next stage.
    bool Restart(bool quit = true) {
        // The old engine's time is saved before the engine goes, and the old engine is destroyed
        // before Start makes the new one. `restarts` is raised first because Start derives the
        // seed from it.
        simulatedBefore_ += engine_->Time();
        engine_.reset();
        if (quit) ++result_.restarts;
        quitBefore_ = quit;
        return Start();
    }

    // Called before the action is carried out, so a hang or a failure is reported with the action
    // that was under way.
    void Note(std::string action) {
        watchdog_.SetActivity(action);
        actions_.push_back(std::move(action));
        if (actions_.size() > KeptActions) actions_.pop_front();
    }

    // Range leaves out its upper bound, so a roll is 0 to 99. In a stage that gives 55% taps, 25%
    // drags, 2% back keys and 18% waits; in free play 50, 15, 7 and 28. Where there is no back
    // key, its share goes to waiting. While a video shows, 60% of turns answer it and the others
    // act as usual.
    void Act(long long index) {
        std::string prefix = "action " + std::to_string(index + 1) + ": ";
        if (services::VideoShowing() && choices_.Range(0, 100) < 60) return AnswerVideo(prefix);
        int roll = choices_.Range(0, 100);
        if (stageId_ != 0) {
            // Aimed play: mostly taps and drags on what answers them; the back key rarely, as it
            // leaves the stage.
            if (roll < 55) return Tap(prefix);
            if (roll < 80) return AimedDrag(prefix);
            if (roll < 82 && Back(prefix)) return;
            return Wait(prefix);
        }
        if (roll < 50) return Tap(prefix);
        if (roll < 65) return Drag(prefix);
        if (roll < 72 && Back(prefix)) return;
        Wait(prefix);
    }

    // Objects that answer a press (buttons, handlers, pick-ups, view buttons, items to drag).
    std::vector<engine::GameObject*> PressTargets() {
        std::vector<engine::GameObject*> found;
        for (engine::Graphic* g : engine::GraphicsInDrawOrder())
            if (g->raycastTarget && engine::HasRect(g->gameObject()) &&
                engine::PressHandlerOf(&g->gameObject()))
                found.push_back(&g->gameObject());
        return found;
    }

    // What takes a drop: drop handlers of the screen and the tagged drop areas of the rooms.
    std::vector<engine::GameObject*> DropTargets() {
        // The tag only has to begin with "drop". Disabled components do not count, and the break
        // lists an object once even when several of its components qualify.
        std::vector<engine::GameObject*> found;
        engine::ForEachObject([&found](engine::GameObject& g) {
            for (auto& c : g.components()) {
                if (!c->enabled()) continue;
                auto* collider = dynamic_cast<engine::Collider2D*>(c.get());
                if (dynamic_cast<engine::DropHandler*>(c.get()) ||
                    (collider && collider->tag().rfind("drop", 0) == 0)) {
                    found.push_back(&g);
                    break;
                }
            }
            return true;
        });
        return found;
    }

    template <class T>
    T* Pick(const std::vector<T*>& from) {
        // Null for an empty list, without using up a random choice. The excluded upper bound keeps
        // the index inside the list.
        return from.empty() ? nullptr : from[choices_.Range(0, static_cast<int>(from.size()))];
    }

    // Starts on an object whose press handler can begin a drag and ends on one that takes drops.
    // When either kind is absent from the screen, it becomes a drag between two random points.
    void AimedDrag(const std::string& prefix) {
        std::vector<engine::GameObject*> draggable;
        for (engine::GameObject* g : PressTargets())
            for (auto& c : engine::PressHandlerOf(g)->components())
                if (c->enabled() && dynamic_cast<engine::BeginDragHandler*>(c.get())) {
                    draggable.push_back(g);
                    break;
                }
        engine::GameObject* from = Pick(draggable);
        engine::GameObject* to = Pick(DropTargets());
        if (!from || !to) return Drag(prefix);
        DragBetween(prefix, services::ScreenPointOf(*from), services::ScreenPointOf(*to));
    }

    // Rounds for the report only; the press itself uses the exact point.
    static std::string Point(Vector2 p) {
        char text[48];
        std::snprintf(text, sizeof text, "%.0f,%.0f", p.x, p.y);
        return text;
    }

    // Half the time a point on something that takes taps, so that buttons are found; else anywhere.
    Vector2 RandomPoint() {
        Vector2 screen = engine_->Global<engine::Screen>().Size();
        // In a stage, 85% of points go to an object that answers a press. The rest, and the case
        // of no such object, fall through to the choice below.
        if (stageId_ != 0 && choices_.Range(0, 100) < 85) {
            if (engine::GameObject* target = Pick(PressTargets())) return services::ScreenPointOf(*target);
        }
        if (choices_.Range(0, 2) == 0) {
            // Wider than PressTargets: a graphic that catches the pointer without any handler
            // counts too, so panels and blockers get pressed as well.
            std::vector<engine::Graphic*> targets;
            for (engine::Graphic* g : engine::GraphicsInDrawOrder())
                if (g->raycastTarget && engine::HasRect(g->gameObject())) targets.push_back(g);
            if (!targets.empty()) {
                engine::Graphic* g = targets[choices_.Range(0, static_cast<int>(targets.size()))];
                // Corners 1 and 3 are the neighbours of corner 0, so `u` and `v` run along two
                // sides and the point stays inside even a rotated rectangle. For corners (10,20),
                // (10,60) and (110,20), u = 0.25 and v = 0.5 give (60,30).
                auto c = engine::ScreenCorners(g->gameObject());
                float u = choices_.Range(0.0f, 1.0f), v = choices_.Range(0.0f, 1.0f);
                Vector2 p{c[0].x + (c[1].x - c[0].x) * u + (c[3].x - c[0].x) * v,
                          c[0].y + (c[1].y - c[0].y) * u + (c[3].y - c[0].y) * v};
                // A graphic may reach past the screen edge; a point out there is dropped for one
                // anywhere on the screen.
                if (p.x >= 0 && p.x < screen.x && p.y >= 0 && p.y < screen.y) return p;
            }
        }
        return {choices_.Range(0.0f, screen.x), choices_.Range(0.0f, screen.y)};
    }

    void Tap(const std::string& prefix) {
        Vector2 p = RandomPoint();
        // 0 to 3 extra frames, so the finger stays down for 1 to 4 frames in all.
        int hold = choices_.Range(0, 4);
        Note(prefix + "tap " + Point(p));
        services::Press(p);
        // The press needs a frame of its own before the release, or both would fall into the same
        // frame.
        engine_->RunFrame();
        for (int i = 0; i < hold; ++i) engine_->RunFrame();
        services::Release(p);
        engine_->RunFrame();
        ++result_.taps;
    }

    void Drag(const std::string& prefix) { DragBetween(prefix, RandomPoint(), RandomPoint()); }

    void DragBetween(const std::string& prefix, Vector2 a, Vector2 b) {
        // 2 to 12 moves with a frame after each. The last has t = 1 and lands exactly on `b`,
        // where the release follows: four steps from 0 to 100 stop at 25, 50, 75 and 100.
        int steps = choices_.Range(2, 13);
        Note(prefix + "drag " + Point(a) + " to " + Point(b) + " in " + std::to_string(steps) + " steps");
        services::Press(a);
        engine_->RunFrame();
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / steps;
            services::Move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            engine_->RunFrame();
        }
        services::Release(b);
        engine_->RunFrame();
        ++result_.drags;
    }

    // False while the game offers no back key.
    bool Back(const std::string& prefix) {
        if (!GameAutomation().backKey) return false;
        Note(prefix + "back");
        std::string error;
        services::BackKey(error);
        engine_->RunFrame();
        ++result_.backKeys;
        return true;
    }

    void Wait(const std::string& prefix) {
        float seconds = choices_.Range(0.1f, 3.0f);
        char text[32];
        std::snprintf(text, sizeof text, "wait %.2f s", seconds);
        Note(prefix + text);
        engine_->RunFor(seconds);
        ++result_.waits;
    }

    void AnswerVideo(const std::string& prefix) {
        static const char* const answers[] = {"reward", "close", "fail"};
        std::string how = answers[choices_.Range(0, 3)];
        Note(prefix + "ad " + how);
        std::string error;
        // The answer counts only when EndVideo accepts it; the note and the frame come either way.
        if (services::EndVideo(how, error)) ++result_.videoAnswers;
        engine_->RunFrame();
    }

    // Reads the trace written since the last check, then drops it: a long soak would otherwise
    // keep every line in memory.
    bool Check(long long index) {
        auto& trace = engine_->trace();
        bool ok = true;
        // The loop goes on after a fault so that the kept lines, visited scenes and tallies
        // include the rest of the trace, while the message stays with the first fault.
        for (const auto& line : trace.Lines()) {
            trace_.push_back(line.Text());
            if (trace_.size() > KeptTraceLines) trace_.pop_front();
            if (line.kind == "scene" && line.details.rfind("load ", 0) == 0) Visited(line.details.substr(5));
            if (tally_ && stageId_ != 0) Tally(line);
            if (!ok) continue;
            if (auto fault = EngineFault(line)) {
                ok = false;
                result_.message =
                    (index < 0 ? std::string("at boot") : "at action " + std::to_string(index + 1)) +
                    ": engine error (" + *fault + "): " + line.details.substr(6);
            }
        }
        trace.Clear();
        return ok;
    }

    // Endings reached, and whether the game left the stage for a menu.
    void Tally(const engine::TraceLine& line) {
        bool ended = true;
        if (line.kind == "clear") {
            ++tally_->clears;
        } else if (line.kind == "out") {
            ++tally_->outs;
        } else if (line.kind == "gameover") {
            ++tally_->gameOvers;
        } else {
            ended = false;
        }
        // Only the first ending sets the time, so further ending lines do not put off the stage's
        // next start.
        if (ended && endedAt_ < 0) endedAt_ = Simulated();
        // The blank after each name makes it match whole: "load Top " does not match a scene whose
        // name merely begins with Top.
        for (const char* menu : {"load Title ", "load StageSelect ", "load Start ", "load Top "})
            if (line.kind == "scene" && line.details.rfind(menu, 0) == 0) leftStage_ = true;
    }

    // ---- the soft-lock watch ----

    void ResetSoftLockWatch() {
        // -1 means that no stretch is being timed, so the next check starts afresh whatever the
        // signature is.
        noPressSince_ = -1;
        signature_ = 0;
        unchangedSince_ = -1;
    }

    // Whether anything on screen answers a press: a grid of presses, then the centre of every target.
    bool SomethingTakesAPress() {
        Vector2 screen = engine_->Global<engine::Screen>().Size();
        // Presses are only asked about here, not sent. The grid uses cell centres: on a screen 600
        // wide, the six columns lie at 50, 150 and so on to 550.
        for (int r = 0; r < ProbeRows; ++r)
            for (int c = 0; c < ProbeColumns; ++c)
                if (engine::PressTarget(
                        {screen.x * (c + 0.5f) / ProbeColumns, screen.y * (r + 0.5f) / ProbeRows}))
                    return true;
        // Finds targets small enough to slip between the grid points. Each centre still goes
        // through PressTarget, as being listed does not prove that a press there is answered.
        for (engine::GameObject* target : PressTargets()) {
            Vector2 p = services::ScreenPointOf(*target);
            if (engine::PressTarget(p)) return true;
        }
        return false;
    }

    // What is drawn, as one number: every drawn graphic's name, place and text.
    std::size_t ScreenSignature() {
        std::size_t h = 0;
        // Each value is mixed into the running result, so the order of the graphics matters as
        // well as their content.
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        for (engine::Graphic* g : engine::GraphicsInDrawOrder()) {
            mix(std::hash<std::string>{}(g->gameObject().name));
            if (engine::HasRect(g->gameObject()))
                for (Vector2 corner : engine::ScreenCorners(g->gameObject())) {
                    // Whole pixels, so that tiny shifts within one pixel do not pass for a change
                    // of the screen.
                    mix(static_cast<std::size_t>(std::lround(corner.x)));
                    mix(static_cast<std::size_t>(std::lround(corner.y)));
                }
            if (auto* text = dynamic_cast<engine::Text*>(g)) mix(std::hash<std::string>{}(text->text));
        }
        return h;
    }

    // Times two stretches at the end of each action: how long nothing has taken a press, and how
    // long the screen has looked the same. Either one lasting `softLockSeconds` fails the run.
    // With a limit of 60 s, a stretch begun at 100 s fails at the first check from 160 s on.
    bool WatchSoftLock(long long index) {
        // An advert covers the game and ends by itself or by the monkey's answer.
        if (services::AdvertShowing()) {
            ResetSoftLockWatch();
            return true;
        }
        double now = Simulated();
        // The action just carried out. It is stored when a stretch begins, so the message can name
        // where the trouble started and not just where it was noticed.
        std::string last = actions_.empty() ? std::string("boot") : actions_.back();
        // A single answered press ends the stretch; otherwise its start is set once and kept.
        if (SomethingTakesAPress()) {
            noPressSince_ = -1;
        } else if (noPressSince_ < 0) {
            noPressSince_ = now;
            noPressAction_ = last;
        }
        std::size_t signature = ScreenSignature();
        // The test for a negative time makes the first check after a reset record the screen even
        // if its signature happens to be 0.
        if (signature != signature_ || unchangedSince_ < 0) {
            signature_ = signature;
            unchangedSince_ = now;
            unchangedAction_ = last;
        }
        // Writes the message and returns false, so that the caller can return its result directly.
        auto fail = [&](const char* what, double since, const std::string& action) {
            char text[96];
            std::snprintf(text, sizeof text, "soft lock at action %lld: for %.0f s ", index + 1, now - since);
            result_.message = text + std::string(what) + " (seed " + std::to_string(options_.seed) +
                              "; it began after " + action + ")";
            return false;
        };
        // Checked first, so when both stretches run out together the message is about presses.
        if (noPressSince_ >= 0 && now - noPressSince_ >= options_.softLockSeconds)
            return fail("nothing on screen took a tap but a blocker", noPressSince_, noPressAction_);
        if (now - unchangedSince_ >= options_.softLockSeconds)
            return fail("nothing the player did changed the screen", unchangedSince_, unchangedAction_);
        return true;
    }

    void Visited(const std::string& loadDetails) {
        // The name ends at the first blank; without one, the whole text is taken. The list keeps
        // the order of first visits and holds each scene once.
        std::string name = loadDetails.substr(0, loadDetails.find(' '));
        for (const auto& s : result_.scenesVisited)
            if (s == name) return;
        result_.scenesVisited.push_back(name);
    }

    MonkeyOptions options_;
    engine::Random choices_;
    MonkeyResult result_;
    Watchdog watchdog_;
    TempProfile profile_;
    std::shared_ptr<services::RankServer> server_;
    std::string serverUrl_;
    double simulatedBefore_ = 0;
    bool quitBefore_ = false;  // the current start follows a quit of the game
    StageTally* tally_ = nullptr;
    int stageId_ = 0;         // the stage being played; 0 in free play
    double endedAt_ = -1;     // when the stage's ending showed; -1 while none has
    bool leftStage_ = false;  // the game went to a menu
    double noPressSince_ = -1;
    std::string noPressAction_;
    std::size_t signature_ = 0;
    double unchangedSince_ = -1;
    std::string unchangedAction_;
    std::deque<std::string> actions_;
    std::deque<std::string> trace_;
    std::unique_ptr<Engine> engine_;  // last: it goes before the profile, the server and the watchdog
};

}  // namespace

// The result is returned by value, so it outlives the run, whose engine and profile go when this
// function returns.
MonkeyResult RunMonkey(const MonkeyOptions& options) {
    MonkeyRun run(options);
    return run.Play();
}

void PrintMonkeyResult(const MonkeyResult& r, const MonkeyOptions& options) {
    std::printf(
        "monkey seed %u: %lld actions (%lld taps, %lld drags, %lld waits, %lld back keys, "
        "%lld video answers), %d restarts after a quit\n",
        options.seed, r.actions, r.taps, r.drags, r.waits, r.backKeys, r.videoAnswers, r.restarts);
    std::string scenes;
    for (const auto& s : r.scenesVisited) scenes += (scenes.empty() ? "" : ", ") + s;
    std::printf("simulated %.1f s; scenes visited: %s\n", r.simulatedSeconds,
                scenes.empty() ? "none" : scenes.c_str());
    // Empty after free play, so these rows appear only for a tour of stages.
    for (const StageTally& t : r.stages) {
        if (t.skipped)
            std::printf("stage %d: skipped (%s)\n", t.stageId, t.note.c_str());
        else
            std::printf("stage %d: %d starts, %d clears, %d outs, %d game overs\n", t.stageId, t.starts,
                        t.clears, t.outs, t.gameOvers);
    }
    if (r.passed) {
        std::printf("PASS monkey seed %u\n", options.seed);
    } else {
        // The seed is printed with the failure so that the same choices can be made again.
        std::printf("FAIL monkey seed %u: %s\n", options.seed, r.message.c_str());
        std::printf("  last actions:\n");
        for (const auto& a : r.lastActions) std::printf("    %s\n", a.c_str());
        std::printf("  last trace lines:\n");
        for (const auto& l : r.lastTrace) std::printf("    %s\n", l.c_str());
    }
    std::fflush(stdout);
}

}  // namespace veru
