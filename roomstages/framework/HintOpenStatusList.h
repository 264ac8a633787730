#pragma once

#include <string>
#include <vector>

#include "roomstages/framework/HintOpenStatus.h"

// The hint progress of every room stage that has opened a hint, in the order of first opening,
// stored under "HintOpen" as {"hintOpenStatusList":[{"stageId":3,"stageOpenIndex":1}]}.
struct HintOpenStatusList {
    std::vector<HintOpenStatus> hintOpenStatusList;

    // Members by name: a missing or mistyped one keeps its default, unknown ones are ignored. A
    // text that is no such record is a logged error and gives an empty record.
    static HintOpenStatusList FromJson(const std::string& text);
    // Compact, members in declaration order.
    std::string ToJson() const;

    // The open count of the last element for the stage, or 0.
    int OpenCount(int stageId) const;
    // Marks hint `hintIndex` (0-based) of the stage as the last one open: every element of the
    // stage gets hintIndex + 1, or a new element is appended when there is none.
    void SetOpened(int stageId, int hintIndex);
};
