#pragma once

#include <array>
#include <string>

#include "roomstages/framework/LocalizeTextEnums.h"

// The fixed texts in Japanese, English and Chinese, read once per run from the data asset
// "ScriptableObjects/LocalizeTexts": {"texts": [{"value": 0, "member": "startText",
// "texts": [JAPANESE, ENGLISH, CHINESE]}, ...]}.
class LocalizeTextConsts {
public:
    // The three forms of a text, or none for a value outside the table.
    static const std::array<std::string, 3>* Get(LocalizeTextEnums text);
};
