#include "app/runner/Monkey.h"

#include <cstdio>
#include <deque>
#include <memory>

#include "app/runner/EngineFaults.h"
#include "app/runner/RunnerServices.h"
#include "app/runner/TempProfile.h"
#include "app/runner/Watchdog.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRaycast.h"
#include "shell/common/GameAutomation.h"

namespace veru {

namespace {

using engine::Engine;
using engine::Vector2;

constexpr std::size_t KeptTraceLines = 12;
constexpr std::size_t KeptActions = 8;
constexpr long long ProgressEvery = 100000;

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
        bool ok = Start();
        for (long long i = 0; ok && i < options_.actions; ++i) {
            if (engine_->QuitRequested()) {
                if (!Restart()) break;
            }
            Act(i);
            ++result_.actions;
            ok = Check(i);
            if ((i + 1) % ProgressEvery == 0)
                std::fprintf(stderr, "monkey: %lld actions, simulated %.0f s\n", i + 1, Simulated());
        }
        result_.passed = ok;
        result_.simulatedSeconds = Simulated();
        result_.lastTrace.assign(trace_.begin(), trace_.end());
        if (!ok) result_.lastActions.assign(actions_.begin(), actions_.end());
        return result_;
    }

private:
    double Simulated() const { return simulatedBefore_ + (engine_ ? engine_->Time() : 0); }

    // A fresh start of the app on the profile: after a quit the same player comes back.
    bool Start() {
        engine::EngineOptions eo;
        eo.assetDir = options_.assetDir;
        eo.dataDir = profile_.dir.string();
        eo.seed = options_.seed + static_cast<std::uint32_t>(result_.restarts);
        eo.echoLog = options_.echoLog;
        engine_ = std::make_unique<Engine>(eo);
        services::KeepRepliesInStep();
        engine_->AddFrameHook(engine::FramePhase::Input, [this] { watchdog_.Beat(); });
        Note(result_.restarts == 0 ? "boot" : "boot again after the game quit");
        services::Boot(serverUrl_);
        engine_->RunFrame();
        return Check(-1);
    }

    bool Restart() {
        simulatedBefore_ += engine_->Time();
        engine_.reset();
        ++result_.restarts;
        return Start();
    }

    void Note(std::string action) {
        watchdog_.SetActivity(action);
        actions_.push_back(std::move(action));
        if (actions_.size() > KeptActions) actions_.pop_front();
    }

    void Act(long long index) {
        std::string prefix = "action " + std::to_string(index + 1) + ": ";
        if (services::VideoShowing() && choices_.Range(0, 100) < 60) return AnswerVideo(prefix);
        int roll = choices_.Range(0, 100);
        if (roll < 50) return Tap(prefix);
        if (roll < 65) return Drag(prefix);
        if (roll < 72 && Back(prefix)) return;
        Wait(prefix);
    }

    static std::string Point(Vector2 p) {
        char text[48];
        std::snprintf(text, sizeof text, "%.0f,%.0f", p.x, p.y);
        return text;
    }

    // Half the time a point on something that takes taps, so that buttons are found; else anywhere.
    Vector2 RandomPoint() {
        Vector2 screen = engine_->Global<engine::Screen>().Size();
        if (choices_.Range(0, 2) == 0) {
            std::vector<engine::Graphic*> targets;
            for (engine::Graphic* g : engine::GraphicsInDrawOrder())
                if (g->raycastTarget && engine::HasRect(g->gameObject())) targets.push_back(g);
            if (!targets.empty()) {
                engine::Graphic* g = targets[choices_.Range(0, static_cast<int>(targets.size()))];
                auto c = engine::ScreenCorners(g->gameObject());
                float u = choices_.Range(0.0f, 1.0f), v = choices_.Range(0.0f, 1.0f);
                Vector2 p{c[0].x + (c[1].x - c[0].x) * u + (c[3].x - c[0].x) * v,
                          c[0].y + (c[1].y - c[0].y) * u + (c[3].y - c[0].y) * v};
                if (p.x >= 0 && p.x < screen.x && p.y >= 0 && p.y < screen.y) return p;
            }
        }
        return {choices_.Range(0.0f, screen.x), choices_.Range(0.0f, screen.y)};
    }

    void Tap(const std::string& prefix) {
        Vector2 p = RandomPoint();
        int hold = choices_.Range(0, 4);
        Note(prefix + "tap " + Point(p));
        services::Press(p);
        engine_->RunFrame();
        for (int i = 0; i < hold; ++i) engine_->RunFrame();
        services::Release(p);
        engine_->RunFrame();
        ++result_.taps;
    }

    void Drag(const std::string& prefix) {
        Vector2 a = RandomPoint(), b = RandomPoint();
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
        if (services::EndVideo(how, error)) ++result_.videoAnswers;
        engine_->RunFrame();
    }

    // Reads the trace written since the last check, then drops it: a long soak would otherwise
    // keep every line in memory.
    bool Check(long long index) {
        auto& trace = engine_->trace();
        bool ok = true;
        for (const auto& line : trace.Lines()) {
            trace_.push_back(line.Text());
            if (trace_.size() > KeptTraceLines) trace_.pop_front();
            if (line.kind == "scene" && line.details.rfind("load ", 0) == 0) Visited(line.details.substr(5));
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

    void Visited(const std::string& loadDetails) {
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
    std::deque<std::string> actions_;
    std::deque<std::string> trace_;
    std::unique_ptr<Engine> engine_;  // last: it goes before the profile, the server and the watchdog
};

}  // namespace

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
    if (r.passed) {
        std::printf("PASS monkey seed %u\n", options.seed);
    } else {
        std::printf("FAIL monkey seed %u: %s\n", options.seed, r.message.c_str());
        std::printf("  last actions:\n");
        for (const auto& a : r.lastActions) std::printf("    %s\n", a.c_str());
        std::printf("  last trace lines:\n");
        for (const auto& l : r.lastTrace) std::printf("    %s\n", l.c_str());
    }
    std::fflush(stdout);
}

}  // namespace veru
