#pragma once

#include <map>
#include <string>

namespace veru {

// A stage's clear scenario: a file below the folder whose name holds "clear", whose first
// "stage N" or "room SCENEID" line opens the stage and which checks the clear ("expect clear" or
// "expect pref StageClear_N"), and how many taps and drags it plays up to that check.
struct ClearScenario {
    std::string path;
    int actions = 0;
};

// By stage id; when several files clear one stage, the shortest. Room lines are turned into stage
// ids with the stage table of the asset folder (Data/Stage.json).
std::map<int, ClearScenario> FindClearScenarios(const std::string& folder, const std::string& stageTable);

}  // namespace veru
