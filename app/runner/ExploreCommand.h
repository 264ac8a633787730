#pragma once

#include <string>
#include <vector>

#include "app/runner/Explorer.h"

namespace veru {

// `veru-play --explore ...`: explores each target, prints each report and the table.
struct ExploreCommand {
    std::vector<ExploreTarget> targets;
    ExploreOptions options;
    std::string intendedFile;    // the reviewed dead ends; empty: none are intended
    std::string scenarioFolder;  // where the stages' clear scenarios are; empty: no comparison
    bool strict = false;         // a missing stage fails too
    bool guided = false;         // the clear scenarios guide the search (see ExploreOptions::guide)
};

// "all" (stage ids 1 to 84), "N", "A-B", or a comma list of those; false on anything else.
bool ParseStageList(const std::string& text, std::vector<ExploreTarget>& out);
// 0 when every target passed, 1 otherwise, 2 when the command cannot run.
int RunExploreCommand(const ExploreCommand& command);

}  // namespace veru
