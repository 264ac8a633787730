#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// One row of the Item table.
struct Item {
    int ID = 0;
    std::string Icon;
    std::string Name;
};

void from_json(const nlohmann::json& j, Item& r);
