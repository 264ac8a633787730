/*
 * Plays a parsed scenario against a fresh engine on a temporary profile and reports the first line
 * that fails. Each line is looked up by its first word in one of two tables: set-up commands,
 * accepted only until the first action, and actions, which boot the game on demand and then drive
 * it through the services and the `GameAutomation` hooks. Handlers take their arguments from the
 * current line and report trouble by throwing, which ends the play. Checks read the engine's trace
 * from two separate marks, one for endings and one for ordinary trace lines, so the order of the
 * lines in the scenario matters.
 */
#include "app/runner/ScenarioRunner.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/runner/RunnerServices.h"
#include "app/runner/TempProfile.h"
#include "app/runner/TraceMatch.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "shell/common/GameAutomation.h"

namespace veru {

namespace {

using engine::Engine;

// Thrown by `Fail` and caught in `Play`, so a handler at any depth can end the scenario without
// passing an error back.
struct Failure {
    std::string message;
};

// Takes the whole word or nothing: "12" gives 12, "12x" gives none because `end` stops at the x.
// The empty text needs its own test, as strtol would leave `end` on the terminator and yield 0.
std::optional<int> ParseInt(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0') return std::nullopt;
    return static_cast<int>(v);
}

// Follows the same whole-word rule and refuses negative times; 0 is accepted.
std::optional<double> ParseSeconds(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || v < 0) return std::nullopt;
    return v;
}

class ScenarioRun {
public:
    ScenarioRun(const ScenarioFile& file, const ScenarioOptions& options) : file_(file), options_(options) {
        engine::EngineOptions eo;
        eo.assetDir = options.assetDir;
        eo.overlayAssetDir = options.overlayDir;
        eo.dataDir = profile_.dir.string();
        eo.echoLog = options.echoLog;
        // Uses the folder of `profile_`, which is already built because members are constructed in
        // declaration order, before this body runs.
        engine_ = std::make_unique<Engine>(eo);
        if (!options.traceFile.empty()) engine_->trace().OpenFile(options.traceFile);
        // Must follow the making of the engine, since the service looks up the current one.
        services::KeepRepliesInStep();
    }

    ScenarioResult Play() {
        ScenarioResult result;
        // Both early returns leave the line number and the trace tail unset, as no command has
        // run.
        if (!file_.error.empty()) {
            result.message = file_.error;
            return result;
        }
        if (profile_.dir.empty()) {
            result.message = "cannot make a temporary profile folder";
            return result;
        }
        for (const auto& line : file_.lines) {
            // Set before the handler runs, because `Arg` and the handlers read their words through
            // it.
            current_ = &line;
            try {
                Run(line);
            } catch (const Failure& f) {
                result.line = line.number;
                result.message = f.message;
                Finish(result);
                return result;
            }
        }
        result.passed = true;
        Finish(result);
        return result;
    }

private:
    // Never returns, which lets functions such as `OnOff` end in a call to it without a return
    // value.
    [[noreturn]] void Fail(const std::string& message) { throw Failure{message}; }

    // Word 0 is the command itself, so arguments count from 1. The reference points into the
    // scenario's own line and stays valid while the handler runs.
    const std::string& Arg(std::size_t i) {
        if (i >= current_->words.size()) Fail("\"" + current_->words[0] + "\" needs more arguments");
        return current_->words[i];
    }
    int IntArg(std::size_t i) {
        auto v = ParseInt(Arg(i));
        if (!v) Fail("\"" + Arg(i) + "\" is not a whole number");
        return *v;
    }
    bool OnOff(std::size_t i) {
        const auto& w = Arg(i);
        if (w == "on" || w == "true") return true;
        if (w == "off" || w == "false") return false;
        Fail("expected on or off, true or false, found \"" + w + "\"");
    }
    nlohmann::json JsonFrom(std::size_t i) {
        std::string text = current_->RestFrom(i);
        // With exceptions switched off, the parser marks bad input as discarded instead of
        // throwing its own type, so the failure is reported like the others.
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded()) Fail("not valid JSON: " + text);
        return j;
    }

    // Relies on the line having at least one word, which `ReadScenarioFile` ensures by dropping
    // empty ones.
    void Run(const ScenarioLine& line) {
        static const std::map<std::string, void (ScenarioRun::*)()> setup = {
            {"pref", &ScenarioRun::SetPref},     {"save", &ScenarioRun::SetSave},
            {"clock", &ScenarioRun::SetClock},   {"sdk", &ScenarioRun::SetSdk},
            {"server", &ScenarioRun::SetServer}, {"seed", &ScenarioRun::SetSeed},
        };
        static const std::map<std::string, void (ScenarioRun::*)()> actions = {
            {"boot", &ScenarioRun::Boot},       {"stage", &ScenarioRun::GoToStage},
            {"scene", &ScenarioRun::GoToScene}, {"room", &ScenarioRun::OpenRoom},
            {"wait", &ScenarioRun::WaitFor},    {"tap", &ScenarioRun::Tap},
            {"drag", &ScenarioRun::Drag},       {"back", &ScenarioRun::Back},
            {"ad", &ScenarioRun::Advert},       {"shot", &ScenarioRun::Shot},
            {"expect", &ScenarioRun::Expect},
        };
        const std::string& cmd = line.words[0];
        if (auto it = setup.find(cmd); it != setup.end()) {
            if (started_) Fail("\"" + cmd + "\" is a set-up line and must come before the first action");
            (this->*(it->second))();
            return;
        }
        if (auto it = actions.find(cmd); it != actions.end()) {
            // Set for checks too: an "expect" as the first command does not boot the game, yet it
            // closes the set-up part.
            started_ = true;
            (this->*(it->second))();
            return;
        }
        Fail("unknown command \"" + cmd + "\"");
    }

    // ---- set-up ----
    void SetPref() {
        std::string error;
        services::PrefValue value;
        // The quotes decide the type: pref k "5" stores the text 5, pref k 5 the number 5. The
        // size test comes first so that a missing value falls through to `IntArg`, which reports
        // it.
        if (current_->quoted.size() > 2 && current_->quoted[2]) {
            value = Arg(2);
        } else {
            value = IntArg(2);
        }
        if (!services::SeedPref(Arg(1), value, error)) Fail(error);
    }
    void SetSave() {
        std::string error;
        // Called only for its check: a missing value then fails as a missing argument, where
        // `JsonFrom` would see an empty text and call it bad JSON.
        Arg(2);
        if (!services::SeedSave(Arg(1), JsonFrom(2), error)) Fail(error);
    }
    void SetClock() {
        auto when = engine::DateTime::Parse(Arg(1));
        if (!when) Fail("expected YYYY-MM-DD or YYYY-MM-DDTHH:MM, found \"" + Arg(1) + "\"");
        engine_->SetWallClock(*when);
    }
    void SetSdk() {
        std::string error;
        const std::string& what = Arg(1);
        // The position of the switch depends on the form: "sdk flag NAME on" has it in word 3,
        // "sdk video off" in word 2.
        bool ok = what == "flag" ? services::SetSdkFlag(Arg(2), OnOff(3), error)
                                 : services::SetAdvertFill(what, OnOff(2), error);
        if (!ok) Fail(error);
    }
    void SetServer() {
        std::string error, baseUrl;
        if (Arg(1) == "rank") {
            server_ = services::StartRankServer(IntArg(2), baseUrl, error);
            if (!server_) Fail(error);
        } else if (Arg(1) == "down") {
            server_ = services::StartRankServer(std::nullopt, baseUrl, error);
            if (!server_) Fail(error);
        } else {
            Fail("expected \"server rank RANK\" or \"server down\"");
        }
        // Only stored here; the game learns the address at boot, which is why the server is a
        // set-up line. A second server line replaces the first.
        serverUrl_ = baseUrl;
    }
    // A negative seed wraps around to an unsigned one: -1 becomes 4294967295.
    void SetSeed() { engine_->random().Seed(static_cast<std::uint32_t>(IntArg(1))); }

    // ---- actions ----
    void EnsureBooted() {
        // Actions call this first or right after reading their numbers, so a scenario needs no
        // "boot" line, and one that comes after the game has started does nothing.
        if (booted_) return;
        booted_ = true;
        // Without a server line the game gets a port that refuses connections, so the ranking
        // behaves as if offline instead of depending on a real network.
        if (!server_) {
            std::string error;
            server_ = services::StartRankServer(std::nullopt, serverUrl_, error);
            if (!server_) Fail(error);
        }
        services::Boot(serverUrl_);
        engine_->RunFrame();
    }
    // Moves the start of the search for endings to the end of the trace. With 40 lines recorded,
    // only endings from index 40 on count, so one from an earlier stage cannot satisfy a later
    // check.
    void MarkEnding() { endingMark_ = engine_->trace().Lines().size(); }

    void Boot() { EnsureBooted(); }
    void GoToStage() {
        int id = IntArg(1);
        EnsureBooted();
        auto& automation = GameAutomation();
        if (!automation.goToStage) Fail("the game offers no way to go to a stage yet");
        // Marked after boot and before the jump: lines from booting are left out, while anything
        // the jump itself records counts.
        MarkEnding();
        automation.goToStage(id);
        engine_->RunFrame();
    }
    void GoToScene() {
        const std::string& name = Arg(1);
        EnsureBooted();
        MarkEnding();
        engine_->scenes().LoadScene(name, engine::LoadSceneMode::Single);
        engine_->RunFrame();
    }
    void OpenRoom() {
        int id = IntArg(1);
        EnsureBooted();
        auto& automation = GameAutomation();
        if (!automation.openRoom) Fail("the game offers no way to open a room stage yet");
        MarkEnding();
        automation.openRoom(id);
        engine_->RunFrame();
    }
    void WaitFor() {
        auto s = ParseSeconds(Arg(1));
        if (!s) Fail("\"" + Arg(1) + "\" is not a number of seconds");
        // Comes after the number is checked, so a bad one fails before the game starts.
        EnsureBooted();
        engine_->RunFor(*s);
    }
    // Turns a selector that finds nothing into a failure, so callers can use the result without a
    // null test.
    engine::GameObject* Target(const std::string& selector) {
        std::string error;
        engine::GameObject* g = services::Select(selector, error);
        if (!g) Fail(error.empty() ? "nothing matches " + selector : error);
        return g;
    }
    void Tap() {
        EnsureBooted();
        services::TapAt(services::ScreenPointOf(*Target(Arg(1))));
    }
    void Drag() {
        EnsureBooted();
        engine::GameObject* from = nullptr;
        // Word that holds the target: 3 in "drag SELECTOR to SELECTOR", 4 in "drag item ID to
        // SELECTOR", where the id takes a place of its own.
        std::size_t toIndex = 3;
        if (Arg(1) == "item") {
            int id = IntArg(2);
            auto& automation = GameAutomation();
            if (!automation.itemSlot) Fail("the game offers no item slots yet");
            from = automation.itemSlot(id);
            if (!from) Fail("no item slot holds item " + std::to_string(id));
            toIndex = 4;
            if (Arg(3) != "to") Fail("expected \"drag item ID to SELECTOR\"");
        } else {
            from = Target(Arg(1));
            toIndex = 3;
            if (Arg(2) != "to") Fail("expected \"drag SELECTOR to SELECTOR\"");
        }
        // Both points are fixed before the press, so the drag keeps its path even if an object
        // moves during its frames.
        engine::Vector2 a = services::ScreenPointOf(*from);
        services::DragBetween(a, services::ScreenPointOf(*Target(Arg(toIndex))));
    }
    void Back() {
        EnsureBooted();
        std::string error;
        if (!services::BackKey(error)) Fail(error);
        engine_->RunFrame();
    }
    void Advert() {
        EnsureBooted();
        std::string error;
        if (!services::EndVideo(Arg(1), error)) Fail(error);
        engine_->RunFrame();
    }
    void Shot() {
        EnsureBooted();
        std::string error;
        if (!services::Screenshot(Arg(1), error)) Fail(error);
    }

    // ---- checks ----
    bool EndingSince(const std::function<bool(const engine::TraceLine&)>& match) {
        // Scans from the ending mark and leaves it in place, so several checks can look at the
        // same ending and their order does not matter.
        const auto& lines = engine_->trace().Lines();
        for (std::size_t i = endingMark_; i < lines.size(); ++i)
            if (match(lines[i])) return true;
        return false;
    }
    static bool IsEnding(const engine::TraceLine& l) {
        return l.kind == "clear" || l.kind == "out" || l.kind == "gameover";
    }

    void Expect() {
        const std::string& what = Arg(1);
        if (what == "clear") {
            if (!EndingSince([](auto& l) { return l.kind == "clear"; })) Fail("no clear was shown");
        } else if (what == "out") {
            std::string n = std::to_string(IntArg(2));
            if (!EndingSince([&](auto& l) {
                    // The ending number must match too, so another "out" ending since the mark
                    // does not satisfy the check.
                    return l.kind == "out" && TraceLineMatches(l, {"out", "*", n});
                }))
                Fail("out ending " + n + " was not shown");
        } else if (what == "gameover") {
            if (!EndingSince([](auto& l) { return l.kind == "gameover"; })) Fail("no game over was shown");
        } else if (what == "no") {
            ExpectNo();
        } else if (what == "scene") {
            auto* s = engine_->scenes().GetScene(Arg(2));
            if (!s || !s->isLoaded()) Fail("scene " + Arg(2) + " is not loaded");
        } else if (what == "active") {
            Target(Arg(2));
        } else if (what == "inactive") {
            std::string error;
            if (services::Select(Arg(2), error)) Fail(Arg(2) + " is active");
        } else if (what == "item") {
            ExpectItem(IntArg(2), true);
        } else if (what == "coins") {
            auto& automation = GameAutomation();
            if (!automation.coins) Fail("the game offers no coin balance yet");
            // May come back without a value, which fails the check and is reported as "unknown".
            auto coins = automation.coins();
            if (!coins || *coins != IntArg(2))
                Fail("the coin balance is " + (coins ? std::to_string(*coins) : std::string("unknown")));
        } else if (what == "pref") {
            ExpectPref();
        } else if (what == "save") {
            auto value = services::ReadSave(Arg(2));
            auto want = JsonFrom(3);
            if (!value) Fail("the save file holds no key " + Arg(2));
            if (*value != want) Fail("the save file holds " + Arg(2) + " = " + value->dump());
        } else if (what == "trace") {
            ExpectTrace();
        } else {
            Fail("unknown check \"expect " + what + "\"");
        }
    }

    // The opposite checks: they pass when the thing is absent now or, for endings and trace lines,
    // has not appeared since the relevant mark. They say nothing about what comes later, so a wait
    // belongs before them.
    void ExpectNo() {
        const std::string& what = Arg(2);
        if (what == "ending") {
            if (EndingSince(IsEnding)) Fail("an ending was shown");
        } else if (what == "item") {
            ExpectItem(IntArg(3), false);
        } else if (what == "pref") {
            if (auto v = services::ReadPref(Arg(3))) Fail("the preferences hold " + Arg(3));
        } else if (what == "save") {
            if (services::ReadSave(Arg(3))) Fail("the save file holds " + Arg(3));
        } else if (what == "trace") {
            // `Arg(2)` has already ensured three words, so `begin() + 3` is at most `end()` and an
            // absent text gives an empty pattern.
            auto pattern = std::vector<std::string>(current_->words.begin() + 3, current_->words.end());
            if (pattern.empty()) Fail("\"expect no trace\" needs a text");
            const auto& lines = engine_->trace().Lines();
            // Looks only behind the last line matched by "expect trace" and does not move the
            // mark.
            for (std::size_t i = traceMark_; i < lines.size(); ++i)
                if (TraceLineMatches(lines[i], pattern)) Fail("the trace holds: " + lines[i].Text());
        } else {
            Fail("unknown check \"expect no " + what + "\"");
        }
    }

    // `held` is the wanted state; the message tells the actual one, so the same code serves
    // "expect item" and "expect no item".
    void ExpectItem(int id, bool held) {
        auto& automation = GameAutomation();
        if (!automation.hasItem) Fail("the game offers no item bar yet");
        bool has = automation.hasItem(id);
        if (has != held)
            Fail(std::string("item ") + std::to_string(id) + (has ? " is held" : " is not held"));
    }

    void ExpectPref() {
        const std::string& key = Arg(2);
        // Ensures a fourth word exists before `quoted[3]` is read below.
        Arg(3);
        auto value = services::ReadPref(key);
        if (!value) Fail("the preferences hold no key " + key);
        // Type and value must both agree: a stored number 5 fails against "5" in quotes, and the
        // stored text 5 fails against a bare 5.
        bool wantString = current_->quoted[3];
        if (wantString) {
            auto* s = std::get_if<std::string>(&*value);
            if (!s || *s != Arg(3)) Fail("the preferences hold " + key + " = " + Describe(*value));
        } else {
            auto* i = std::get_if<int>(&*value);
            if (!i || *i != IntArg(3)) Fail("the preferences hold " + key + " = " + Describe(*value));
        }
    }
    static std::string Describe(const services::PrefValue& v) {
        if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
        return "\"" + std::get<std::string>(v) + "\"";
    }

    // Successive checks must match in trace order, with other lines allowed between them.
    void ExpectTrace() {
        auto pattern = std::vector<std::string>(current_->words.begin() + 2, current_->words.end());
        if (pattern.empty()) Fail("\"expect trace\" needs a text");
        const auto& lines = engine_->trace().Lines();
        for (std::size_t i = traceMark_; i < lines.size(); ++i) {
            if (TraceLineMatches(lines[i], pattern)) {
                // Uses up the matched line: after a match at index 12 the next search starts at
                // 13, so two equal checks need two such lines. When nothing matches, the mark
                // stays put.
                traceMark_ = i + 1;
                return;
            }
        }
        std::string text;
        for (auto& w : pattern) text += (text.empty() ? "" : " ") + w;
        Fail("no trace line matches \"" + text + "\"");
    }

    // Runs for passed and failed plays alike, while the engine still exists.
    void Finish(ScenarioResult& result) {
        const auto& lines = engine_->trace().Lines();
        // The size is compared first because the unsigned subtraction would wrap on a short trace.
        // With a tail of 20, 50 lines give a start at 30 and 15 lines a start at 0.
        std::size_t from = lines.size() > static_cast<std::size_t>(options_.traceTail)
                               ? lines.size() - options_.traceTail
                               : 0;
        for (std::size_t i = from; i < lines.size(); ++i) result.lastTrace.push_back(lines[i].Text());
        result.simulatedSeconds = engine_->Time();
    }

    // Not a copy: the caller's file must outlive the run, as `current_` points into it as well.
    const ScenarioFile& file_;
    ScenarioOptions options_;
    // Declared before `engine_`, so it is destroyed after it and the engine never outlives its
    // data folder object.
    TempProfile profile_;
    std::unique_ptr<Engine> engine_;
    // Holds the ranking server for the whole run, since the game may ask it at any time after
    // boot.
    std::shared_ptr<services::RankServer> server_;
    std::string serverUrl_;
    const ScenarioLine* current_ = nullptr;
    bool started_ = false;
    bool booted_ = false;
    // Index of the first trace line in which an ending counts; moved by going to a stage, scene or
    // room.
    std::size_t endingMark_ = 0;
    // Index of the first trace line not yet passed by "expect trace"; unlike the ending mark, it
    // is not moved by a change of stage or scene.
    std::size_t traceMark_ = 0;
};

}  // namespace

ScenarioResult RunScenario(const ScenarioFile& file, const ScenarioOptions& options) {
    ScenarioRun run(file, options);
    return run.Play();
}

}  // namespace veru
