#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// One row of the Sign table: a day of the seven-day sign-in.
struct Sign {
    int ID = 0;
    std::string RewardType;
    std::string RewardID;
    int RewardValue = 0;
};

void from_json(const nlohmann::json& j, Sign& r);
