// The headless scenario runner: plays scenario files on the virtual clock and reports each one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/runner/ScenarioRunner.h"

namespace fs = std::filesystem;

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: veru-play [--assets DIR] [--trace FILE] [--verbose] FILE_OR_FOLDER...\n"
                 "Plays each scenario file (folders: every *.scenario below them, in name order).\n");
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
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) {
            options.assetDir = argv[++i];
        } else if (a == "--trace" && i + 1 < argc) {
            options.traceFile = argv[++i];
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
    auto files = Collect(inputs);
    if (files.empty()) {
        Usage();
        return 2;
    }
    int passed = 0, failed = 0;
    double simulated = 0;
    auto wallStart = std::chrono::steady_clock::now();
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
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("%d passed, %d failed\n", passed, failed);
    std::printf("simulated %.1f s, wall %.1f s\n", simulated, wall);
    return failed == 0 ? 0 : 1;
}
