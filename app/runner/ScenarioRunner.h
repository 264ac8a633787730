#pragma once

#include <string>
#include <vector>

#include "app/runner/ScenarioFile.h"

namespace veru {

struct ScenarioOptions {
    std::string assetDir;   // empty: the game's assets
    std::string overlayDir;  // test data looked in first (the HUD probe's scene); empty: none
    std::string traceFile;  // empty: none
    bool echoLog = false;
    int traceTail = 12;
};

struct ScenarioResult {
    bool passed = false;
    int line = 0;
    std::string message;
    std::vector<std::string> lastTrace;
    double simulatedSeconds = 0;
};

// Plays one scenario from a fresh, empty profile on the virtual clock.
ScenarioResult RunScenario(const ScenarioFile& file, const ScenarioOptions& options);

}  // namespace veru
