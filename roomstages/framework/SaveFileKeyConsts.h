#pragma once

#include "shell/common/SaveFileUtils.h"

// The room stages' save-file keys; each value is its own name.
struct SaveFileKeyConsts {
    // bool: the opening picture book has been passed (missing: false); the shell's key.
    static constexpr const char* CheckOpening = SaveFileUtils::CheckOpeningKey;
    // string: the language in use.
    static constexpr const char* Localize = "Localize";
    // int: the stage the top menu opens on (missing: 0; below 2 counts as 1).
    static constexpr const char* StageId = "StageId";
    // int: index of the stage button shown as selected (missing: 0).
    static constexpr const char* ClearStageId = "ClearStageId";
    // string: the hint progress as JSON (HintOpenStatusList).
    static constexpr const char* HintOpen = "HintOpen";
    // string: where the first tutorial was opened from ("StageSelect" or "Method").
    static constexpr const char* Stage01From = "Stage01From";
};
