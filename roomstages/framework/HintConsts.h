#pragma once

#include <string>
#include <vector>

// The room stages' hint texts, one list per stage in the order the hints open.
class HintConsts {
public:
    using Hints = std::vector<std::string>;

    static const std::vector<Hints>& stageCh();

    // The hints of a stage by its hint index (scene id minus 60), in the set's language. An index
    // beyond the table (the tutorial room's) has no hints.
    static Hints GetStageHint(int stageId);
};
