// The headless scenario runner: plays scenario files on the virtual clock and reports each one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/Monkey.h"
#include "app/runner/ScenarioRunner.h"

namespace fs = std::filesystem;

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: veru-play [--assets DIR] [--overlay DIR] [--trace FILE] [--verbose] FILE_OR_FOLDER...\n"
                 "       veru-play --monkey N [--seed S] [--stages all|FIRST-LAST|ID,ID...] [--soft-lock S]\n"
                 "                 [--assets DIR] [--verbose]\n"
                 "Plays each scenario file (folders: every *.scenario below them, in name order),\n"
                 "or N random player actions from a fresh profile at the title; with --stages, N\n"
                 "actions aimed at what takes taps and drops in each of those stages in turn.\n"
                 "A soft lock of S simulated seconds (default 120) fails the soak.\n"
                 "--overlay DIR: test data (scenes, templates) looked in before the assets.\n");
}

// "all" (1 to 84), "FIRST-LAST" or "ID,ID,..."; none when the text is none of these.
std::optional<std::vector<int>> ParseStages(const std::string& text) {
    std::vector<int> ids;
    auto range = [&ids](int first, int last) {
        for (int id = first; id <= last; ++id) ids.push_back(id);
    };
    if (text == "all") {
        range(1, 84);
        return ids;
    }
    if (auto dash = text.find('-'); dash != std::string::npos) {
        int first = std::atoi(text.substr(0, dash).c_str()), last = std::atoi(text.substr(dash + 1).c_str());
        if (first < 1 || last < first) return std::nullopt;
        range(first, last);
        return ids;
    }
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t comma = text.find(',', at);
        std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        int id = std::atoi(part.c_str());
        if (id < 1 || std::to_string(id) != part) return std::nullopt;
        ids.push_back(id);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return ids;
}

std::vector<std::string> Collect(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    for (const auto& a : args) {
        if (fs::is_directory(a)) {
            std::vector<std::string> found;
            for (auto& e : fs::recursive_directory_iterator(a))
                if (e.is_regular_file() && e.path().extension() == ".scenario")
                    found.push_back(e.path().string());
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else {
            files.push_back(a);
        }
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    veru::ScenarioOptions options;
    std::vector<std::string> inputs;
    veru::MonkeyOptions monkey;
    bool soak = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) {
            options.assetDir = argv[++i];
        } else if (a == "--overlay" && i + 1 < argc) {
            options.overlayDir = argv[++i];
        } else if (a == "--trace" && i + 1 < argc) {
            options.traceFile = argv[++i];
        } else if (a == "--monkey" && i + 1 < argc) {
            soak = true;
            monkey.actions = std::atoll(argv[++i]);
        } else if (a == "--seed" && i + 1 < argc) {
            monkey.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (a == "--stages" && i + 1 < argc) {
            auto stages = ParseStages(argv[++i]);
            if (!stages) {
                Usage();
                return 2;
            }
            monkey.stages = std::move(*stages);
        } else if (a == "--soft-lock" && i + 1 < argc) {
            monkey.softLockSeconds = std::atof(argv[++i]);
        } else if (a == "--verbose") {
            options.echoLog = true;
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            Usage();
            return 2;
        } else {
            inputs.push_back(a);
        }
    }
    auto wallStart = std::chrono::steady_clock::now();
    int passed = 0, failed = 0;
    double simulated = 0;
    auto close = [&] {
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("%d passed, %d failed\n", passed, failed);
        std::printf("simulated %.1f s, wall %.1f s\n", simulated, wall);
        return failed == 0 ? 0 : 1;
    };
    if (soak) {
        if (monkey.actions <= 0 || !inputs.empty()) {
            Usage();
            return 2;
        }
        monkey.assetDir = options.assetDir;
        monkey.echoLog = options.echoLog;
        auto result = veru::RunMonkey(monkey);
        veru::PrintMonkeyResult(result, monkey);
        (result.passed ? passed : failed) = 1;
        simulated = result.simulatedSeconds;
        return close();
    }
    auto files = Collect(inputs);
    if (files.empty()) {
        Usage();
        return 2;
    }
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
        std::fflush(stdout);
    }
    return close();
}
