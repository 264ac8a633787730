#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// One row of the Tutorial table: a bubble and an arrow of the tutorial overlay.
struct Tutorial {
    int ID = 0;
    int NextStep = 0;
    std::string LogPos;
    std::string LogScale;
    std::string LogMsg;
    std::string ArrowPos;
    std::string ArrowScale;
    std::string ArrowEndPos;
};

void from_json(const nlohmann::json& j, Tutorial& r);
