#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// One row of the item master data.
struct MaItemModel {
    int id = 0;
    std::string name_jp;
    std::string name_en;
};

void from_json(const nlohmann::json& j, MaItemModel& r);
