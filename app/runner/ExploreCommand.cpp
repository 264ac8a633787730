/*
 * Expands a stage list into single targets and plays them in order, folding their results into one
 * exit code. Whatever can stop the run, a bad intended file or a server that does not start, is
 * checked before the first target and returns 2. After that a failing target only sets a flag, so
 * the remaining ones still run. Clear scenarios are looked up by stage id and serve twice: as a
 * guide for the search and as a comparison in the report.
 */
#include "app/runner/ExploreCommand.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/runner/ClearScenarios.h"
#include "app/runner/RunnerServices.h"
#include "engine/Engine.h"

namespace veru {

namespace {

constexpr int LastStageId = 84;

bool ParseId(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // The whole text must be the number: "12x" stops at the x and is refused, as are "" and "0".
    if (s.empty() || *end != '\0' || v < 1) return false;
    out = static_cast<int>(v);
    return true;
}

// The stage table of the asset folder the run plays.
std::string StageTable(const std::string& assetDir) {
    engine::EngineOptions eo;
    eo.assetDir = assetDir;
    eo.echoLog = false;
    engine::Engine probe(eo);
    return probe.AssetPath("Data/Stage.json");
}

}  // namespace

bool ParseStageList(const std::string& text, std::vector<ExploreTarget>& out) {
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        int a = 0, b = 0;
        auto dash = part.find('-');
        if (part == "all") {
            a = 1, b = LastStageId;
        } else if (dash != std::string::npos) {
            // "3-5" gives 3, 4 and 5; "5-3" fails on b < a, and "-5" on its empty left half.
            if (!ParseId(part.substr(0, dash), a) || !ParseId(part.substr(dash + 1), b) || b < a)
                return false;
        } else if (ParseId(part, a)) {
            b = a;
        } else {
            return false;
        }
        // Ids are appended as they come, so "1,1-2" gives 1, 1, 2, and those before a bad part
        // stay in out.
        for (int id = a; id <= b; ++id) out.push_back({id, ""});
    }
    return !out.empty();
}

int RunExploreCommand(const ExploreCommand& command) {
    auto wallStart = std::chrono::steady_clock::now();
    IntendedDeadEnds intended;
    if (!command.intendedFile.empty()) {
        intended = IntendedDeadEnds::Read(command.intendedFile);
        if (!intended.error.empty()) {
            std::fprintf(stderr, "veru-play: %s\n", intended.error.c_str());
            return 2;
        }
    }
    std::map<int, ClearScenario> scenarios;
    if (!command.scenarioFolder.empty())
        scenarios = FindClearScenarios(command.scenarioFolder, StageTable(command.options.assetDir));
    std::string error, url;
    // No ranking server: the game's posts fail at once, as with no network.
    auto server = services::StartRankServer(-1, url, error);
    if (!server) {
        std::fprintf(stderr, "veru-play: %s\n", error.c_str());
        return 2;
    }
    std::vector<ExploreResult> results;
    bool failed = false;
    for (const auto& target : command.targets) {
        // A scene target has stage id 0 and finds nothing here, since the map holds only ids above
        // 0.
        auto it = scenarios.find(target.stageId);
        // A fresh copy for each target, so that one stage's guide does not carry over to the next.
        ExploreOptions options = command.options;
        if (command.guided && it != scenarios.end()) options.guide = it->second.moves;
        ExploreResult r = Explore(target, options, intended, url);
        if (it != scenarios.end()) {
            r.clearScenario = it->second.path;
            r.clearScenarioActions = it->second.actions;
        }
        PrintExploreResult(r);
        if (!r.Passed() || (command.strict && r.missing)) failed = true;
        results.push_back(std::move(r));
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    PrintExploreTable(results, wall);
    if (!command.strict) {
        int missing = 0;
        for (const auto& r : results) missing += r.missing ? 1 : 0;
        if (missing > 0)
            std::printf(
                "note: %d stage(s) missing their scene or template are tolerated; --strict fails on them\n",
                missing);
    }
    return failed ? 1 : 0;
}

}  // namespace veru
