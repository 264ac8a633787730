#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/runner/ExplorePlay.h"

namespace veru {

// A stage's clear scenario: a file below the folder whose name holds "clear", which opens the
// stage (its first "stage N" or "room SCENEID" line, or a tap on the stage select's "StageItemN",
// before which the book's taps are no moves in the stage) and which checks the clear ("expect
// clear" or "expect pref StageClear_N"), and how many taps and drags it plays in the stage up to
// that check. `moves` are those the explorer can make (taps, and drags of held items), in order.
struct ClearScenario {
    std::string path;
    int actions = 0;
    std::vector<PlayerAction> moves;
};

// By stage id; when several files clear one stage, the shortest. Room lines are turned into stage
// ids with the stage table of the asset folder (Data/Stage.json).
std::map<int, ClearScenario> FindClearScenarios(const std::string& folder, const std::string& stageTable);

}  // namespace veru
