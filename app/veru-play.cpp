// The headless scenario runner: plays scenario files on the virtual clock and reports each one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/ExploreCommand.h"
#include "app/runner/Monkey.h"
#include "app/runner/ScenarioRunner.h"

namespace fs = std::filesystem;

namespace {

// Goes to stderr for --help too; main picks the exit status, 0 for --help and 2 for a command line
// it can't use.
void Usage() {
    std::fprintf(
        stderr,
        "usage: veru-play [--assets DIR] [--overlay DIR] [--trace FILE] [--verbose] FILE_OR_FOLDER...\n"
        "       veru-play --monkey N [--seed S] [--stages STAGES] [--soft-lock S] [--assets DIR] "
        "[--verbose]\n"
        "       veru-play --explore STAGES|--explore-scene NAME [--max-depth N] [--max-states N]\n"
        "                 [--max-seconds S] [--max-replays N] [--stop-at-clear] [--tolerate-cut]\n"
        "                 [--wait-action S] [--intended FILE] [--scenarios DIR [--guided]] [--strict]\n"
        "                 [--assets DIR] [--verbose]\n"
        "Plays each scenario file (folders: every *.scenario below them, in name order),\n"
        "or N random player actions from a fresh profile at the title (with --stages, N\n"
        "actions aimed at what takes taps and drops in each of those stages in turn; a soft\n"
        "lock of S simulated seconds, default 120, fails the soak), or searches every state a\n"
        "player can reach in the stages. STAGES: all, N, A-B, or a comma list of those.\n"
        "--overlay DIR: test data (scenes, templates) looked in before the assets.\n");
}

// Expands the arguments into the list of files to play, keeping the order they were given in. A
// file reached twice, by name and through its folder, is listed twice and so played twice.
std::vector<std::string> Collect(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    for (const auto& a : args) {
        // False for a path that doesn't exist, which is then listed like any other file and left
        // to ReadScenarioFile.
        if (fs::is_directory(a)) {
            std::vector<std::string> found;
            for (auto& e : fs::recursive_directory_iterator(a))
                if (e.is_regular_file() && e.path().extension() == ".scenario")
                    found.push_back(e.path().string());
            // Directory iteration has no specified order; sorting what each folder yields makes
            // runs repeatable without reordering the arguments. Whole paths are compared, so
            // a/2.scenario comes before b/1.scenario.
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else {
            files.push_back(a);
        }
    }
    return files;
}

}  // namespace

// Parses the options, then takes one of three paths: exploring, a soak of random actions, or
// playing files. The exit status is 2 for a command line it can't use; otherwise exploring returns
// what RunExploreCommand gives, and the other two return 0 or 1 from close().
int main(int argc, char** argv) {
    veru::ScenarioOptions options;
    std::vector<std::string> inputs;
    veru::MonkeyOptions monkey;
    bool soak = false;
    veru::ExploreCommand explore;
    bool exploring = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option with a value matches only if another argument follows. When --assets comes
        // last, this test fails and the name falls through to the '-' branch, which prints the
        // usage. The value is taken as it stands, even if it starts with '-'.
        if (a == "--assets" && i + 1 < argc) {
            options.assetDir = argv[++i];
        } else if (a == "--overlay" && i + 1 < argc) {
            options.overlayDir = argv[++i];
        } else if (a == "--trace" && i + 1 < argc) {
            options.traceFile = argv[++i];
        } else if (a == "--monkey" && i + 1 < argc) {
            soak = true;
            // atoll gives 0 for text that isn't a number, and the soak branch below turns that
            // away together with negative counts.
            monkey.actions = std::atoll(argv[++i]);
        } else if (a == "--seed" && i + 1 < argc) {
            monkey.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (a == "--stages" && i + 1 < argc) {
            std::vector<veru::ExploreTarget> stages;
            if (!veru::ParseStageList(argv[++i], stages)) {
                Usage();
                return 2;
            }
            // Appends, so a second --stages extends the list of the first.
            for (const auto& stage : stages) monkey.stages.push_back(stage.stageId);
        } else if (a == "--soft-lock" && i + 1 < argc) {
            monkey.softLockSeconds = std::atof(argv[++i]);
        } else if (a == "--explore" && i + 1 < argc) {
            exploring = true;
            if (!veru::ParseStageList(argv[++i], explore.targets)) {
                Usage();
                return 2;
            }
        } else if (a == "--explore-scene" && i + 1 < argc) {
            exploring = true;
            // A scene is a target with stage number 0 and a name; the option can be repeated to
            // add more scenes.
            explore.targets.push_back({0, argv[++i]});
        } else if (a == "--max-depth" && i + 1 < argc) {
            explore.options.maxDepth = std::atoi(argv[++i]);
        } else if (a == "--max-states" && i + 1 < argc) {
            explore.options.maxStates = std::atoi(argv[++i]);
        } else if (a == "--max-seconds" && i + 1 < argc) {
            explore.options.maxSeconds = std::atof(argv[++i]);
        } else if (a == "--wait-action" && i + 1 < argc) {
            explore.options.timing.waitAction = std::atof(argv[++i]);
        } else if (a == "--max-replays" && i + 1 < argc) {
            explore.options.maxReplays = std::atoll(argv[++i]);
        } else if (a == "--tolerate-cut") {
            explore.options.tolerateCut = true;
        } else if (a == "--stop-at-clear") {
            explore.options.stopAtClear = true;
        } else if (a == "--intended" && i + 1 < argc) {
            explore.intendedFile = argv[++i];
        } else if (a == "--scenarios" && i + 1 < argc) {
            explore.scenarioFolder = argv[++i];
        } else if (a == "--strict") {
            explore.strict = true;
        } else if (a == "--guided") {
            explore.guided = true;
        } else if (a == "--verbose") {
            options.echoLog = true;
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            // Reached by unknown options and by ones missing their value, so a mistyped option
            // isn't taken for a file name. A file whose name starts with '-' has to be given as
            // ./-name.
            Usage();
            return 2;
        } else {
            inputs.push_back(a);
        }
    }
    // Started after parsing, so the wall time covers only the run.
    auto wallStart = std::chrono::steady_clock::now();
    int passed = 0, failed = 0;
    double simulated = 0;
    // Shared ending of the soak and the file runs. It captures by reference and reads the totals
    // when called, so they must be final by then. A single failure among many passes makes the
    // exit status 1.
    auto close = [&] {
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("%d passed, %d failed\n", passed, failed);
        std::printf("simulated %.1f s, wall %.1f s\n", simulated, wall);
        return failed == 0 ? 0 : 1;
    };
    if (exploring) {
        // Exploring accepts neither files nor --monkey, so a command that mixes the modes is
        // refused instead of being half carried out.
        if (!inputs.empty() || soak) {
            Usage();
            return 2;
        }
        if (explore.guided && explore.scenarioFolder.empty()) {
            std::fprintf(stderr, "veru-play: --guided follows the clear scenarios of --scenarios DIR\n");
            return 2;
        }
        // The shared options are parsed into ScenarioOptions whatever the mode, since the mode may
        // be named later on the command line, and are copied over once it is known.
        explore.options.assetDir = options.assetDir;
        explore.options.overlayDir = options.overlayDir;
        explore.options.echoLog = options.echoLog;
        return veru::RunExploreCommand(explore);
    }
    if (soak) {
        if (monkey.actions <= 0 || !inputs.empty()) {
            Usage();
            return 2;
        }
        monkey.assetDir = options.assetDir;
        monkey.echoLog = options.echoLog;
        // The whole soak counts as one pass or one failure, whatever the number of actions.
        auto result = veru::RunMonkey(monkey);
        veru::PrintMonkeyResult(result, monkey);
        (result.passed ? passed : failed) = 1;
        simulated = result.simulatedSeconds;
        return close();
    }
    auto files = Collect(inputs);
    // Also true when the given folders hold no .scenario file, so a run that would play nothing
    // doesn't count as passed.
    if (files.empty()) {
        Usage();
        return 2;
    }
    // A failed scenario doesn't end the loop; the rest are still played and close() reports the
    // totals.
    for (const auto& path : files) {
        auto file = veru::ReadScenarioFile(path);
        auto result = veru::RunScenario(file, options);
        simulated += result.simulatedSeconds;
        if (result.passed) {
            ++passed;
            std::printf("PASS %s\n", path.c_str());
        } else {
            ++failed;
            std::printf("FAIL %s:%d: %s\n", path.c_str(), result.line, result.message.c_str());
            std::printf("  last trace lines:\n");
            for (auto& l : result.lastTrace) std::printf("    %s\n", l.c_str());
        }
        // Output to a pipe or a file is normally buffered in blocks; flushing after each scenario
        // keeps the finished results visible if a later one ends the process.
        std::fflush(stdout);
    }
    return close();
}
